// Where the changes of a process are announced: senders and listeners both use its root activity's.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

class ZEMQPFActivityNotification;
class ZEMQPFActivityNotificationDispatcher;
ZEM_DECLARE_HANDLE(ZEMIQPFActivityModificationEvents);

class ZEMIQPFActivityModificationEvents : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFActivityModificationEvents, ZEMBaseUnknown,
                "8C9BE4A7-2B86-0000-0280-030A79000000");

 public:
  /// Calls the listeners before it returns.
  virtual HRESULT Dispatch(ZEMQPFActivityNotification& notification) = 0;

  /// The dispatcher to subscribe to. It lives as long as the activity.
  virtual ZEMQPFActivityNotificationDispatcher* GetDispatcher() = 0;
};

ZEM_FORWARDER(ZEMIQPFActivityModificationEvents, (Dispatch, 1), (GetDispatcher, 0));

}  // namespace zenthra
