// Runs the example programs as a user would, from a shell.

#pragma once

#include <cstdlib>
#include <string>

#include "tests/support/Sandbox.h"

namespace zenthra::test {

/// What the example `name` prints, run with the folder `files` as its one argument.
inline std::string OutputOf(const char* name, const TemporaryDirectory& files) {
  const std::string path = std::string(ZENTHRA_EXAMPLES_DIR "/") + name;
  const ScopedEnvironment program("EXAMPLE", path.c_str());
  const ScopedEnvironment folder("FILES", files.Path().c_str());
  // NOLINTNEXTLINE(cert-env33-c): the shell makes the redirection; the words are our own.
  if (std::system(R"("$EXAMPLE" "$FILES" > "$FILES/output")") != 0) return "failed";
  return ContentOf(files.Path("output"));
}

}  // namespace zenthra::test
