// What a product becomes when a process is exported into product documents.

#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIPcsExportReference.h"
#include "platform/products/ProductFeature.h"
#include "platform/products/ZEMPrdServices.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

/// A product with a document of its own is linked to. Any other is copied, once for each target.
///
/// A copy is not offered as an existing reference, only given again by a request to make one: the
/// export takes an existing reference that is no root for a piece of some assembly, and would drop
/// the second instance of a part.
class ProductExportReferenceExt : public ZEMIPcsExportReference {
  ZEM_COMPONENT(ProductExportReferenceExt);

 public:
  HRESULT IsApplicable(ZEMPcsContext, bool& oApplicable) override {
    oApplicable = true;
    return S_OK;
  }

  HRESULT GetReference(ZEMPcsContext, ZEMDocument* target, ZEMBaseUnknown** oReference, bool create,
                       ZEMDocument**) override {
    if (!target || !oReference) return E_INVALIDARG;
    *oReference = nullptr;
    const ZEMIProduct_var reference = ZEMIProduct_var(this)->GetReferenceProduct();
    if (!reference) return E_FAIL;
    if (reference == PrdGiveDocRootProduct(ZEMSpecGetObjectDocument(reference))) {
      QueryInto(reference, oReference);
      return S_FALSE;
    }
    auto* source = ImplementerAs<ProductExportReferenceExt>(ZEMIPcsExportReference_var(reference));
    return create && source ? source->CopyInto(*target, oReference) : E_FAIL;
  }

 private:
  HRESULT CopyInto(ZEMDocument& target, ZEMBaseUnknown** oCopy) {
    std::erase_if(_copies, [](const Weak<>& copy) { return !copy; });
    for (const Weak<>& copy : _copies) {
      if (ZEMSpecGetObjectDocument(copy.Lock()) != &target) continue;
      QueryInto(copy.Lock(), oCopy);
      return S_FALSE;
    }
    const ZEMIAsmPiecesFactory_var factory = target.GetRootContainer();
    if (!factory) return E_FAIL;
    const ZEMIProduct_var copy = factory->CreateProduct(ZEMIProduct_var(this)->GetPartNumber());
    _copies.emplace_back(copy);
    return QueryInto(copy, oCopy);
  }

  std::vector<Weak<>> _copies;
};

ZEM_IMPLEMENT(ProductExportReferenceExt, DirectExtension, ZEMIPcsExportReference, kProductType);
ZEM_BOA(ZEMIPcsExportReference, ProductExportReferenceExt);

}  // namespace zenthra
