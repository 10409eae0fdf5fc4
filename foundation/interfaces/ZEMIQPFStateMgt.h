// The parameters that stand for an activity's execution, start and end. Lists are new.

#pragma once

#include "platform/process_interfaces/ZEMQPFProcessConstraintType.h"
#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFStateMgt);

class ZEMIQPFStateMgt : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFStateMgt, ZEMBaseUnknown, "91B8F191-50BF-11D3-BCEC-006094EB3053");

 public:
  /// `kind` is a ZEMQPFProcessConstraintType. Appends to the list, which it makes when there is
  /// none.
  virtual HRESULT CreateStateParameter(const int& kind,
                                       ZEMListValZEMBaseUnknown_var*& ioParameters) = 0;
  virtual HRESULT Reserved2() = 0;
  /// The last made comes first. Null when there is none.
  virtual ZEMListValZEMBaseUnknown_var* GetStateParameters(const int& kind) = 0;
  /// The parameter of the execution state, which is made when missing.
  virtual ZEMListValZEMBaseUnknown_var* GetExecutionStates() = 0;
};

ZEM_FORWARDER(ZEMIQPFStateMgt, (CreateStateParameter, 2), (Reserved2, 0), (GetStateParameters, 1),
              (GetExecutionStates, 0));

}  // namespace zenthra
