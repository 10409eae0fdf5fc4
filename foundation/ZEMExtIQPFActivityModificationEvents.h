// The base of the extensions through which an object announces changes to a process.

#pragma once

#include <optional>

#include "foundation/ZEMQPFActivityNotification.h"

namespace zenthra {

class ZEMSpecObject;

class ZEM_EXPORT ZEMExtIQPFActivityModificationEvents : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMExtIQPFActivityModificationEvents);

 public:
  virtual HRESULT Dispatch(ZEMQPFActivityNotification& notification);

  /// Its own dispatcher, except that all activity types share that of "PhysicalActivity".
  virtual ZEMQPFActivityNotificationDispatcher* GetDispatcher();

 private:
  ZEMQPFActivityNotificationDispatcher _dispatcher;
  std::optional<const ZEMSpecObject*> _feature;
};

}  // namespace zenthra
