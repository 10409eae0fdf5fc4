// A fixture that runs a piece of Lua, and fails the test with the script's error. The documents
// that the scripts open are closed after the test.

#pragma once

#include <gmock/gmock.h>

#include "platform/runtime/ZEMError.h"
#include "platform/scripting/ZEMScriptUtilities.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Session.h"

namespace zenthra::test {

class ScriptTest : public testing::Test {
 protected:
  ~ScriptTest() override { CloseAllDocuments(); }

  /// The script gets a directory of its own as `dir` and the parameters as `...`.
  /// `refused(text, function)` asserts that the function fails with a message that holds the text.
  void Run(const std::string& body, std::vector<VARIANT> parameters = {}) {
    const std::string prelude =
        "local function refused(text, action) local ok, message = pcall(action); "
        "if ok or not message:find(text, 1, true) then error(message or 'not refused', 2) end end; "
        "local documents = Application.Documents; function Main(dir, ...) ";
    _directory.Write("test.lua", prelude + body + "\nend");
    parameters.insert(parameters.begin(), ZEMUnicodeString(_directory.Path()));
    VARIANT ignored;
    const HRESULT result = ZEMScriptUtilities::ExecuteScript(_directory.Path(), "test.lua", ignored,
                                                             "Main", parameters);
    EXPECT_EQ(result, S_OK) << ZEMGetLastError(result)->GetNLSMessage();
  }

  TemporaryDirectory _directory;
};

}  // namespace zenthra::test
