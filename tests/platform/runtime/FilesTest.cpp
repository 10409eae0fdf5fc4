/*
 * Checks that replacing a file swaps its content while keeping its permissions and links, and that
 * a failed write leaves the folder as it was.
 */
#include "platform/runtime/Files.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/Sandbox.h"

namespace zenthra {
namespace {

namespace fs = std::filesystem;

TEST(Files, ReplacingAFileKeepsItsPermissionsAndTheLinksToIt) {
  const test::TemporaryDirectory folder;
  const std::string path = folder.Write("file", "old");
  constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;
  fs::permissions(path, kPrivate);
  fs::create_symlink(path, folder.Path("link"));

  // An empty error code means success. Writing through the link must change its target; replacing
  // the link itself would leave "old" in the file.
  EXPECT_FALSE(WriteFileAtomically(folder.Path("link"), "new"));
  EXPECT_EQ(test::ContentOf(path), "new");
  EXPECT_EQ(fs::status(path).permissions(), kPrivate);
}

TEST(Files, AWriteThatRunsOutOfSpaceIsReportedAndLeavesOnlyTheOldFile) {
  const test::TemporaryDirectory folder;
  const std::string path = folder.Write("file", "old");
  // The limit ends with the lambda, so it covers this write of 100 bytes against 10 and not the
  // checks below.
  const std::error_code error = [&] {
    const test::FileSizeLimit limit(10);
    return WriteFileAtomically(path, std::string(100, 'x'));
  }();

  EXPECT_EQ(error, std::errc::file_too_large);
  EXPECT_EQ(test::ContentOf(path), "old");
  // A single entry shows that no partly written file stays beside the old one.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

}  // namespace
}  // namespace zenthra
