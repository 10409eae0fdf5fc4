#include <gmock/gmock.h>

#include "platform/features/ZEMSpecObjectExt.h"
#include "platform/runtime/Binding.h"
#include "tests/support/Features.h"

namespace zenthra::test {
namespace {

using testing::ElementsAre;

/// Keeps a feature whose name says so, as a life cycle does whose feature is still needed
/// elsewhere. Others go as without it.
class KeepingLifeCycle : public ZEMSpecLifeCycleObjectExt {
  ZEM_COMPONENT(KeepingLifeCycle);

 public:
  void remove(int closing) override {
    ZEMSpecObject& feature = FeatureOf(this);
    if (!feature.GetName().view().starts_with("kept")) return feature.remove(closing);
    ++kept;
  }

  static inline int kept = 0;
};

ZEM_IMPLEMENT(KeepingLifeCycle, DirectExtension, LifeCycleObject, "QPFVersionSU");
ZEM_BOA(LifeCycleObject, KeepingLifeCycle);

TEST(KeptComponents, AComponentThatItsLifeCycleKeepsIsBackInItsPlace) {
  const Store store;
  const auto a = store.Add("a");
  const auto first = store.Add("first", a);
  const auto kept = store.Add("kept", a);
  const auto last = store.Add("last", a);
  const int keptBefore = KeepingLifeCycle::kept;

  a->Remove(kept);
  EXPECT_EQ(KeepingLifeCycle::kept, keptBefore + 1);
  EXPECT_TRUE(IsAlive(kept));
  EXPECT_EQ(kept->GetFather(), a);
  EXPECT_THAT(FeatureNames(a->GetListOfObjects(kParts)), ElementsAre("first", "kept", "last"));

  // What the life cycle lets go of goes as before.
  a->Remove(first);
  EXPECT_FALSE(IsAlive(first));
  EXPECT_THAT(FeatureNames(a->GetListOfObjects(kParts)), ElementsAre("kept", "last"));

  // An owner that goes takes nothing back.
  RemoveFeature(a);
  EXPECT_FALSE(IsAlive(a));
  EXPECT_FALSE(IsAlive(last));
  EXPECT_TRUE(IsAlive(kept));
  EXPECT_FALSE(kept->GetFather());
}

}  // namespace
}  // namespace zenthra::test
