/*
 * Runs the gearbox example in a temporary folder, compares the plan it prints and looks into the
 * file it exports there.
 */
#include <gmock/gmock.h>

#include "tests/examples/Examples.h"

namespace zenthra::test {

using testing::HasSubstr;

TEST(Gearbox, PrintsItsTimesAndExportsThePlan) {
  const TemporaryDirectory directory;
  // A seal of 9 minutes ends at 14 + 9 = 23, so closing the housing waits for it and no longer for
  // the gear at 19. All that follows moves by 4, and 32 becomes 36.
  EXPECT_THAT(OutputOf("gearbox", directory), HasSubstr(R"(
Activity                 Begin Cycle   End
Process                      0    32    32
  Preparation                0     6     6
    Wash housing             0     4     4
    Press bearings           0     6     6
  Assembly                   6    17    23
    Fit shaft                6     8    14
    Fit gear                14     5    19
    Fit seal                14     3    17
    Close housing           19     4    23
  Test                      23     9    32
    Fill with oil           23     2    25
    Run in                  25     7    32

With 9 minutes for the seal: 36 minutes
With a second test: 45 minutes

Wrote Gearbox.ZEMProcess
Opened again: 45 minutes
)"));
  EXPECT_THAT(ContentOf(directory.Path("Gearbox.vexl")), HasSubstr("Second test"));
}

}  // namespace zenthra::test
