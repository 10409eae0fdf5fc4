// Events: notifications that a callback manager hands to its subscribers.
//
// Dispatch is synchronous, in the order of subscription, and may nest. Listeners may subscribe and
// unsubscribe meanwhile; one that subscribes is first called by the next dispatch. A manager never
// owns or queues a notification.

#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/Handle.h"

namespace zenthra {

/// The name of an event: a text that outlives its subscriptions.
using ZEMCallbackEvent = const char*;

/// Identifies a subscription among those of all managers. Never 0.
using ZEMCallback = int;

class ZEM_EXPORT ZEMNotification : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMNotification);
};

/// What a listener is told.
struct ZEMCallbackCall {
  ZEMCallbackEvent event;
  ZEMNotification* notification;
  ZEMBaseUnknown* sender;
  void* clientData;
  ZEMCallback callback;
};

using ZEMSubscriberMethod = std::function<void(const ZEMCallbackCall&)>;

class ZEM_EXPORT ZEMCallbackManager : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMCallbackManager);

 public:
  ZEMCallbackManager();
  ZEMCallbackManager(const ZEMCallbackManager&) = delete;
  ZEMCallbackManager& operator=(const ZEMCallbackManager&) = delete;
  ~ZEMCallbackManager() override;

  /// The one lasting manager of an object, made on first use.
  static ZEMCallbackManager* GetDefaultCallbackManager(ObjectRef object);

  /// The subscriber is held weakly: the subscription ends when it is destroyed, removed or closed,
  /// so `method` may capture its `this`. Without a subscriber it lasts until it is removed.
  ZEMCallback AddCallback(ObjectRef subscriber, ZEMCallbackEvent event, ZEMSubscriberMethod method,
                          void* clientData = nullptr);

  /// Removing what is gone already is harmless.
  void RemoveCallback(ZEMCallback callback);
  void RemoveSubscriberCallbacks(ObjectRef subscriber);

  void DispatchCallbacks(ZEMCallbackEvent event, ZEMNotification* notification,
                         ZEMBaseUnknown* sender = nullptr);

 private:
  struct Subscriptions;

  /// A listener may destroy the manager: the dispatches in progress then delete them, last.
  std::unique_ptr<Subscriptions> _subscriptions;
};

/// Marks, for as long as it lives, that a listener is being told of something: what changes then is
/// the listener's doing. Dispatching marks each callback; whoever calls listeners of its own marks
/// them too.
class ZEM_EXPORT ListenerScope {
 public:
  ListenerScope();
  ListenerScope(const ListenerScope&) = delete;
  ListenerScope& operator=(const ListenerScope&) = delete;
  ~ListenerScope();

  /// Whether a listener is being told of something, maybe around the caller.
  static bool IsOpen();
};

/// The base of components that listen to events with their own member functions.
class ZEM_EXPORT ZEMEventSubscriber : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMEventSubscriber);

 public:
  template <class Class>
  ZEMCallback AddCallback(ZEMCallbackManager& publisher, ZEMCallbackEvent event,
                          void (Class::*method)(const ZEMCallbackCall&)) {
    return publisher.AddCallback(this, event, std::bind_front(method, static_cast<Class*>(this)));
  }
};

}  // namespace zenthra
