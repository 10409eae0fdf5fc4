// The type of a knowledge object. Every parameter and relation that the engine makes has one; only
// a parameter's can be a number or a text.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIKvoType);

class ZEMIKvoType : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIKvoType, ZEMBaseUnknown);

 public:
  virtual bool IsReal() = 0;
  virtual bool IsInteger() = 0;
  virtual bool IsString() = 0;
};

}  // namespace zenthra
