// The children of a ZEMIAPPRObject, in the order in which they are shown.

#pragma once

#include "platform/scripting/ZEMIABase.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIAPPRObject);
ZEM_DECLARE_HANDLE(ZEMIAPPRObjects);

class ZEMIAPPRObjects : public ZEMIACollection {
  ZEM_INTERFACE(ZEMIAPPRObjects, ZEMIACollection);

 public:
  virtual HRESULT Item(const VARIANT& index, ZEMIAPPRObject*& oChild) = 0;
};

ZEM_SCRIPTABLE(ZEMIAPPRObjects, (Item, 2));

}  // namespace zenthra
