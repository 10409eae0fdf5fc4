// Telling organisational processes, and the physical processes that they organise, from other
// activities.

#pragma once

#include "platform/runtime/Handle.h"

namespace zenthra {

/// S_OK means yes and S_FALSE no.
class ZEM_EXPORT ZEMPcsOrgProcessServices {
 public:
  ZEMPcsOrgProcessServices() = delete;

  /// E_FAIL for anything but a feature.
  static HRESULT IsAnOrgProcess(const ZEMBaseUnknown_var& object);

  /// Whether an activity is its own process. E_FAIL for anything but an activity.
  static HRESULT IsATopLevelPhysicalActivity(const ZEMBaseUnknown_var& object);
};

}  // namespace zenthra
