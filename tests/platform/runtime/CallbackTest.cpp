/*
 * Checks which listeners a dispatch reaches when subscriptions, subscribers or the manager itself
 * change while it runs. The fixture's listeners append letters to a shared string, so its content
 * shows both who was called and in what order.
 */
#include <gmock/gmock.h>

#include "platform/runtime/ZEMCallbackManager.h"
#include "platform/runtime/ZEMObject.h"

namespace zenthra {
namespace {

class Callbacks : public testing::Test {
 protected:
  /// Subscribes a listener that notes its letter and then does `action`.
  ZEMCallback Listen(char letter, const std::function<void()>& action = {},
                     ObjectRef subscriber = {}) {
    return manager->AddCallback(subscriber, "Event", [=, this](const ZEMCallbackCall&) {
      // The letter is noted before the action, which may destroy the manager and this listener
      // with it.
      calls += letter;
      if (action) action();
    });
  }

  std::string Dispatch(ZEMCallbackEvent event = "Event") {
    manager->DispatchCallbacks(event, nullptr);
    // Emptying the string here lets the next dispatch start from nothing.
    return std::exchange(calls, "");
  }

  std::unique_ptr<ZEMCallbackManager> manager = std::make_unique<ZEMCallbackManager>();
  std::string calls;
};

TEST_F(Callbacks, ListenersMayComeAndGoDuringADispatch) {
  ZEMCallback a = 0;
  ZEMCallback b = 0;
  // The identifiers are captured by reference because they are assigned after the listener is
  // made. In the first dispatch b is removed before its turn and d is added too late, giving "ac";
  // the second gives "cd".
  a = Listen('a', [&] {
    manager->RemoveCallback(a);
    manager->RemoveCallback(b);
    Listen('d');
  });
  b = Listen('b');
  Listen('c');
  EXPECT_EQ(Dispatch("Other"), "");
  EXPECT_EQ(Dispatch(), "ac");
  EXPECT_EQ(Dispatch(), "cd");
}

TEST_F(Callbacks, ASubscriptionEndsWithItsSubscriber) {
  auto destroyed = Make<ZEMObject>("Listener");
  const auto unsubscribed = Make<ZEMObject>("Listener");
  const auto staying = Make<ZEMObject>("Listener");
  Listen('a', {}, destroyed);
  Listen('b', {}, unsubscribed);
  Listen('c', {}, staying);
  destroyed = nullptr;
  manager->RemoveSubscriberCallbacks(unsubscribed);
  EXPECT_EQ(Dispatch(), "c");
}

TEST_F(Callbacks, AListenerMayDestroyTheManager) {
  Listen('a', [this] { manager.reset(); });
  Listen('b');
  EXPECT_EQ(Dispatch(), "a");
}

TEST_F(Callbacks, AListenerMayDestroyTheManagerInANestedDispatch) {
  bool isNested = false;
  Listen('a', [&] {
    // The flag stops the recursion after one level. The inner dispatch calls a and b, b destroys
    // the manager, and neither dispatch goes on to c, hence "aab".
    if (!std::exchange(isNested, true)) manager->DispatchCallbacks("Event", nullptr);
  });
  Listen('b', [this] { manager.reset(); });
  Listen('c');
  manager->DispatchCallbacks("Event", nullptr);
  EXPECT_EQ(calls, "aab");
}

}  // namespace
}  // namespace zenthra
