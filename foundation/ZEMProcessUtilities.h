// Process-wide services for the other libraries of the platform.

#pragma once

#include "platform/runtime/Handle.h"

namespace zenthra {

class ZEM_EXPORT ZEMProcessUtilities {
 public:
  ZEMProcessUtilities() = delete;

  /// While set, a library knows by name only the types that it defines itself, and
  /// "PhysicalActivity". The brackets below set and clear it; they do not nest.
  static bool _GetJ7Activity;

  static void GetActivityTypeJ7Start();
  static void GetActivityTypeJ7End();
  static void CreateActivityTypeJ7Start();
  static void CreateActivityTypeJ7End();
};

}  // namespace zenthra
