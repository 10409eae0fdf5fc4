// The two roles of a process. A root that was instantiated from an activity type is a functional
// process; every other physical activity, such as a root made from one, is a physical process.

#pragma once

#include "platform/runtime/ZEMBaseUnknown.h"

namespace zenthra {

ZEM_EXPORT int IsAPhysicalProcess(ZEMBaseUnknown* object);
ZEM_EXPORT int IsAFunctionalProcess(ZEMBaseUnknown* object);
ZEM_EXPORT int IsAPhysicalProcessFactory(ZEMBaseUnknown* object);

}  // namespace zenthra
