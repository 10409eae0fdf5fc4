// The environment of the process.

#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace zenthra {

/// The present value of a variable; none when it is undefined, which an empty one is not.
inline std::optional<std::string> ZEMGetEnvValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

/// Whether a variable is "TRUE" or "1" at present.
inline bool IsSwitchOn(const char* name) {
  const auto value = ZEMGetEnvValue(name);
  return value == "TRUE" || value == "1";
}

}  // namespace zenthra
