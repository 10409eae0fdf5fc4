// Private to scripting: the Lua interpreter. It knows dispatch objects and nothing of the model.

#pragma once

#include <optional>
#include <string>

#include "platform/scripting/Variant.h"

namespace zenthra {

struct ScriptRun {
  std::string path;
  TextList arguments;
  std::string entry;  ///< The function to call once the file has run, if any.
  std::span<const VARIANT> parameters;
};

/// Gives the message when the script fails.
std::optional<std::string> RunLua(const ScriptRun& run, VARIANT& oResult);

}  // namespace zenthra
