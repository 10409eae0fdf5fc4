// The activities of the previous cycle that an activity waits for. None of it is saved.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIConstraintToPreviousCycle);

class ZEMIConstraintToPreviousCycle : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIConstraintToPreviousCycle, ZEMBaseUnknown);

 public:
  /// Appends them. E_FAIL until the first has been set.
  virtual HRESULT GetConstraints(ZEMListValZEMBaseUnknown_var& ioActivities) = 0;
  virtual HRESULT SetConstraints(const ZEMListValZEMBaseUnknown_var& activities) = 0;
  virtual HRESULT AddConstraint(const ZEMBaseUnknown_var& activity) = 0;
  virtual unsigned char GetConstraintFlag() = 0;
  virtual HRESULT SetConstraintFlag(unsigned char flag) = 0;
  virtual HRESULT RemoveConstraint(const ZEMBaseUnknown_var& activity) = 0;
};

ZEM_FORWARDER(ZEMIConstraintToPreviousCycle, (GetConstraints, 1), (SetConstraints, 1),
              (AddConstraint, 1), (GetConstraintFlag, 0), (SetConstraintFlag, 1),
              (RemoveConstraint, 1));

}  // namespace zenthra
