// An entry may not show an activity under itself, and what walks the tree ends where one does.

#include "flows/ZEMQPFPrivateLinkServices.h"
#include "foundation/ActivityTree.h"
#include "foundation/ProcessWalks.h"
#include "foundation/ZEMPrivateProcessUtilities.h"
#include "platform/process_interfaces/ZEMIQPFExecution.h"
#include "platform/process_interfaces/ZEMIQPFExecutionMgt.h"
#include "simulation/DynamicActivities.h"
#include "tests/support/Plan.h"

namespace zenthra::test {
namespace {

using Private = ZEMQPFPrivateLinkServices;

class ShownCycles : public Plan {
 protected:
  ZEMSpecObject_var NewEntry() const {
    ZEMISpecObject_var entry;
    ZEMPrivateProcessUtilities::InstanciatePmd(entry, ContainerOf(root), {}, "FilteredChild");
    return entry;
  }

  /// What the services would refuse, as a damaged file may hold it.
  void ShowBelow(ObjectRef shown, ObjectRef holder) const {
    const ZEMSpecObject_var entry = NewEntry();
    FeatureOf(holder).Append(Keys::GetKeyPhysicalActivitySons, entry);
    entry->SetSpecObject(kRelatedTo, shown);
  }

  const ZEMIQPFActivity_var x = Add("X"), x1 = Add("X1", x), y = Add("Y");
};

TEST_F(ShownCycles, AnEntryThatWouldShowAnActivityUnderItselfIsRefusedEitherWay) {
  struct Case {
    const char* name;
    ZEMIQPFActivity_var holder, shown;
    bool isRefused;
  };
  const Case cases[] = {
      {"a father under its child", x1, x, true},
      {"an activity under itself", x, x, true},
      {"the root under a descendant", x1, root, true},
      {"a child under a second father", y, x1, false},
  };
  for (const auto& [name, holder, shown, isRefused] : cases) {
    SCOPED_TRACE(name);
    const std::vector<std::string> before = Children(holder);
    const HRESULT expected = isRefused ? E_FAIL : S_OK;

    // Named first, then placed; as the reparenting does it, placed first.
    const ZEMSpecObject_var named = NewEntry();
    EXPECT_EQ(Private::SetRelatedTo(named, shown), S_OK);
    EXPECT_EQ(Private::AddToSons(named, holder), expected);
    EXPECT_EQ(named->Father() != nullptr, !isRefused);

    const ZEMSpecObject_var placed = NewEntry();
    ASSERT_EQ(Private::AddToSons(placed, holder), S_OK);
    EXPECT_EQ(Private::SetRelatedTo(placed, shown), expected);
    EXPECT_EQ(placed->GetSpecObject(kRelatedTo) != nullptr, !isRefused);

    if (isRefused) {
      EXPECT_EQ(Children(holder), before);
    }
    // An entry takes along what it alone shows.
    for (const ZEMSpecObject_var& entry : {named, placed}) {
      entry->Unset(kRelatedTo);
      RemoveObject(entry);
    }
  }
}

TEST_F(ShownCycles, EveryWalkOverTheTreeEndsOnACycle) {
  const auto walk = [this](ObjectRef start) {
    const ObjectList below = Take(GetAllDescendance(Tree(root).get(), u"Activity"));
    EXPECT_EQ(Private::RebuildProductFlows(As<ZEMIQPFActivityRoot>(root)), S_OK);
    const CFDirection forward = CFForward;
    Take(GetAllActivitiesAlongControlFlow(As<ZEMIQPFAbstractActivity>(start), nullptr, &forward,
                                          u""));
    ZEMIQPFExecution_var execution;
    EXPECT_EQ(ZEMIQPFExecutionMgt_var(root)->CreateExecution(u"run", Out(execution), true, nullptr),
              S_OK);
    EXPECT_FALSE(Take(GetDynamicActivities(As<ZEMIQPFAbstractActivity>(start), u"run")).empty());
    ZEMIQPFActivity_var(Tree(start)->CreateChild(kPhysical))->SetLabel("New");
    return below;
  };
  // A father shown under its child, and the root shown under itself, as files have held them.
  ShowBelow(x, x1);
  EXPECT_THAT(Labels(walk(x1)), ElementsAre("Start", "X", "Stop", "Y", "X1"));
  ShowBelow(root, root);
  EXPECT_THAT(Labels(walk(root)), ElementsAre("Start", "X", "Stop", "Y", "X1", "New"));
}

}  // namespace
}  // namespace zenthra::test
