// The base of the scripting collections of activities, and the collection of an activity's
// children.

#pragma once

#include "platform/process_interfaces/ZEMIAActivities.h"
#include "platform/process_interfaces/ZEMIAActivity.h"
#include "scripting/Collections.h"

namespace zenthra {

/// As it stands it has no list: it answers S_OK, and neither does nor writes anything.
class ZEM_EXPORT ZEMIAActivitiesImpl : public ZEMBaseCollection {
  ZEM_COMPONENT(ZEMIAActivitiesImpl);

 public:
  /// The activity that the collection belongs to.
  HRESULT get_Parent(ZEMBaseDispatch*& oParent) override;
  HRESULT GetItem(const BSTR&, ZEMBaseDispatch*&) override { return S_OK; }
  virtual HRESULT get__NewEnum(IUnknown*&) { return S_OK; }
  virtual HRESULT get_Count(int&) { return S_OK; }
  virtual HRESULT get_Name(BSTR& oName);
  virtual HRESULT Item(const VARIANT&, ZEMIAActivity*&) { return S_OK; }
  virtual HRESULT Remove(const VARIANT&) { return S_OK; }
  virtual HRESULT Add(ZEMIAActivity*) { return E_FAIL; }
};

class ZEM_EXPORT ZEMIAChildrenActivitiesImpl : public ZEMIAActivitiesImpl {
  ZEM_COMPONENT(ZEMIAChildrenActivitiesImpl);

 public:
  HRESULT GetItem(const BSTR& name, ZEMBaseDispatch*& oItem) override;
  /// Yields null for the logical children, which get_Count and Item do include.
  HRESULT get__NewEnum(IUnknown*& oEnumerator) override;
  HRESULT get_Count(int& oCount) override;
  HRESULT Item(const VARIANT& index, ZEMIAActivity*& oActivity) override;
  HRESULT Remove(const VARIANT& index) override;
  HRESULT MoveHere(ZEMIAActivity* activity);

 private:
  /// Gives what `use` makes of the list of children.
  template <class Use>
  HRESULT WithChildren(Use use);

  CachedFeatures _children;
};

}  // namespace zenthra
