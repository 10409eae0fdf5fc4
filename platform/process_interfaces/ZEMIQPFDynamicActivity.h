// What stands for an activity in one execution, and carries the times computed for it.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIKvoParm);
ZEM_DECLARE_HANDLE(ZEMIQPFAbstractActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFDynamicActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFExecution);

class ZEMIQPFDynamicActivity : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFDynamicActivity, ZEMBaseUnknown);

 public:
  virtual ZEMIKvoParm_var GetBeginning() = 0;
  virtual ZEMIKvoParm_var GetEnd() = 0;
  virtual ZEMIKvoParm_var GetCycleTime() = 0;
  virtual double GetBeginningValue() = 0;
  virtual double GetEndValue() = 0;
  virtual double GetCycleTimeValue() = 0;

  /// The activity that it stands for; empty once that is deleted.
  virtual ZEMIQPFAbstractActivity_var GetStaticActivity() = 0;
  virtual ZEMIQPFExecution_var GetExecution() = 0;
};

ZEM_FORWARDER(ZEMIQPFDynamicActivity, (GetBeginning, 0), (GetEnd, 0), (GetCycleTime, 0),
              (GetBeginningValue, 0), (GetEndValue, 0), (GetCycleTimeValue, 0),
              (GetStaticActivity, 0), (GetExecution, 0));

}  // namespace zenthra
