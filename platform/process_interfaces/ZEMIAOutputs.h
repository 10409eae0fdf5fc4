// The items that an activity puts out, for scripts. Of the operations of ZEMIACollection it
// implements only get_Application.

#pragma once

#include "platform/scripting/ZEMIABase.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIAItem);
ZEM_DECLARE_HANDLE(ZEMIAOutputs);

class ZEMIAOutputs : public ZEMIACollection {
  ZEM_INTERFACE(ZEMIAOutputs, ZEMIACollection);

 public:
  /// Every refusal is S_FALSE.
  virtual HRESULT Add(ZEMBaseDispatch* item, ZEMBaseDispatch*& oItem) = 0;
  virtual HRESULT Remove(ZEMBaseDispatch* item, ZEMBaseDispatch*& oItem) = 0;
  virtual HRESULT Count(int& oCount) = 0;
  /// S_OK, and nothing written, when there is no such output.
  virtual HRESULT Item(const VARIANT& index, ZEMIAItem*& oItem) = 0;
};

ZEM_SCRIPTABLE(ZEMIAOutputs, (Add, 2), (Remove, 2), (Count, 1), (Item, 2));

}  // namespace zenthra
