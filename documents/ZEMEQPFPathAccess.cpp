// Selection paths of the products of a process document, as the user sees them: without the nodes
// at the top of the product tree.

#include "documents/ProductTree.h"
#include "platform/frame/ZEMPathElement.h"
#include "platform/process_interfaces/ZEMIQPFPathAccess.h"
#include "platform/products/ZEMPrdServices.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

bool IsListProduct(const ZEMIProduct_var& product) {
  if (!product) return false;
  const ZEMUnicodeString number = product->GetPartNumber();
  return number == kItemNames.partNumber || number == kResourceNames.partNumber;
}

}  // namespace

class ZEMEQPFPathAccess : public ZEMIQPFPathAccess {
  ZEM_COMPONENT(ZEMEQPFPathAccess);

 public:
  HRESULT BuildProductPath(const ZEMBaseUnknown_var& leaf, ZEMPathElement* ioPath) override {
    if (!ioPath) return E_FAIL;
    HRESULT result = E_FAIL;
    for (ZEMIProduct_var product = leaf; product && !IsAtPPRRoot(product);
         product = product->GetFatherProduct()) {
      ioPath->AddFatherElement(product);
      result = S_OK;
    }
    return result;
  }

  ZEMPathElement* RemovePPRRootFromPath(ZEMPathElement* path) override {
    if (!path) return nullptr;
    auto* copy = new ZEMPathElement;
    for (const auto& element : Reversed(path->GetElements())) copy->AddFatherElement(element);

    const ZEMIProduct_var top = copy->GetTopElement();
    if (ZEMPrdIsItARootProduct(top) && top->GetPartNumber() == kPPRProduct) {
      copy->RemoveTopElement();
      if (IsListProduct(copy->GetTopElement())) copy->RemoveTopElement();
    }
    return copy;
  }

 private:
  /// Whether this is the top of the product tree, or one of its two lists.
  static bool IsAtPPRRoot(const ZEMIProduct_var& product) {
    const ZEMIProduct_var top = FindPPRProduct(ZEMSpecGetObjectDocument(product));
    return top &&
           (product == top || (product->GetFatherProduct() == top && IsListProduct(product)));
  }
};

ZEM_IMPLEMENT(ZEMEQPFPathAccess, DirectExtension, ZEMIQPFPathAccess, "ZEMProcess");
ZEM_BOA(ZEMIQPFPathAccess, ZEMEQPFPathAccess);

}  // namespace zenthra
