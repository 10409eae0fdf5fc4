// The scripting collections of the activities that flows and constraints relate to an activity.
// All but one are faces of that activity.

#pragma once

#include "platform/process_interfaces/ZEMIAActivities.h"
#include "platform/process_interfaces/ZEMQPFProcessConstraintType.h"

namespace zenthra {

/// The activities that constrain `activity` in that way, whenever the collection is asked.
ZEMIAConstraintActivities_var NewConstraintActivities(ObjectRef activity,
                                                      ZEMQPFProcessConstraintType kind);

}  // namespace zenthra
