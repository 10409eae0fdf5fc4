#include <gmock/gmock.h>

#include <cstddef>
#include <vector>

#include "platform/runtime/Walk.h"
#include "platform/runtime/ZEMObject.h"

namespace zenthra {
namespace {

/// Objects in a row, each the son of the one before, whose last has one more son.
struct Row {
  explicit Row(int length) {
    for (int i = 0; i < length; ++i) objects.push_back(Make<ZEMObject>("Step"));
  }

  /// The depths at which a depth-first walk through a path enters an object: the last of the row
  /// has `lastSon` as its son.
  std::vector<std::size_t> Walk(ObjectRef lastSon) const {
    std::vector<std::size_t> entered;
    Path path;
    std::vector<std::pair<ZEMBaseUnknown_var, std::size_t>> pending{{objects.front(), 0}};
    // A walk that does not end is cut short, with more entries than the row and its son.
    while (!pending.empty() && entered.size() <= objects.size() + 1) {
      const auto [object, depth] = Pop(pending);
      if (!path.Enter(object, depth)) continue;
      entered.push_back(depth);
      const std::size_t next = depth + 1;
      if (next < objects.size()) {
        pending.emplace_back(objects[next], next);
      } else if (lastSon) {
        pending.emplace_back(lastSon.get(), next);
      }
    }
    return entered;
  }

  std::vector<ZEMBaseUnknown_var> objects;
};

TEST(Path, APathEndsWhereItLeadsBackIntoItselfAtAnyDepth) {
  // Short paths are searched along, long ones also in a set: both must end the walk.
  for (const int length : {3, 16, 17, 40}) {
    const Row row(length);
    for (const int back : {0, length / 2, length - 1}) {
      EXPECT_EQ(row.Walk(row.objects[back]).size(), static_cast<std::size_t>(length))
          << length << " back to " << back;
    }
    const ZEMBaseUnknown_var stranger = Make<ZEMObject>("Step");
    EXPECT_EQ(row.Walk(stranger).size(), static_cast<std::size_t>(length) + 1) << length;
  }
}

TEST(Path, AnObjectLeftBehindMayBeEnteredAgainOnAnotherBranch) {
  for (const std::size_t length : {4u, 30u}) {
    const Row row(static_cast<int>(length));
    Path path;
    for (std::size_t depth = 0; depth < length; ++depth) {
      ASSERT_TRUE(path.Enter(row.objects[depth], depth));
    }
    EXPECT_TRUE(path.Contains(row.objects[length - 1]));
    EXPECT_FALSE(path.Enter(row.objects[length - 1], length));
    // Back up to the first and down again: what the path left is no longer on it.
    EXPECT_TRUE(path.Enter(row.objects[length - 1], 1));
    EXPECT_FALSE(path.Contains(row.objects[1]));
    EXPECT_TRUE(path.Enter(row.objects[1], 2));
    EXPECT_FALSE(path.Enter(row.objects.front(), 3));
  }
}

}  // namespace
}  // namespace zenthra
