// A process that is an instance of a functional process.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFAbstractActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFActivityRoot);
ZEM_DECLARE_HANDLE(ZEMIQPFPhysicalProcess);

class ZEMIQPFPhysicalProcess : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFPhysicalProcess, ZEMBaseUnknown);

 public:
  virtual HRESULT GetFunctionalProcess(ZEMIQPFActivityRoot** oRoot) = 0;
  /// What an activity of this process was made from; S_FALSE when that is of another process.
  virtual HRESULT GetFunctionalActivity(ZEMIQPFAbstractActivity* activity,
                                        ZEMIQPFAbstractActivity** oActivity) = 0;
  virtual HRESULT IsSynchronized(int* oResult) = 0;
  virtual HRESULT Synchronize() = 0;
};

}  // namespace zenthra
