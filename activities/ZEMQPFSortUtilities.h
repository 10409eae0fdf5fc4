// Sorting the children of an activity for display, in the way that the user chose for it.

#pragma once

#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"

namespace zenthra {

class ZEM_EXPORT ZEMQPFSortUtilities {
 public:
  ZEMQPFSortUtilities() = delete;

  /// Sorts by the parent's criterion. S_FALSE when that, or the setting "DisplayProcessOrder", asks
  /// for no sorting; E_FAIL for a parent that has no criterion.
  static HRESULT DoQuickSort(const ZEMBaseUnknown_var& parent, ObjectList*& ioChildren);

  /// The setting is read once; its controller reports later writes here.
  static void SetDisplayProcessOrder(int order) { _ProcessOrder = order; }

  /// The configuration name when there is one, else the label.
  static void GetActivityName(const ZEMIQPFAbstractActivity_var& activity, ZEMUnicodeString& oName);

 private:
  static int _ProcessOrder;
};

}  // namespace zenthra
