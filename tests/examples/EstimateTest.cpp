#include <gmock/gmock.h>

#include <cstdlib>

#include "tests/support/Sandbox.h"

namespace zenthra::test {

using testing::HasSubstr;

TEST(Estimate, PrintsWhatTheReadmeSaysAndIsShownThereWhole) {
  const TemporaryDirectory directory;
  const ScopedEnvironment program("ESTIMATE", ZENTHRA_EXAMPLES_DIR "/estimate");
  const ScopedEnvironment files("FILES", directory.Path().c_str());
  // NOLINTNEXTLINE(cert-env33-c): the shell makes the redirection; the words are our own.
  ASSERT_EQ(std::system(R"("$ESTIMATE" > "$FILES/output")"), 0);
  const std::string output = ContentOf(directory.Path("output"));
  EXPECT_EQ(output, "The process takes 9 minutes.\nWith 5 minutes to run in: 7 minutes.\n");

  const std::string readme = ContentOf(ZENTHRA_SOURCE_DIR "/README.md");
  EXPECT_THAT(readme, HasSubstr("```cpp\n" +
                                ContentOf(ZENTHRA_SOURCE_DIR "/examples/estimate.cpp") + "```"));
  EXPECT_THAT(readme, HasSubstr("```\n" + output + "```"));
}

}  // namespace zenthra::test
