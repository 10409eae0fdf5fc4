// The scripting object of a process document.

#include "foundation/ZEMQPFStrings.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIAActivity.h"
#include "platform/process_interfaces/ZEMIAProcessDocument.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/products/ZEMPrdServices.h"
#include "platform/runtime/Fatal.h"
#include "platform/runtime/Walk.h"
#include "platform/scripting/ZEMIAProduct.h"
#include "platform/scripting/ZEMIBaseAccess.h"
#include "scripting/Collections.h"
#include "scripting/Names.h"

namespace zenthra {

class ZEMIAProcessDocumentImpl : public ZEMIADocumentImpl {
  ZEM_COMPONENT(ZEMIAProcessDocumentImpl);

 public:
  /// A process comes first, so that one labelled "Item" hides the list of that name.
  HRESULT GetItem(const BSTR& name, ZEMBaseDispatch*& oItem) override {
    oItem = nullptr;
    const ZEMUnicodeString wanted(name);
    const ZEMBaseUnknown_var process = FindByName(Processes(), wanted, ActivityLabel);
    auto* access = As<ZEMIBaseAccess>(process);
    const HRESULT asProcess =
        access ? access->GetBase(oItem) : HandOutAs<ZEMIAActivity>(process, oItem);
    if (oItem) return asProcess;

    const HRESULT asView = ZEMIADocumentImpl::GetItem(name, oItem);
    const ZEMIProduct_var list = oItem ? nullptr : ListProduct(wanted);
    return list ? HandOutAs<ZEMIAProduct>(list, oItem) : asView;
  }

  HRESULT get_PPRDocument(ZEMBaseUnknown*& oDocument) {
    oDocument = QueryByName(this, "ZEMIAPPRDocument");
    return S_OK;
  }

  HRESULT OpenActivityLibrary(const BSTR& name) {
    if (!ProcessContainer()) return E_FAIL;
    for (const auto& root : Answering<ZEMIQPFActivityRoot>(Processes())) {
      root->GetLibrary(ZEMUnicodeString(name));
    }
    return S_OK;
  }

  HRESULT get_StatePositionManagement(ZEMBaseUnknown*& oManagement) {
    oManagement = QueryByName(this, "HOVIA3DStatePositionManagement");
    return S_OK;
  }

 private:
  ZEMIQPFProcessContainer_var ProcessContainer() const {
    auto* init = As<ZEMInit>(this);
    ZEM_ASSERT(init, "NULL_var != DocInit");
    return Adopt(init->GetRootContainer(ZEMIQPFProcessContainer::ClassName()));
  }

  ObjectList Processes() const {
    const ZEMIQPFProcessContainer_var container = ProcessContainer();
    return Take(container ? container->GetAllRootActivities() : nullptr);
  }

  /// The reference under which the document's items or its resources lie.
  ZEMIProduct_var ListProduct(const ZEMUnicodeString& name) const {
    if (name != ZEMQPFStrings::Item && name != ZEMQPFStrings::Resource) return nullptr;
    const ZEMIContainer_var container = Document().FindContainer(ZEMQPFStrings::ZEMQPFPPRCont);
    const auto top =
        container ? PrdGetRefProductByNameInContainer(container, "PPRProduct") : nullptr;
    if (!top) return nullptr;
    for (const auto& list : Reversed(Answering<ZEMIProduct>(top->ListChildren()))) {
      if (list->GetInstanceName() == name + ".1") return list->GetReferenceProduct();
    }
    return nullptr;
  }
};

ZEM_IMPLEMENT(ZEMIAProcessDocumentImpl, Extension, ZEMBaseUnknown, "ZEMProcess");
ZEM_SCRIPT_TIE(ZEMIAProcessDocument, ZEMIAProcessDocumentImpl);

}  // namespace zenthra
