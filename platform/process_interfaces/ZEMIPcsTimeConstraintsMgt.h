// The time constraints of an activity. What a type means is up to the application; only the types 1
// and 2 are announced, and a change of any other is made but reported as a failure.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsTimeConstraintsMgt);

class ZEMIPcsTimeConstraintsMgt : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsTimeConstraintsMgt, ZEMBaseUnknown);

 public:
  /// What this activity is in a constraint.
  enum Role : int { Master = 1, Slave = 2 };

  /// This activity becomes the master. E_INVALIDARG when the two are tied by that type already.
  virtual HRESULT AddTimeConstraint(ZEMBaseUnknown* other, const int* type) = 0;
  /// From either end. S_FALSE when there is none.
  virtual HRESULT RemoveTimeConstraint(ZEMBaseUnknown* other, const int* type) = 0;
  /// Appends the other ends to the list, which it makes when there is none. E_FAIL for none.
  virtual HRESULT GetTimeConstraints(ZEMListValZEMBaseUnknown_var** ioOthers, const int* type) = 0;
  /// S_FALSE whether or not there is one: if so, `oFound` receives the Role.
  virtual HRESULT HasTimeConstraint(ZEMBaseUnknown* other, const int* type, int* oFound) = 0;
};

}  // namespace zenthra
