// The activities that an activity waits for. A kind is a ZEMQPFProcessConstraintType.
// The listings append to their lists, which they make when there are none.

#pragma once

#include "platform/process_interfaces/ZEMQPFProcessConstraintType.h"
#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFAbstractActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFProcessConstraintsMgt);

class ZEMIQPFProcessConstraintsMgt : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFProcessConstraintsMgt, ZEMBaseUnknown);

 public:
  /// E_FAIL when `other` constrains this activity already. Cycles are the caller's to avoid.
  virtual HRESULT AddConstraint(ZEMIQPFAbstractActivity* other, const int& kind) = 0;
  virtual HRESULT RemoveConstraint(ZEMIQPFAbstractActivity* other, const int& kind) = 0;
  /// `ioKindNames` may be null.
  virtual HRESULT GetConstraints(const int* kind, ZEMListValZEMBaseUnknown_var** ioActivities,
                                 ZEMListValZEMUnicodeString** ioKindNames) = 0;
  /// The activities that could be made to constrain this one without a contradiction.
  virtual HRESULT GetPossibleConstraintActivities(ZEMListValZEMBaseUnknown_var** ioActivities) = 0;
  /// S_FALSE when `other` does not constrain this activity.
  virtual HRESULT GetConstraintType(ZEMIQPFAbstractActivity* other, int* oKind) = 0;
  virtual HRESULT GetConstrainedActivities(const int& kind,
                                           ZEMListValZEMBaseUnknown_var** ioActivities) = 0;
};

ZEM_FORWARDER(ZEMIQPFProcessConstraintsMgt, (AddConstraint, 2), (RemoveConstraint, 2),
              (GetConstraints, 3), (GetPossibleConstraintActivities, 1), (GetConstraintType, 2),
              (GetConstrainedActivities, 2));

}  // namespace zenthra
