/*
 * Sends diagnostic text to one process-wide observer or, without one, to stderr, with failed
 * checks and caught errors passing through a short-lived ZEMTrace so that they obey the same
 * switch as a named trace.
 */
#include "platform/runtime/Diagnostics.h"

#include <cstdio>
#include <utility>

#include "platform/runtime/Environment.h"
#include "platform/runtime/Immortal.h"

namespace zenthra {
namespace {

DiagnosticObserver& Observer() {
  static Immortal<DiagnosticObserver> observer;
  return *observer;
}

}  // namespace

DiagnosticObserver SetDiagnosticObserver(DiagnosticObserver observer) {
  return std::exchange(Observer(), std::move(observer));
}

// The value of the variable plays no part: a trace is also on when its variable is empty or "0".
bool ZEMTrace::IsActive() const { return Observer() || ZEMGetEnvValue(_name.c_str()); }

void ZEMTrace::TraPut(std::string_view text) const {
  if (Observer()) {
    Observer()(_name, text);
  } else if (IsActive()) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    if (!text.ends_with('\n')) std::fputc('\n', stderr);
  }
}

void ZEMSysCheckFailure(std::string_view text, std::source_location where) {
  ZEMTrace(kCheckFailureChannel, "Failed checks")
      .TraPut(std::string(text) + " (" + where.file_name() + ":" + std::to_string(where.line()) +
              ")");
}

void ZEMSysLogAbend(std::string_view text) {
  ZEMTrace(kAbendChannel, "Errors that were caught").TraPut(text);
}

}  // namespace zenthra
