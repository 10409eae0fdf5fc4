// Makes a physical process from a functional one.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFActivityRoot);
ZEM_DECLARE_HANDLE(ZEMIQPFPhysicalProcessFactory);

class ZEMIQPFPhysicalProcessFactory : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFPhysicalProcessFactory, ZEMBaseUnknown);

 public:
  /// The new process is the only one of a new document.
  virtual HRESULT CreatePhysicalProcess(ZEMIQPFActivityRoot** oRoot) = 0;
};

}  // namespace zenthra
