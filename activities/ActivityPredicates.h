// Which activities are types, and which are roots. The dictionary asks at every query.

#pragma once

#include "platform/runtime/ZEMBaseUnknown.h"

namespace zenthra {

/// An activity at the top of a library or a catalog, or one that is a start-up.
ZEM_EXPORT int IsAnActivityType(ZEMBaseUnknown* object);

/// "IsRoot" decides when it has a value; otherwise, whether the feature has no father.
ZEM_EXPORT int IsAnActivityRoot(ZEMBaseUnknown* object);
ZEM_EXPORT int IsAnOrgProcessRoot(ZEMBaseUnknown* object);

}  // namespace zenthra
