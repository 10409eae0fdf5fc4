// How the children of an activity are ordered for display, and where it stands among its siblings.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFSort);

class ZEMIQPFSort : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFSort, ZEMBaseUnknown);

 public:
  enum Criterion { NoSort = 0, BySortIndex = 1, Alphabetic = 2, Numeric = 3 };

  virtual HRESULT GetSortCriteria(int* oCriteria) = 0;
  virtual HRESULT SetSortCriteria(int criteria) = 0;
  virtual HRESULT GetSortIndex(double* oIndex) = 0;
  virtual HRESULT SetSortIndex(double index) = 0;

  /// Stores both values in the activity; until then they last only while it is loaded.
  virtual HRESULT SaveSort() = 0;
};

}  // namespace zenthra
