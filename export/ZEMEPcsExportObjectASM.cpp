// A product as an export sees it.

#include "platform/process_interfaces/ZEMIPcsExportObject.h"
#include "platform/products/ZEMIProduct.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

// The getters share WithProduct and so succeed or fail alike: S_OK says that the object is a
// product, not that there was anything to read. A product without children still gives S_OK.
class ZEMEPcsExportObjectASM : public ZEMIPcsExportObject {
  ZEM_COMPONENT(ZEMEPcsExportObjectASM);

 public:
  HRESULT GetChildren(ObjectList*& oChildren) override {
    return WithProduct([&](ZEMIProduct& product) { oChildren = HandOut(product.ListChildren()); });
  }

  HRESULT GetPartNumber(ZEMUnicodeString& oPartNumber) override {
    return WithProduct([&](ZEMIProduct& product) { oPartNumber = product.GetPartNumber(); });
  }

  HRESULT GetInstanceName(ZEMUnicodeString& oName) override {
    return WithProduct([&](ZEMIProduct& product) { oName = product.GetInstanceName(); });
  }

 private:
  template <class Read>
  HRESULT WithProduct(Read read) const {
    // Null when the extended object is no product. The read is then skipped, and the caller's
    // output argument keeps its former value beside E_FAIL.
    ZEMIProduct* product = As<ZEMIProduct>(this);
    if (product) read(*product);
    return product ? S_OK : E_FAIL;
  }
};

ZEM_IMPLEMENT(ZEMEPcsExportObjectASM, DirectCodeExtension, ZEMIPcsExportObject, "ASMPRODUCT");
ZEM_BOA(ZEMIPcsExportObject, ZEMEPcsExportObjectASM);

}  // namespace zenthra
