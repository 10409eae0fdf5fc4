// A process from which physical processes are made.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFFunctionalProcess);

class ZEMIQPFFunctionalProcess : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFFunctionalProcess, ZEMBaseUnknown);

 public:
  /// S_FALSE when it has none.
  virtual HRESULT SynchronizeInstances() = 0;
};

}  // namespace zenthra
