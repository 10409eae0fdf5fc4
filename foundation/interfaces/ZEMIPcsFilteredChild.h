// An entry of the activity tree: it shows one activity under one father.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsFilteredChild);
ZEM_DECLARE_HANDLE(ZEMISpecObject);

class ZEMIPcsFilteredChild : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsFilteredChild, ZEMBaseUnknown, "936E7C5B-0E3C-0000-0280-030D5C000000");

 public:
  virtual HRESULT GetFather(ZEMISpecObject** oFather) = 0;
  virtual HRESULT GetRelatedTo(ZEMISpecObject** oActivity) = 0;
};

}  // namespace zenthra
