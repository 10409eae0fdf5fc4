// The items of an activity, for scripts. An item that is added or removed is handed back.

#pragma once

#include "platform/scripting/ZEMIABase.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIAItem);
ZEM_DECLARE_HANDLE(ZEMIAItems);

/// Any other number stands for Plain. Partial and Complete can only be read.
enum class ItemAssignmentType : int {
  Plain = 0,
  FirstUse = 1,
  Subtraction = 2,
  Partial = 3,
  Complete = 4,
  Viewpoint = 5,
  Visualization = 6,
};

class ZEMIAItems : public ZEMIACollection {
  ZEM_INTERFACE(ZEMIAItems, ZEMIACollection);

 public:
  virtual HRESULT Item(const VARIANT& index, ZEMIAItem*& oItem) = 0;
  /// S_OK and null when the activity or one below it has the item already.
  virtual HRESULT Add(ZEMBaseDispatch* item, ZEMBaseDispatch*& oItem) = 0;
  virtual HRESULT AddByAssignmentType(ZEMBaseDispatch* item, ItemAssignmentType type,
                                      ZEMBaseDispatch*& oItem) = 0;
  virtual HRESULT RemoveByAssignmentType(ZEMBaseDispatch* item, ItemAssignmentType type,
                                         ZEMBaseDispatch*& oItem) = 0;
  virtual HRESULT ItemByAssignmentType(const VARIANT& index, ItemAssignmentType type,
                                       ZEMIAItem*& oItem) = 0;
  virtual HRESULT CountByAssignmentType(ItemAssignmentType type, int& oCount) = 0;
};

ZEM_SCRIPTABLE(ZEMIAItems, (Item, 2), (Add, 2), (AddByAssignmentType, 3),
               (RemoveByAssignmentType, 3), (ItemByAssignmentType, 3), (CountByAssignmentType, 2));

}  // namespace zenthra
