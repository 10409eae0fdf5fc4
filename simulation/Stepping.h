// Moving a front of dynamic activities forward along the control flows.
//
// An activity that is reached gets a dynamic activity when it has none, and keeps it even when the
// move fails. A failure leaves the front as it was.

#pragma once

#include "platform/documents/ZEMIContainer.h"

namespace zenthra {

/// The front becomes the "Start" of the activity's sub-process.
HRESULT EnterSubProcess(ZEMIContainer& execution, ObjectRef activity, ObjectList& ioFront);

/// Replaces each entry by its successors, running through their sub-processes on the way. A
/// "Switch" leads to one branch, an "OrIn" is passed, and an entry stays while it waits at an
/// "AndIn". Duplicates stay: a join without an "AndIn" is entered once for each branch.
HRESULT StepFront(ZEMIContainer& execution, ObjectList& ioFront);

/// Steps until the first entry is a "Stop". Fails when the flows go round or wait for ever.
HRESULT RunToStop(ZEMIContainer& execution, ObjectList& ioFront);

/// The branch that a "Switch" took, or the predecessor through which an "OrIn" was reached: the
/// first that has a dynamic activity, looking past further nodes of the same type.
ZEMBaseUnknown_var FindTakenNeighbour(const ZEMIContainer& execution, ObjectRef node);

/// Whether the object is an activity of exactly that type.
bool IsOfType(ObjectRef activity, const char* type);

/// The failures for an activity without a neighbour to go on to, and for any other flaw.
HRESULT DeadEndAt(ObjectRef activity);
HRESULT BrokenProcess();

}  // namespace zenthra
