// Requests that only a host can act on: redraws, dialogs, the undo journal and the like.

#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "platform/runtime/List.h"

namespace zenthra {

struct HostRequest {
  std::string_view name;  ///< The platform operation that was called.
  ObjectList objects;
  ZEMUnicodeString text;
};

using HostObserver = std::function<void(const HostRequest&)>;

/// Sets the observer, or none, and gives the former one. Without one, requests are dropped.
ZEM_EXPORT HostObserver SetHostObserver(HostObserver observer);

ZEM_EXPORT void TellHost(std::string_view name, std::initializer_list<ObjectRef> objects = {},
                         const ZEMUnicodeString& text = {});

}  // namespace zenthra
