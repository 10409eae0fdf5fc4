// The zenthra command: runs a Lua script against the library.

#include <iostream>
#include <string_view>

#include "platform/runtime/Fatal.h"
#include "platform/runtime/ZEMError.h"
#include "platform/scripting/ZEMScriptUtilities.h"

namespace zenthra {
namespace {

// main returns these numbers to the shell, and kHelp promises them to users, so the two must
// agree.
enum ExitStatus { kSuccess = 0, kScriptError = 1, kWrongUsage = 2 };

constexpr std::string_view kUsage =
    "Usage: zenthra SCRIPT.lua [ARGUMENTS]\n"
    "       zenthra --help | --version\n";

constexpr std::string_view kHelp =
    "\n"
    "Runs a Lua 5.4 script. It reaches process plans through the global 'Application',\n"
    "and finds its arguments in the table 'arg'.\n"
    "\n"
    "Exit status: 0 on success, 1 after an error in the script, 2 for wrong usage.\n";

// Writes to the error stream, so that standard output carries only what was asked for.
ExitStatus RefuseUsage(std::string_view reason) {
  std::cerr << "zenthra: " << reason << '\n' << kUsage;
  return kWrongUsage;
}

ExitStatus RunScript(const ZEMUnicodeString& path, const TextList& arguments) {
  // RunProgram reports an error in the script by its result, but lets a fatal error through as an
  // exception. Both end in status 1.
  try {
    const HRESULT result = ZEMScriptUtilities::RunProgram(path, arguments);
    // Any success code will do, S_FALSE too.
    if (SUCCEEDED(result)) return kSuccess;
    std::cerr << "zenthra: " << ZEMGetLastError(result)->GetNLSMessage() << '\n';
  } catch (const ZEMFatalError& error) {
    std::cerr << "zenthra: fatal error at " << error.Where().file_name() << ':'
              << error.Where().line() << ": " << error.what() << '\n';
  }
  return kScriptError;
}

/// Only the first word can be an option: all that follows a script is the script's.
ExitStatus RunCommand(TextList words) {
  if (words.empty()) return RefuseUsage("no script is given");
  // Positions count from 1. For `zenthra a.lua x y`, `first` is a.lua, and x and y remain in
  // `words` for the script.
  const ZEMUnicodeString first = words[1];
  words.RemovePosition(1);
  // A script whose name begins with '-' must be given with a directory, such as ./-a.lua.
  if (!first.view().starts_with('-')) return RunScript(first, words);

  if (first != "--help" && first != "--version")
    return RefuseUsage("unknown option " + first.str());
  // `zenthra --help x` is wrong usage and ends in status 2.
  if (!words.empty()) return RefuseUsage(first + " takes no arguments");
  if (first == "--help") {
    std::cout << kUsage << kHelp;
  } else {
    std::cout << "zenthra " ZENTHRA_VERSION "\n";
  }
  return kSuccess;
}

}  // namespace
}  // namespace zenthra

// Skips the program's name. With an argc of 0 the range is empty instead of beginning past its
// end.
int main(int argc, char** argv) { return zenthra::RunCommand({argv + (argc > 0), argv + argc}); }
