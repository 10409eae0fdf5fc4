// The scripting collections of activities. Their elements are named by their labels.

#pragma once

#include "platform/scripting/ZEMIABase.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIAActivities);
ZEM_DECLARE_HANDLE(ZEMIAActivity);
ZEM_DECLARE_HANDLE(ZEMIAChildrenActivities);
ZEM_DECLARE_HANDLE(ZEMIAConstraintActivities);
ZEM_DECLARE_HANDLE(ZEMIANextCFActivities);
ZEM_DECLARE_HANDLE(ZEMIANextPRFActivities);
ZEM_DECLARE_HANDLE(ZEMIAPossiblePrecedenceActivities);
ZEM_DECLARE_HANDLE(ZEMIAPrecedenceActivities);
ZEM_DECLARE_HANDLE(ZEMIAPreviousCFActivities);
ZEM_DECLARE_HANDLE(ZEMIAPreviousPRFActivities);

class ZEMIAActivities : public ZEMIACollection {
  ZEM_INTERFACE(ZEMIAActivities, ZEMIACollection);

 public:
  virtual HRESULT Item(const VARIANT& index, ZEMIAActivity*& oActivity) = 0;
  virtual HRESULT Remove(const VARIANT& index) = 0;
  virtual HRESULT Add(ZEMIAActivity* activity) = 0;
};

ZEM_SCRIPTABLE(ZEMIAActivities, (Item, 2), (Remove, 1), (Add, 1));

/// Remove deletes a child.
class ZEMIAChildrenActivities : public ZEMIAActivities {
  ZEM_INTERFACE(ZEMIAChildrenActivities, ZEMIAActivities);

 public:
  /// S_FALSE, and no change, when the move is refused.
  virtual HRESULT MoveHere(ZEMIAActivity* activity) = 0;
};

ZEM_SCRIPTABLE(ZEMIAChildrenActivities, (MoveHere, 1));

/// The neighbours along control flows (CF) and product flows (PRF). In all four, Remove takes flows
/// away, and its index counts the children of the father rather than the collection's elements.
class ZEMIANextCFActivities : public ZEMIAActivities {
  ZEM_INTERFACE(ZEMIANextCFActivities, ZEMIAActivities);
};

ZEM_SCRIPTABLE(ZEMIANextCFActivities);

class ZEMIAPreviousCFActivities : public ZEMIAActivities {
  ZEM_INTERFACE(ZEMIAPreviousCFActivities, ZEMIAActivities);
};

ZEM_SCRIPTABLE(ZEMIAPreviousCFActivities);

class ZEMIANextPRFActivities : public ZEMIAActivities {
  ZEM_INTERFACE(ZEMIANextPRFActivities, ZEMIAActivities);
};

ZEM_SCRIPTABLE(ZEMIANextPRFActivities);

class ZEMIAPreviousPRFActivities : public ZEMIAActivities {
  ZEM_INTERFACE(ZEMIAPreviousPRFActivities, ZEMIAActivities);
};

ZEM_SCRIPTABLE(ZEMIAPreviousPRFActivities);

/// The activities that must have been executed first. The only collection that takes Add.
class ZEMIAPrecedenceActivities : public ZEMIAActivities {
  ZEM_INTERFACE(ZEMIAPrecedenceActivities, ZEMIAActivities);
};

ZEM_SCRIPTABLE(ZEMIAPrecedenceActivities);

/// The activities that could be added to those.
class ZEMIAPossiblePrecedenceActivities : public ZEMIAActivities {
  ZEM_INTERFACE(ZEMIAPossiblePrecedenceActivities, ZEMIAActivities);
};

ZEM_SCRIPTABLE(ZEMIAPossiblePrecedenceActivities);

/// The activities that an activity waits for in one way.
class ZEMIAConstraintActivities : public ZEMIAActivities {
  ZEM_INTERFACE(ZEMIAConstraintActivities, ZEMIAActivities);
};

ZEM_SCRIPTABLE(ZEMIAConstraintActivities);

}  // namespace zenthra
