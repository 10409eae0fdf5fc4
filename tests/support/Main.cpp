#include <gmock/gmock.h>

#include "tests/support/Sandbox.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // No test reads or writes the user's own settings.
  const zenthra::test::TemporaryDirectory settings;
  const zenthra::test::ScopedEnvironment home("XDG_CONFIG_HOME", settings.Path().c_str());
  return RUN_ALL_TESTS();
}
