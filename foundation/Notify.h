// Announcing a change to the listeners of a process.
//
// One dispatcher serves a whole process, that of its root activity. Where there is no root, or it
// has no modification events, nothing is sent.

#pragma once

#include <vector>

#include "foundation/ZEMQPFActivityNotification.h"
#include "foundation/interfaces/ZEMIQPFActivityModificationEvents.h"
#include "platform/features/ZEMSpecObject.h"

namespace zenthra {

/// The modification events of the activity's root; empty for anything but an activity.
ZEM_EXPORT ZEMIQPFActivityModificationEvents_var
CreateActivityEvent(const ZEMBaseUnknown_var& activity);

/// The modification events on which changes to activity types are announced: those of the start-up
/// "PhysicalActivity", as the feature's container gives it.
ZEM_EXPORT ZEMIQPFActivityModificationEvents_var
CreateActivityTypeEvent(const ZEMBaseUnknown_var& feature);

/// Sends on the modification events of `root` itself.
void DispatchOn(ObjectRef root, ZEMQPFActivityNotification&& notification);

/// Sends on the modification events of the root of `activity`.
void DispatchOnRootOf(ObjectRef activity, ZEMQPFActivityNotification&& notification);

/// The usual case: the father is the activity that changed, and its process is told.
void Notify(QPFModifyKind kind, ObjectRef activity, ObjectRef son = {});
void NotifyExtended(QPFModifyKind kind, QPFModifyKind extendedKind, ObjectRef activity,
                    ObjectRef son = {}, ObjectRef relation = {});

/// The processes that own an activity and what is shown below it, taken before it moves. Once it
/// has moved, the process that one of them has left, and each other that shows it but the one that
/// it has joined, hear of it as of an insertion: it may belong to another process now. What leaves
/// with a father is not told apart to a process that hears of the father and still shows it: the
/// listeners follow the father's tree.
class Departures {
 public:
  explicit Departures(ZEMSpecObject& activity);
  void Announce() const;

 private:
  struct Owned {
    ZEMSpecObject_var activity, root;
  };
  std::vector<Owned> _owned;
};

}  // namespace zenthra
