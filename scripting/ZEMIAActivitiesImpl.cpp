#include "scripting/ZEMIAActivitiesImpl.h"

#include "ccp/ZEMQPFReparentService.h"
#include "platform/features/ZEMISpecObject.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFPrivateChildMgt.h"
#include "scripting/Names.h"

namespace zenthra {

ZEM_IMPLEMENT(ZEMIAActivitiesImpl, Extension, ZEMBaseUnknown, "Activity");
ZEM_SCRIPT_TIE(ZEMIAActivities, ZEMIAActivitiesImpl);

HRESULT ZEMIAActivitiesImpl::get_Parent(ZEMBaseDispatch*& oParent) {
  return HandOutAs<ZEMIAActivity>(this, oParent);
}

HRESULT ZEMIAActivitiesImpl::get_Name(BSTR& oName) {
  return HandOutText(ZEMIAActivities::ClassName(), oName);
}

ZEM_IMPLEMENT(ZEMIAChildrenActivitiesImpl, Extension, ZEMIAActivitiesImpl, "Activity");
ZEM_SCRIPT_TIE_WITHOUT_EXITS(ZEMIAChildrenActivities, ZEMIAChildrenActivitiesImpl);

template <class Use>
HRESULT ZEMIAChildrenActivitiesImpl::WithChildren(Use use) {
  const auto read = [parent = As<ZEMIQPFChildManagement>(this)] {
    return parent ? Take(parent->GetChildren({})) : ObjectList();
  };
  // The children that an application shows can change while the model does not.
  return Answers<ZEMIQPFPrivateChildMgt>(this) ? use(read()) : use(_children.Get(read));
}

HRESULT ZEMIAChildrenActivitiesImpl::GetItem(const BSTR& name, ZEMBaseDispatch*& oItem) {
  return WithChildren([&](const auto& children) {
    return NamedItemOf<ZEMIAActivity>(children, name, ActivityLabel, oItem);
  });
}

HRESULT ZEMIAChildrenActivitiesImpl::get__NewEnum(IUnknown*& oEnumerator) {
  if (!Answers<ZEMIQPFChildManagement>(this)) return S_OK;
  return WithChildren([&](const auto& children) {
    return EnumeratorOf<ZEMIAActivity, ZEMIQPFActivity>(children, oEnumerator);
  });
}

HRESULT ZEMIAChildrenActivitiesImpl::get_Count(int& oCount) {
  return WithChildren([&](const auto& children) { return CountOf(children, oCount); });
}

HRESULT ZEMIAChildrenActivitiesImpl::Item(const VARIANT& index, ZEMIAActivity*& oActivity) {
  return WithChildren(
      [&](const auto& children) { return ItemOf(children, index, ActivityLabel, oActivity); });
}

HRESULT ZEMIAChildrenActivitiesImpl::Remove(const VARIANT& index) {
  ZEMIAActivity_var child;
  Item(index, Out(child));
  const LifeCycleObject_var lifeCycle = child;
  if (!lifeCycle) return E_FAIL;
  lifeCycle->remove(0);
  return S_OK;
}

HRESULT ZEMIAChildrenActivitiesImpl::MoveHere(ZEMIAActivity* activity) {
  const ZEMIQPFChildManagement_var parent = this;
  const ZEMIQPFAbstractActivity_var moved = activity;
  return parent && moved ? ZEMQPFReparentService::ReparentActivity(moved, parent) : kDoesNotApply;
}

}  // namespace zenthra
