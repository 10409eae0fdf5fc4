/*
 * Runs the estimate example and holds the README to it: source and printed output must both stand
 * there unaltered, each in a code block, so a change to either needs the README changed too.
 */
#include <gmock/gmock.h>

#include "tests/examples/Examples.h"

namespace zenthra::test {

using testing::HasSubstr;

TEST(Estimate, PrintsWhatTheReadmeSaysAndIsShownThereWhole) {
  const TemporaryDirectory directory;
  const std::string output = OutputOf("estimate", directory);
  EXPECT_EQ(output, "The process takes 9 minutes.\nWith 5 minutes to run in: 7 minutes.\n");

  const std::string readme = ContentOf(ZENTHRA_SOURCE_DIR "/README.md");
  EXPECT_THAT(readme, HasSubstr("```cpp\n" +
                                ContentOf(ZENTHRA_SOURCE_DIR "/examples/estimate.cpp") + "```"));
  EXPECT_THAT(readme, HasSubstr("```\n" + output + "```"));
}

}  // namespace zenthra::test
