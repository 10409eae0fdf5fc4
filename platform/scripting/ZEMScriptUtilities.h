// Running scripts. They are Lua 5.4 files; docs/scripting.md tells how they see objects.

#pragma once

#include <span>

#include "platform/scripting/Variant.h"

namespace zenthra {

class ZEM_EXPORT ZEMScriptUtilities {
 public:
  ZEMScriptUtilities() = delete;

  /// Runs a file in an interpreter of its own, and then calls its global function `entry`. The
  /// script may call back into the model. A failure carries an error that tells the place and the
  /// reason (see ZEMGetLastError); a fatal error passes through.
  static HRESULT ExecuteScript(const ZEMUnicodeString& directory, const ZEMUnicodeString& file,
                               VARIANT& oResult, const ZEMUnicodeString& entry,
                               std::span<const VARIANT> parameters);

  /// Runs a file as a program, with its path and the arguments in the global table `arg`.
  static HRESULT RunProgram(const ZEMUnicodeString& path, const TextList& arguments);

  /// Says why the running operation refuses. A script is shown it when the operation then fails.
  static void SetAutomationErrorMessage(const ZEMUnicodeString& message);
  static ZEMUnicodeString GetAutomationErrorMessage();
};

}  // namespace zenthra
