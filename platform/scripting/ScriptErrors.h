// Private to scripting: the failures that it explains to a user.

#pragma once

#include <string_view>

#include "platform/runtime/List.h"

namespace zenthra {

/// A negative code that carries the message of that key.
HRESULT ScriptFailure(std::string_view key, TextList parameters);

}  // namespace zenthra
