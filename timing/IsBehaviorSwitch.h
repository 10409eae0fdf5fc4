// The condition under which an activity takes precedences and other constraints.

#pragma once

#include "platform/runtime/ZEMBaseUnknown.h"

namespace zenthra {

/// 0 for a behaviour whose document has its behaviour switch off, and 1 for everything else.
extern "C" ZEM_EXPORT int IsBehaviorSwitch(ZEMBaseUnknown* object);

}  // namespace zenthra
