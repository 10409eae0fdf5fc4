/*
 * Keeps the subscriptions of each callback manager and calls the matching ones when an event is
 * dispatched. They live in a block apart from the manager, because a listener may destroy the
 * manager while a dispatch still runs through them. Removal during a dispatch only marks an entry;
 * erasing waits until the outermost dispatch has finished, so indexes and the method being run
 * stay valid.
 */
#include "platform/runtime/ZEMCallbackManager.h"

#include <cstring>
#include <limits>
#include <vector>

#include "platform/runtime/Binding.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Weak.h"

namespace zenthra {
namespace {

struct Subscription {
  ZEMCallback id;
  ZEMCallbackEvent event;
  ZEMSubscriberMethod method;
  void* clientData;
  Weak<> subscriber;
  // An empty `subscriber` alone cannot tell a subscription made without one, which lasts, from one
  // whose subscriber has gone, which has ended.
  bool hasSubscriber;
  bool removed = false;

  bool HasEnded() const { return removed || (hasSubscriber && !subscriber); }
  bool IsFor(ZEMCallbackEvent other) const {
    return event == other || std::strcmp(event, other) == 0;
  }
};

int listenersBeingTold = 0;

ZEMCallback NewCallbackId() {
  static ZEMCallback last = 0;
  // The remainder is taken before the addition, so the largest value is followed by 1, without
  // overflow and without a 0.
  return last = last % std::numeric_limits<ZEMCallback>::max() + 1;
}

}  // namespace

struct ZEMCallbackManager::Subscriptions {
  // Held by pointer, so that a subscription keeps its address when a listener subscribes and the
  // vector grows.
  std::vector<std::unique_ptr<Subscription>> all;
  int dispatches = 0;
  /// Whether the manager has gone while dispatches were in progress.
  bool isOrphaned = false;
  /// Whether one that has ended may still be in `all`. Sweeping reads every subscription, which a
  /// dispatch need not do again when none has ended.
  bool hasEnded = false;

  template <class Test>
  void RemoveIf(Test test) {
    for (const auto& subscription : all) {
      if (test(*subscription)) subscription->removed = hasEnded = true;
    }
    Sweep();
  }

  void Sweep() {
    // `dispatches` is tested first, so that `hasEnded` stays set for the sweep that follows the
    // last dispatch.
    if (dispatches != 0 || !std::exchange(hasEnded, false)) return;
    std::erase_if(all, [](const auto& each) { return each->HasEnded(); });
  }
};

ZEM_IMPLEMENT(ZEMNotification, Component, ZEMBaseUnknown);
ZEM_IMPLEMENT(ZEMCallbackManager, Component, ZEMBaseUnknown);
ZEM_IMPLEMENT(ZEMEventSubscriber, Component, ZEMBaseUnknown);

ZEMCallbackManager::ZEMCallbackManager() = default;

ZEMCallbackManager::~ZEMCallbackManager() {
  if (!_subscriptions) return;
  _subscriptions->RemoveIf([](const Subscription&) { return true; });
  if (_subscriptions->dispatches != 0) _subscriptions.release()->isOrphaned = true;
}

ZEMCallbackManager* ZEMCallbackManager::GetDefaultCallbackManager(ObjectRef object) {
  if (!object) return nullptr;
  ZEMBaseUnknown* manager = object.get()->KeptFace(kCallbackManagerKey);
  if (!manager) {
    manager = new ZEMCallbackManager;
    // The manager is an object of its own, not a face of this one; its first reference passes to
    // the table, and DropFaces releases it.
    object.get()->KeepFace(kCallbackManagerKey, manager);
  }
  return static_cast<ZEMCallbackManager*>(manager);
}

ZEMCallback ZEMCallbackManager::AddCallback(ObjectRef subscriber, ZEMCallbackEvent event,
                                            ZEMSubscriberMethod method, void* clientData) {
  if (!_subscriptions) _subscriptions = std::make_unique<Subscriptions>();
  const ZEMCallback id = NewCallbackId();
  _subscriptions->all.push_back(std::make_unique<Subscription>(
      Subscription{id, event, std::move(method), clientData, Weak<>(subscriber),
                   static_cast<bool>(subscriber)}));
  return id;
}

void ZEMCallbackManager::RemoveCallback(ZEMCallback callback) {
  if (!_subscriptions) return;
  _subscriptions->RemoveIf([callback](const Subscription& each) { return each.id == callback; });
}

void ZEMCallbackManager::RemoveSubscriberCallbacks(ObjectRef subscriber) {
  // A null subscriber must stop here: it would equal the empty Lock of each subscription that was
  // made without one, and remove them.
  if (!_subscriptions || !subscriber) return;
  _subscriptions->RemoveIf([subscriber](const Subscription& each) {
    return each.subscriber.Lock() == subscriber.get();
  });
}

void ZEMCallbackManager::DispatchCallbacks(ZEMCallbackEvent event, ZEMNotification* notification,
                                           ZEMBaseUnknown* sender) {
  if (!_subscriptions || _subscriptions->all.empty()) return;
  Subscriptions* const subscriptions = _subscriptions.get();
  ++subscriptions->dispatches;
  const ScopeExit finish([subscriptions] {
    --subscriptions->dispatches;
    // What a manager that has gone leaves is the last dispatch's to delete.
    const std::unique_ptr<Subscriptions> left(
        subscriptions->isOrphaned && subscriptions->dispatches == 0 ? subscriptions : nullptr);
    if (!left) subscriptions->Sweep();
  });
  // Nothing is erased while this dispatch is counted, so `i` stays valid. With 3 entries at the
  // start, one that a listener adds gets index 3 and is not reached.
  for (std::size_t i = 0, count = subscriptions->all.size(); i < count; ++i) {
    const Subscription& subscription = *subscriptions->all[i];
    if (subscription.HasEnded()) {
      subscriptions->hasEnded = true;
      continue;
    }
    if (!subscription.IsFor(event)) continue;
    // Without this handle, a listener that drops the last other one would destroy the subscriber
    // while its method runs.
    const ZEMBaseUnknown_var keptAlive = subscription.subscriber.Lock();
    const ListenerScope told;
    subscription.method({event, notification, sender, subscription.clientData, subscription.id});
  }
}

ListenerScope::ListenerScope() { ++listenersBeingTold; }

ListenerScope::~ListenerScope() { --listenersBeingTold; }

bool ListenerScope::IsOpen() { return listenersBeingTold > 0; }

}  // namespace zenthra
