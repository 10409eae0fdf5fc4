// What the root of a process announces.

#pragma once

#include <string>

#include "foundation/ZEMQPFActivityNotification.h"
#include "foundation/interfaces/ZEMIQPFActivityModificationEvents.h"

namespace zenthra::test {

/// Hands each notification that `root` sends to `heard`, while the subscriber lives; without one,
/// until the callback is removed.
template <class Heard>
ZEMCallback Listen(ObjectRef root, Heard heard, ObjectRef subscriber = {}) {
  auto* dispatcher = As<ZEMIQPFActivityModificationEvents>(root)->GetDispatcher();
  return dispatcher->AddCallback(subscriber, dispatcher->GetQPFViewsChange(),
                                 [heard](const ZEMCallbackCall& call) {
                                   heard(*As<ZEMQPFActivityNotification>(call.notification));
                                 });
}

inline void StopListening(ObjectRef root, ZEMCallback callback) {
  As<ZEMIQPFActivityModificationEvents>(root)->GetDispatcher()->RemoveCallback(callback);
}

/// The kind, as "18", or for an extended notification as "38/18".
inline std::string KindOf(const ZEMQPFActivityNotification& notification) {
  std::string kind = std::to_string(notification.GetNotificationKind());
  if (const auto* extended = As<ZEMQPFExtendedNotification>(&notification)) {
    kind += "/" + std::to_string(extended->GetNotificationKind());
  }
  return kind;
}

}  // namespace zenthra::test
