// The resources of an activity for scripts, as a collection and as an extension.

#include "assignments/ZEMQPFResourcesServices.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/process_interfaces/ZEMIAActivity.h"
#include "platform/process_interfaces/ZEMIAResources.h"
#include "platform/process_interfaces/ZEMIAResources2.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"
#include "platform/process_interfaces/ZEMIQPFResourceManagement.h"
#include "platform/runtime/Environment.h"
#include "platform/runtime/ZEMObject.h"
#include "platform/scripting/ZEMIAResource.h"
#include "platform/scripting/ZEMIVBExtension.h"
#include "scripting/Collections.h"

namespace zenthra {

class ZEMIAResourcesImpl : public ZEMBaseCollection {
  ZEM_COMPONENT(ZEMIAResourcesImpl);

 public:
  HRESULT get_Parent(ZEMBaseDispatch*& oParent) override {
    return HandOutAs<ZEMIAActivity>(this, oParent);
  }

  HRESULT GetItem(const BSTR& name, ZEMBaseDispatch*& oItem) override {
    return NamedItemOf<ZEMIAResource>(GetAllResources(), name, ScriptNameAs<ZEMIAResource>, oItem);
  }

  HRESULT get_Name(BSTR& oName) { return HandOutText(ZEMIAResources::ClassName(), oName); }
  HRESULT get_Count(int& oCount) { return CountOf(GetAllResources(), oCount); }

  HRESULT get__NewEnum(IUnknown*& oEnumerator) {
    if (!Answers<ZEMIQPFResourceManagement>(this)) return S_OK;
    return EnumeratorOf<ZEMIAResource>(GetAllResources(), oEnumerator);
  }

  HRESULT Item(const VARIANT& index, ZEMIAResource*& oResource) {
    const HRESULT result = ItemOf(GetAllResources(), index, ScriptNameAs<ZEMIAResource>, oResource);
    return result == E_NOINTERFACE ? E_FAIL : result;
  }

  HRESULT Add(ZEMIAResource* resource, ZEMIAResource*& oResource) {
    oResource = nullptr;
    auto* resources = As<ZEMIQPFResourceManagement>(this);
    if (!resource || !resources) return E_FAIL;
    const HRESULT result = resources->AddResource(
        resource, ZEMIQPFResourceManagement::Process_Uses_Resource, /*checkCycle=*/true);
    return FAILED(result) ? result : HandBack(resource, oResource);
  }

  HRESULT AddByAssignmentType(ZEMIAResource* resource, int kind, ZEMIAResource*& oResource) {
    ZEMIQPFResourceManagement_var activity = this;
    return ZEMQPFResourcesServices::AssignResource(activity, resource, kind, &oResource);
  }

  HRESULT RemoveByAssignmentType(ZEMIAResource* resource, int kind, ZEMIAResource*& oResource) {
    ZEMIQPFResourceManagement_var activity = this;
    return ZEMQPFResourcesServices::UnassignResource(activity, resource, kind, &oResource);
  }

 private:
  /// Those of the requirements, then those that are attached and detached; once for each time.
  ObjectList GetAllResources() const {
    auto* resources = As<ZEMIQPFResourceManagement>(this);
    auto* items = As<ZEMIQPFItemMgt>(this);
    if (!resources || !items) return {};
    ObjectList all = Take(
        resources->GetResources(ZEMQPFUnicodes::Resource, ZEMIQPFResourceManagement::AllLinkTypes));
    static const bool onlyRequirements = IsSwitchOn("KRZ_DISABLE_VB_GET_ALL_RESOURCES");
    if (onlyRequirements) return all;
    for (const ZEMQPFAssignmentType type : {ZEMIQPFItemMgt::Attach, ZEMIQPFItemMgt::Detach}) {
      all.AppendAll(Take(items->GetItems(ZEMQPFUnicodes::Item, type)));
    }
    return all;
  }
};

ZEM_IMPLEMENT(ZEMIAResourcesImpl, Extension, ZEMBaseUnknown, "Activity");
ZEM_SCRIPT_TIE(ZEMIAResources, ZEMIAResourcesImpl);

/// Until it is bound to an activity that can have resources, it refuses every request.
class ZEMIAResources2Impl : public ZEMBaseObject {
  ZEM_COMPONENT(ZEMIAResources2Impl);

 public:
  HRESULT CreateInstance(void** oObject) {
    *oObject = CreateItself();
    return S_OK;
  }

  HRESULT GetObjectExtension(ZEMBaseUnknown* object, ZEMBaseDispatch*& oExtension) {
    if (object) _activity = object;
    return HandOutAs<ZEMIAResources2>(this, oExtension);
  }

  HRESULT Add(ZEMIAResource* resource, int kind, ZEMIAResource*& oResource) {
    return ZEMQPFResourcesServices::AssignResource(_activity, resource, kind, &oResource);
  }

  HRESULT Remove(ZEMIAResource* resource, int kind, ZEMIAResource*& oResource) {
    return ZEMQPFResourcesServices::UnassignResource(_activity, resource, kind, &oResource);
  }

 private:
  ZEMIQPFResourceManagement_var _activity;
};

ZEM_IMPLEMENT(ZEMIAResources2Impl, Component, ZEMBaseUnknown);
ZEM_SCRIPT_TIE(ZEMIAResources2, ZEMIAResources2Impl);
ZEM_TIE(ZEMICreateInstance, ZEMIAResources2Impl);
ZEM_TIE(ZEMIVBExtension, ZEMIAResources2Impl);

}  // namespace zenthra
