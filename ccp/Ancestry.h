// Whether one activity lies within another.

#pragma once

#include "platform/runtime/Walk.h"

namespace zenthra {

/// Whether the activity is one of `others`, or is shown below one of them by way of any of its
/// fathers.
bool IsAtOrBelow(ObjectRef activity, const IdentitySet& others);

}  // namespace zenthra
