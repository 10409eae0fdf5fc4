/*
 * Runs Lua files for the model and for the command line. ExecuteScript and RunProgram each
 * describe their run in a ScriptRun and go through Run, which limits the nesting and turns a
 * failure text into an HRESULT with an error. The automation message is a separate text, shared by
 * the whole process, that stays until the next one replaces it.
 */
#include "platform/scripting/ZEMScriptUtilities.h"

#include <filesystem>

#include "platform/runtime/Immortal.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/scripting/LuaEngine.h"
#include "platform/scripting/ScriptErrors.h"

namespace zenthra {
namespace {

/// A script can make the model run scripts, itself too.
constexpr int kMaxNesting = 16;

ZEMUnicodeString& AutomationMessage() {
  static Immortal<ZEMUnicodeString> message;
  return *message;
}

HRESULT Run(const ScriptRun& run, VARIANT& oResult) {
  // The count is shared by all runs, so a script that starts itself through the model is stopped:
  // the 16th level still runs, and the 17th gets the message instead of reaching RunLua.
  static int nesting = 0;
  const ScopedValue deeper(nesting, nesting + 1);
  const std::optional<std::string> failure =
      nesting > kMaxNesting ? run.path + ": scripts are nested too deeply" : RunLua(run, oResult);
  return failure ? ScriptFailure("ScriptFailed", {*failure}) : S_OK;
}

}  // namespace

HRESULT ZEMScriptUtilities::ExecuteScript(const ZEMUnicodeString& directory,
                                          const ZEMUnicodeString& file, VARIANT& oResult,
                                          const ZEMUnicodeString& entry,
                                          std::span<const VARIANT> parameters) {
  oResult = {};
  // An absolute `file` replaces the directory here, as the path operator defines.
  const std::string path = std::filesystem::path(directory.view()) / file.view();
  return Run({path, {}, entry.str(), parameters}, oResult);
}

HRESULT ZEMScriptUtilities::RunProgram(const ZEMUnicodeString& path, const TextList& arguments) {
  VARIANT ignored;
  return Run({path.str(), arguments, {}, {}}, ignored);
}

void ZEMScriptUtilities::SetAutomationErrorMessage(const ZEMUnicodeString& message) {
  AutomationMessage() = message;
}

ZEMUnicodeString ZEMScriptUtilities::GetAutomationErrorMessage() { return AutomationMessage(); }

}  // namespace zenthra
