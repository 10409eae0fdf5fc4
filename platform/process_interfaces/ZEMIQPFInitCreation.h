// Lets an application set up each new child activity of its type.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFInitCreation);

class ZEMIQPFInitCreation : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFInitCreation, ZEMBaseUnknown);

 public:
  virtual HRESULT InitCreation() = 0;
};

}  // namespace zenthra
