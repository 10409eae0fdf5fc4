/*
 * Keeps the one process-wide observer, which TellHost calls synchronously with a request that
 * lives only for that call.
 */
#include "platform/runtime/HostObserver.h"

#include <utility>

#include "platform/runtime/Immortal.h"

namespace zenthra {
namespace {

HostObserver& Observer() {
  static Immortal<HostObserver> observer;
  return *observer;
}

}  // namespace

HostObserver SetHostObserver(HostObserver observer) {
  return std::exchange(Observer(), std::move(observer));
}

void TellHost(std::string_view name, std::initializer_list<ObjectRef> objects,
              const ZEMUnicodeString& text) {
  // Calling an empty std::function would throw std::bad_function_call, so this test must come
  // first.
  if (!Observer()) return;
  HostRequest request{name, {}, text};
  for (const ObjectRef object : objects) request.objects.Append(object.get());
  Observer()(request);
}

}  // namespace zenthra
