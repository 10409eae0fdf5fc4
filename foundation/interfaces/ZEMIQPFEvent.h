// Marks an event of a process. Other libraries give it its meaning.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFEvent);

class ZEMIQPFEvent : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFEvent, ZEMBaseUnknown, "4EF39721-BA81-11D2-BCD0-006094EB3053");
};

}  // namespace zenthra
