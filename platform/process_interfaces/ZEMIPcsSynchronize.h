// Keeps an activity in step with what it was instantiated from.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsSynchronize);

class ZEMIPcsSynchronize : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsSynchronize, ZEMBaseUnknown);

 public:
  virtual HRESULT Synchronize() = 0;
  /// S_OK or S_FALSE; the out-pointer may be null.
  virtual HRESULT IsSynchronized(int* oResult) = 0;
};

}  // namespace zenthra
