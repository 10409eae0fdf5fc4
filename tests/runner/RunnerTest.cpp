// The zenthra command and the example scripts, run as a user runs them.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "tests/support/Sandbox.h"

namespace zenthra::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The macro has to be a string literal, as it is joined to the next one by standing beside it.
const std::string kExamples = ZENTHRA_SOURCE_DIR "/examples";

class Runner : public testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string output;
    std::string errors;
  };

  /// Runs in the test's directory. `arguments` are read by a shell.
  Outcome Run(const std::string& arguments) {
    // The change of directory makes script names, out and err relative to the test's own
    // directory.
    const std::string command =
        "cd '" + _directory.Path() + "' && '" ZENTHRA_COMMAND "' " + arguments + " >out 2>err";
    // NOLINTNEXTLINE(cert-env33-c): the shell makes the redirections; the words are our own.
    const int status = std::system(command.c_str());
    // system gives a wait status, from which WEXITSTATUS takes the exit code.
    return {WEXITSTATUS(status), ContentOf(_directory.Path("out")),
            ContentOf(_directory.Path("err"))};
  }

  TemporaryDirectory _directory;
};

TEST_F(Runner, PassesAllThatFollowsTheScriptToIt) {
  _directory.Write("echo.lua", "print(arg[0], #arg, table.concat(arg, '|'))");
  // The shell removes the quotes, so three arguments arrive, the second of them empty. --help
  // stands after the script's name and so belongs to the script, not to the command.
  const auto [status, output, errors] = Run("echo.lua 'a b' '' --help");
  EXPECT_EQ(status, 0) << errors;
  EXPECT_EQ(output, "echo.lua\t3\ta b||--help\n");
}

TEST_F(Runner, DescribesItself) {
  for (const auto& [option, start] : {std::pair{"--help", "Usage: "}, {"--version", "zenthra 0"}}) {
    const Outcome outcome = Run(option);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output, StartsWith(start));
  }
}

TEST_F(Runner, TellsScriptErrorsFromWrongUsage) {
  _directory.Write("open.lua", "\nApplication.Documents:Open('gone.ZEMProcess')");
  _directory.Write("broken.lua", "if");
  const std::tuple<const char*, int, const char*> cases[] = {
      {"open.lua", 1, "open.lua:2: Open: Cannot open"},
      {"broken.lua", 1, "broken.lua:1:"},
      {"gone.lua", 1, "cannot open gone.lua"},
      {".", 1, "cannot read ."},
      {"", 2, "Usage: "},
      {"--verbose open.lua", 2, "unknown option --verbose"},
      {"--version open.lua", 2, "takes no arguments"},
  };
  for (const auto& [arguments, status, message] : cases) {
    const Outcome outcome = Run(arguments);
    EXPECT_EQ(outcome.status, status) << arguments;
    EXPECT_EQ(outcome.output, "") << arguments;
    EXPECT_THAT(outcome.errors, HasSubstr(message));
  }
}

TEST_F(Runner, TheAssemblyExamplePrintsThePlanThatItSaved) {
  const auto [status, output, errors] = Run("'" + kExamples + "/assembly.lua' saved.ZEMProcess");
  EXPECT_EQ(status, 0) << errors;
  EXPECT_EQ(output,
            "Process\n"
            "  Clamp the housing: 10 s, Housing.1\n"
            "  Fit the rotor\n"
            "    Press in the bearing: 15 s, Bearing.1, with Press.1\n"
            "    Insert the shaft: 8 s, Shaft.1\n"
            "  Bolt on the cover: 20 s, Cover.1, with Wrench.1\n");
  // The printed plan does not show that a file was written, so that is checked apart.
  EXPECT_NE(ContentOf(_directory.Path("saved.ZEMProcess")), "");
}

TEST_F(Runner, TheIdentifierExampleNumbersNewActivities) {
  // The identifier script has to be set before the first activity is made, as each child's
  // ProcessID is printed at once. Numbers rise by ten among the children of one father and follow
  // the father's own: OP20 gives OP20.10 and OP20.20, and the next child of the process goes on
  // with OP30.
  _directory.Write("plan.lua", R"(
    Application.SettingControllers:Item("ZEMQPFLibTabSettingCtrl"):SetProcessIDScript(arg[1])
    local function Add(father)
      local child = father:CreateChild("PhysicalActivity")
      io.write(child.ProcessID, " ")
      return child
    end
    local process = Application.Documents:Add("ZEMProcess"):GetItem("Process")
    Add(process)
    local second = Add(process)
    Add(second)
    Add(second)
    Add(process))");
  const auto [status, output, errors] = Run("plan.lua '" + kExamples + "/identifiers.lua'");
  EXPECT_EQ(status, 0) << errors;
  EXPECT_EQ(output, "OP10 OP20 OP20.10 OP20.20 OP30 ");
}

}  // namespace
}  // namespace zenthra::test
