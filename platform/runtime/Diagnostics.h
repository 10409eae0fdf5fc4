// Traces, failed checks and the log of abnormal ends.

#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

#include "platform/runtime/Export.h"

namespace zenthra {

/// Told every diagnostic text with its channel: the name of a trace, or one of the two below.
using DiagnosticObserver = std::function<void(std::string_view channel, std::string_view text)>;

inline constexpr std::string_view kCheckFailureChannel = "CheckFailure";
inline constexpr std::string_view kAbendChannel = "Abend";

/// Sets the observer, or none, and gives the former one. While one is set every trace is on, and
/// nothing goes to the standard error stream.
ZEM_EXPORT DiagnosticObserver SetDiagnosticObserver(DiagnosticObserver observer);

/// A named trace to "STDERR". It is silent unless an environment variable of its name is defined.
class ZEM_EXPORT ZEMTrace {
 public:
  ZEMTrace(std::string_view name, std::string_view description)
      : _name(name), _description(description) {}

  const std::string& GetDescription() const { return _description; }
  bool IsActive() const;
  void TraPut(std::string_view text) const;

 private:
  std::string _name;
  std::string _description;
};

/// Reports a failed check, after which the caller goes on. Traced under kCheckFailureChannel.
ZEM_EXPORT void ZEMSysCheckFailure(std::string_view text,
                                   std::source_location where = std::source_location::current());

/// Reports an error that was caught and not shown. Traced under kAbendChannel.
ZEM_EXPORT void ZEMSysLogAbend(std::string_view text);

}  // namespace zenthra
