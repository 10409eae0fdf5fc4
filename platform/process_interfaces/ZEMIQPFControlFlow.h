// A control flow: one activity precedes another.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFControlFlow);
ZEM_DECLARE_HANDLE(ZEMIQPFControlIO);

class ZEMIQPFControlFlow : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFControlFlow, ZEMBaseUnknown);

 public:
  virtual ZEMIQPFControlIO_var GetControlOutput() = 0;
  virtual ZEMIQPFControlIO_var GetControlInput() = 0;
  virtual bool IsLoopBack() = 0;
};

}  // namespace zenthra
