// Announces that a time of a dynamic activity has changed.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFActivityEvents);

class ZEMIQPFActivityEvents : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFActivityEvents, ZEMBaseUnknown, "88D2103E-57C7-0000-0280-030E14000000");

 public:
  /// Its beginning.
  virtual void SendEvent19() = 0;
  /// Its end.
  virtual void SendEvent21() = 0;
  /// Its cycle time.
  virtual void SendEvent20() = 0;
};

}  // namespace zenthra
