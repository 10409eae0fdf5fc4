// The events through which the views of a process tell each other about an activity.

#pragma once

#include "platform/runtime/Interface.h"
#include "platform/runtime/ZEMCallbackManager.h"

namespace zenthra {

// Spreads a notification among views as a callback event: receivers subscribe on the dispatcher
// that the interface's GetDispatcher returns, and the dispatcher's Dispatch raises the event with
// the notification's address.
class ZEMQPFActivityVisuNotifDispatcher : public ZEMCallbackManager {
 public:
  // Dispatch raises the event under this name, so subscribers must use it too.
  static ZEMCallbackEvent GetQPFViewsChange() { return "ZEMQPFActivityVisuNotifDispatcherEvt"; }

  void Dispatch(ZEMNotification& notification, ZEMBaseUnknown* sender = nullptr) {
    DispatchCallbacks(GetQPFViewsChange(), &notification, sender);
  }
};

ZEM_DECLARE_HANDLE(ZEMIQPFActivityVisuModifEvents);

class ZEMIQPFActivityVisuModifEvents : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFActivityVisuModifEvents, ZEMBaseUnknown);

 public:
  // Takes no sender, unlike the dispatcher's Dispatch, where it defaults to null.
  virtual HRESULT Dispatch(ZEMNotification& notification) = 0;
  virtual ZEMQPFActivityVisuNotifDispatcher* GetDispatcher() = 0;
};

ZEM_FORWARDER(ZEMIQPFActivityVisuModifEvents, (Dispatch, 1), (GetDispatcher, 0));

}  // namespace zenthra
