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
  return last = last % std::numeric_limits<ZEMCallback>::max() + 1;
}

}  // namespace

struct ZEMCallbackManager::Subscriptions {
  std::vector<std::unique_ptr<Subscription>> all;
  int dispatches = 0;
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
    if (dispatches != 0 || !std::exchange(hasEnded, false)) return;
    std::erase_if(all, [](const auto& each) { return each->HasEnded(); });
  }
};

ZEM_IMPLEMENT(ZEMNotification, Component, ZEMBaseUnknown);
ZEM_IMPLEMENT(ZEMCallbackManager, Component, ZEMBaseUnknown);
ZEM_IMPLEMENT(ZEMEventSubscriber, Component, ZEMBaseUnknown);

ZEMCallbackManager::~ZEMCallbackManager() {
  if (_subscriptions) _subscriptions->RemoveIf([](const Subscription&) { return true; });
}

ZEMCallbackManager* ZEMCallbackManager::GetDefaultCallbackManager(ObjectRef object) {
  if (!object) return nullptr;
  ZEMBaseUnknown* manager = object.get()->KeptFace(kCallbackManagerKey);
  if (!manager) {
    manager = new ZEMCallbackManager;
    object.get()->KeepFace(kCallbackManagerKey, manager);
  }
  return static_cast<ZEMCallbackManager*>(manager);
}

ZEMCallback ZEMCallbackManager::AddCallback(ObjectRef subscriber, ZEMCallbackEvent event,
                                            ZEMSubscriberMethod method, void* clientData) {
  if (!_subscriptions) _subscriptions = std::make_shared<Subscriptions>();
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
  if (!_subscriptions || !subscriber) return;
  _subscriptions->RemoveIf([subscriber](const Subscription& each) {
    return each.subscriber.Lock() == subscriber.get();
  });
}

void ZEMCallbackManager::DispatchCallbacks(ZEMCallbackEvent event, ZEMNotification* notification,
                                           ZEMBaseUnknown* sender) {
  if (!_subscriptions || _subscriptions->all.empty()) return;
  const std::shared_ptr<Subscriptions> subscriptions = _subscriptions;
  ++subscriptions->dispatches;
  const ScopeExit finish([&subscriptions] {
    --subscriptions->dispatches;
    subscriptions->Sweep();
  });
  for (std::size_t i = 0, count = subscriptions->all.size(); i < count; ++i) {
    const Subscription& subscription = *subscriptions->all[i];
    if (subscription.HasEnded()) {
      subscriptions->hasEnded = true;
      continue;
    }
    if (!subscription.IsFor(event)) continue;
    const ZEMBaseUnknown_var keptAlive = subscription.subscriber.Lock();
    const ListenerScope told;
    subscription.method({event, notification, sender, subscription.clientData, subscription.id});
  }
}

ListenerScope::ListenerScope() { ++listenersBeingTold; }

ListenerScope::~ListenerScope() { --listenersBeingTold; }

bool ListenerScope::IsOpen() { return listenersBeingTold > 0; }

}  // namespace zenthra
