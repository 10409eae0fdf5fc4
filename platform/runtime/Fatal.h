// Broken invariants.

#pragma once

#include <source_location>
#include <stdexcept>
#include <string_view>

#include "platform/runtime/Export.h"

namespace zenthra {

/// Thrown for a broken invariant. It is no ZEMError, and only a host may catch it.
class ZEM_EXPORT ZEMFatalError : public std::logic_error {
 public:
  ZEMFatalError(const char* text, std::source_location where)
      : std::logic_error(text), _where(where) {}

  const std::source_location& Where() const { return _where; }

 private:
  std::source_location _where;
};

[[noreturn]] ZEM_EXPORT void ThrowFatalError(
    const char* text, std::source_location where = std::source_location::current());

}  // namespace zenthra

/// Ends in the fatal error "AssertionFailed:" followed by `text` unless the condition holds.
/// Hosts match on these texts, so they do not follow the names in the code.
#define ZEM_ASSERT(condition, text) \
  ((condition) ? void() : ::zenthra::ThrowFatalError("AssertionFailed:" text))
