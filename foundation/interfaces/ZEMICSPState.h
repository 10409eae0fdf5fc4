// The target state of an activity specification. Other libraries give it its meaning.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMICSPState);

class ZEMICSPState : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMICSPState, ZEMBaseUnknown, "81521691-40DC-0000-0280-020B5B000000");
};

}  // namespace zenthra
