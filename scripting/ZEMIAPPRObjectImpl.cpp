// An activity and its children as scripts see them in the tree of products, processes and
// resources.

#include "platform/documents/ZEMIContainer.h"
#include "platform/process_interfaces/ZEMIAActivity.h"
#include "platform/process_interfaces/ZEMIAPPRObject.h"
#include "platform/process_interfaces/ZEMIAPPRObjects.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFPPRObject.h"
#include "scripting/Collections.h"

namespace zenthra {

class ZEMIAPPRObjectImpl : public ZEMBaseObject {
  ZEM_COMPONENT(ZEMIAPPRObjectImpl);

 public:
  HRESULT get_PPRObjects(ZEMIAPPRObjects*& oChildren) {
    if (Answers<ZEMIQPFPPRObject>(this)) QueryInto(this, &oChildren);
    return S_OK;
  }

  HRESULT GetInterfaceByName(const BSTR& name, ZEMBaseUnknown*& oFace) {
    oFace = QueryByName(this, ZEMUnicodeString(name).CastToCharPtr());
    return oFace ? S_OK : E_FAIL;
  }
};

ZEM_IMPLEMENT(ZEMIAPPRObjectImpl, Extension, ZEMBaseUnknown, "Activity");
ZEM_SCRIPT_TIE(ZEMIAPPRObject, ZEMIAPPRObjectImpl);

class ZEMIAPPRObjectsImpl : public ZEMBaseCollection {
  ZEM_COMPONENT(ZEMIAPPRObjectsImpl);

 public:
  HRESULT get_Parent(ZEMBaseDispatch*& oParent) override {
    return HandOutAs<ZEMIAActivity>(this, oParent);
  }

  HRESULT GetItem(const BSTR& name, ZEMBaseDispatch*& oItem) override {
    const auto aliasOf = [](const ZEMIAlias_var& child) { return child->GetAlias(); };
    return NamedItemOf<ZEMIAPPRObject>(Children(), name, aliasOf, oItem);
  }

  HRESULT get_Name(BSTR& oName) { return HandOutText(ZEMIAPPRObjects::ClassName(), oName); }

  HRESULT get_Count(int& oCount) {
    return Answers<ZEMIQPFPPRObject>(this) ? CountOf(Children(), oCount) : E_FAIL;
  }

  /// Yields null for the logical children, which get_Count and Item do include.
  HRESULT get__NewEnum(IUnknown*& oEnumerator) {
    return EnumeratorOf<ZEMIAPPRObject, ZEMIQPFActivity>(Children(), oEnumerator);
  }

  HRESULT Item(const VARIANT& index, ZEMIAPPRObject*& oChild) {
    return ItemOf(Children(), index, ScriptNameAs<ZEMIAPPRObject>, oChild);
  }

 private:
  /// Not kept from one call to the next: their order depends on the settings and on the host.
  ObjectList Children() const {
    ObjectList children;
    if (auto* node = As<ZEMIQPFPPRObject>(this)) node->GetChildren(children);
    return children;
  }
};

ZEM_IMPLEMENT(ZEMIAPPRObjectsImpl, Extension, ZEMBaseUnknown, "Activity");
ZEM_SCRIPT_TIE(ZEMIAPPRObjects, ZEMIAPPRObjectsImpl);

}  // namespace zenthra
