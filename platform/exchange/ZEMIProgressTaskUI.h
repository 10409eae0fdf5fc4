// A host's display of the progress of a long task.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIProgressTaskUI);

/// An export only keeps it alive while it runs.
class ZEMIProgressTaskUI : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIProgressTaskUI, ZEMBaseUnknown);
};

}  // namespace zenthra
