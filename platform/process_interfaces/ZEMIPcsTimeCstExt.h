// The list of a document's time constraints, which extends its first root. A change that cannot be
// announced, as that of a type other than 1 and 2, is made but reported as a failure.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsTimeCstExt);

class ZEMIPcsTimeCstExt : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsTimeCstExt, ZEMBaseUnknown);

 public:
  virtual HRESULT GetNumberOfConstraints(int* oCount) = 0;
  /// A new list. E_FAIL when there has never been a constraint.
  virtual HRESULT GetConstraints(ZEMListValZEMBaseUnknown_var** oConstraints) = 0;
  /// Position 0 appends; any other replaces the constraint that is there.
  virtual HRESULT CreateConstraint(ZEMBaseUnknown* master, ZEMBaseUnknown* slave, int type,
                                   int position) = 0;
  /// Index 0 removes them all, and tells nobody.
  virtual HRESULT RemoveConstraint(int index) = 0;
  /// The last that ties the two: S_FALSE when it runs the other way round, E_FAIL for none.
  virtual HRESULT FindConstraint(ZEMBaseUnknown* master, ZEMBaseUnknown* slave, int type,
                                 int* oIndex) = 0;
};

}  // namespace zenthra
