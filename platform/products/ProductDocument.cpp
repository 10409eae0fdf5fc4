// Product documents, and the containers in which products are made.

#include "platform/documents/ZEMDocument.h"
#include "platform/products/ProductFeature.h"
#include "platform/products/ZEMPrdServices.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

class ProductContainerExt : public ZEMIAsmPiecesFactory {
  ZEM_COMPONENT(ProductContainerExt);

 public:
  // The extension is asked for the container it belongs to, so the new feature is made in the very
  // container whose factory was called.
  ZEMIProduct_var CreateProduct(const ZEMUnicodeString& number) override {
    return NewReferenceProduct(As<ZEMIContainer>(this), number);
  }

  ZEMIProduct_var CreateRootProduct(const ZEMUnicodeString& number) override {
    const ZEMIProduct_var root = CreateProduct(number);
    // The mark can only be written once the feature exists. When none was made, the empty handle
    // is passed on.
    if (root) FeatureOf(root).SetBoolean(ProductKeys::GetKeyASMPRODUCTIsRoot, true);
    return root;
  }
};

ZEM_IMPLEMENT(ProductContainerExt, DirectCodeExtension, ZEMIAsmPiecesFactory,
              kProductContainerType);
ZEM_BOA(ZEMIAsmPiecesFactory, ProductContainerExt);

class ProductDocumentExt : public ZEMInit {
  ZEM_COMPONENT(ProductDocumentExt);

 public:
  void Init(bool isNew) override {
    // A document that is not new has its root container already and is only recomputed. The steps
    // below would give it another container and another root.
    if (!isNew) return ZEMPrdPrivateServices::Compute(Document().GetRootContainer());
    const auto container = Document().GetCompoundContainer()->CreateContainer(
        "ProductRootCont", kProductContainerType);
    PrdInitContainerForPrdStructure(container);
    // The container answers this interface through ProductContainerExt, because it was created
    // with kProductContainerType above.
    ZEMIAsmPiecesFactory_var(container)->CreateRootProduct("Product1");
  }

  ZEMBaseUnknown* GetRootContainer(const char* interfaceName) override {
    return QueryByName(Document().GetRootContainer(), interfaceName);
  }

 private:
  ZEMDocument& Document() const { return *As<ZEMDocument>(this); }
};

ZEM_IMPLEMENT(ProductDocumentExt, DirectCodeExtension, ZEMInit, kProductDocumentType);
ZEM_BOA(ZEMInit, ProductDocumentExt);

}  // namespace zenthra
