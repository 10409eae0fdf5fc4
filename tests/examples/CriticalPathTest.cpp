/*
 * Checks the critical_path example from outside, as a process with an exit status and two output
 * streams. Network builds the text of a network file, CriticalPath runs the program on it in a
 * folder of its own, and the tests compare the Outcome. Error messages carry line numbers, so the
 * count of lines that Network puts around the rows is part of what the tests expect.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/Sandbox.h"

namespace zenthra::test {
namespace {

/// A network in the ".sm" format, with only the tables that are read. The first row of
/// precedences is on line 3, and the first row of durations five lines after the last of them.
std::string Network(const std::vector<std::string>& precedences,
                    const std::vector<std::string>& durations) {
  std::string text = "PRECEDENCE RELATIONS:\njobnr.    #modes  #successors   successors\n";
  for (const std::string& row : precedences) text += row + "\n";
  text += "*****\nREQUESTS/DURATIONS:\njobnr. mode duration  R 1\n-----\n";
  for (const std::string& row : durations) text += row + "\n";
  return text + "*****\nRESOURCEAVAILABILITIES:\n  R 1\n   24\n*****\n";
}

struct Outcome {
  // Lies outside the 0 to 255 of an exit status, and stands for a shell that did not end by
  // exiting.
  int status = -1;
  std::string output;
  std::string errors;
};

// The shell changes into the folder first, so the program is given the bare name net.sm and its
// messages hold no path that differs from run to run.
Outcome CriticalPath(const std::string& content) {
  const TemporaryDirectory directory;
  directory.Write("net.sm", content);
  const ScopedEnvironment program("CRITICAL_PATH", ZENTHRA_EXAMPLES_DIR "/critical_path");
  const ScopedEnvironment files("FILES", directory.Path().c_str());
  // NOLINTNEXTLINE(cert-env33-c): the shell makes the redirection; the words are our own.
  const int status = std::system(R"(cd "$FILES" && "$CRITICAL_PATH" net.sm >out 2>err)");
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ContentOf(directory.Path("out")),
          ContentOf(directory.Path("err"))};
}

TEST(CriticalPath, TakesTheJobsInAnyNumberingAndOrder) {
  // 1 -> 4 -> {2, 3} -> 5, and 4 then 2 take 3 + 5.
  const Outcome run =
      CriticalPath(Network({"4 1 2 2 3", "1 1 1 4", "5 1 0", "2 1 1 5", "3 1 1 5"},
                           {"3 1 2 1", "5 1 0 0", "1 1 0 0", "4 1 3 1", "2 1 5 1"}));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "net.sm 8\n");
  EXPECT_EQ(run.errors, "");
}

TEST(CriticalPath, ReportsACycleByItsJobs) {
  // Job 1 only leads into the cycle and job 4 only leaves it, so neither is named.
  const Outcome run = CriticalPath(Network({"1 1 1 2", "2 1 1 3", "3 1 2 2 4", "4 1 0"},
                                           {"1 1 0 0", "2 1 1 0", "3 1 1 0", "4 1 0 0"}));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors, "critical_path: net.sm: has a cycle: 2 -> 3 -> 2\n");
}

TEST(CriticalPath, ReportsWhatIsMalformedWithItsLine) {
  const std::vector<std::string> durations{"1 1 0 0", "2 1 4 0"};
  const struct {
    std::string content;
    std::string error;
  } cases[] = {
      {Network({"1 1 1 2", "2 1 0"}, {"1 1 0 0", "2 1 -4 0"}),
       "net.sm:10: gives a negative duration"},
      {Network({"1 1 1 2", "2 1 0 x"}, durations), "net.sm:4: has a field that is no whole number"},
      {Network({"1 1 2 2", "2 1 0"}, durations), "net.sm:3: gives 2 successors, and lists 1"},
      {Network({"1 1 1 3", "2 1 0"}, durations), "net.sm:3: names successor 3, which is no job"},
      {Network({"1 1 2 2 2", "2 1 0"}, durations), "net.sm:3: names successor 2 twice"},
      {Network({"1 1 1 2", "1 1 0"}, durations), "net.sm:4: describes job 1 again"},
      {Network({"1 1 1 2", "3 1 0"}, durations), "net.sm:4: names job 3 of a network of 2 jobs"},
      {Network({"1 2 1 2", "2 1 0"}, durations), "net.sm:3: is not of a single-mode network"},
      {Network({"1 1 1 2", "2 1 0"}, {"1 1 0 0"}), "net.sm:4: gives job 2 no duration"},
      {Network({"1 1 1 2", "2 1 0"}, {"1 1"}), "net.sm:9: has fewer than three fields"},
      {Network({}, durations), "net.sm:1: begins a table of no jobs"},
      {"PRECEDENCE RELATIONS:\n1 1 0\n",
       "net.sm:2: ends within the table \"PRECEDENCE RELATIONS\""},
      {"PRECEDENCE RELATIONS:\n1 1 0\n*\n", "net.sm: has no table \"REQUESTS/DURATIONS\""},
  };
  for (const auto& [content, error] : cases) {
    const Outcome run = CriticalPath(content);
    EXPECT_EQ(run.status, 1) << error;
    EXPECT_EQ(run.errors, "critical_path: " + error + "\n");
  }
}

}  // namespace
}  // namespace zenthra::test
