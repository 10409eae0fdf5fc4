/*
 * Builds small trees and flows and compares the order in which the walks return their activities.
 * Tree walks go down from a father through its children, while flow walks follow links forward or
 * backward from a start, or cover what lies under a parent. Other tests hand in lists that the
 * walk updates, or use constraints that forbid a link until they are removed. The expected lists
 * give labels in order, so a change of order fails just as a missing activity does.
 */
#include "foundation/ActivityTree.h"
#include "foundation/ProcessWalks.h"
#include "foundation/ZEMPcsOrgProcessServices.h"
#include "foundation/ZEMQPFErrors.h"
#include "foundation/interfaces/ZEMIPcsAbstractActivity.h"
#include "platform/process_interfaces/ZEMIQPFProcessConstraintsMgt.h"
#include "platform/process_interfaces/ZEMQPFProcessConstraintType.h"
#include "platform/runtime/Walk.h"
#include "tests/support/Plan.h"

namespace zenthra::test {
namespace {

using WalksTest = Plan;

// An empty handle becomes a null start or parent. The type given here keeps the "Start" and "Stop"
// activities out of the result.
ObjectList Along(const ZEMIQPFActivity_var& start, const ZEMIQPFActivity_var& parent,
                 CFDirection direction) {
  return Take(
      GetActivitiesAlongControlFlow(start.get(), parent.get(), &direction, u"PhysicalActivity"));
}

TEST_F(WalksTest, TheTreeIsWalkedChildrenFirst) {
  const auto a = Add("A"), b = Add("B");
  const auto a1 = Add("A1", a), a11 = Add("A11", a1);
  Add("B1", b);
  Link(a, b);
  // All children of a father come first, then what lies below each child in turn: A and B, then A1
  // with its A11, and B1 last. A walk level by level would put B1 before A11.
  EXPECT_THAT(Labels(Take(GetAllDescendance(Tree(root).get(), u"PhysicalActivity"))),
              ElementsAre("A", "B", "A1", "A11", "B1"));
  EXPECT_THAT(Take(GetAllDescendance(Tree(root).get(), u"NoSuchType")), ElementsAre());
  const CFDirection forward = CFForward;
  // The walk starts at A1, climbs to its father A, follows the link to B, goes down into B1 and
  // ends with the root.
  EXPECT_THAT(Labels(Take(GetAllActivitiesAlongControlFlow(a1.get(), nullptr, &forward, u""))),
              ElementsAre("A1", "A", "B", "B1", "R"));

  ObjectList top;
  GetTopLevelPhysicalActivities(ZEMIPcsAbstractActivity_var(a11).get(), &top);
  EXPECT_THAT(Labels(top), ElementsAre("R"));
  // Both answers are success codes, so callers must compare with S_OK; a test for success would
  // take S_FALSE for a yes.
  EXPECT_EQ(ZEMPcsOrgProcessServices::IsATopLevelPhysicalActivity(root), S_OK);
  EXPECT_EQ(ZEMPcsOrgProcessServices::IsATopLevelPhysicalActivity(a), S_FALSE);
}

TEST_F(WalksTest, FlowsAreWalkedDepthFirstAndCyclesEnd) {
  // Made in reverse, so that the expected orders cannot come from the order of creation.
  const auto d = Add("D"), c = Add("C"), b = Add("B"), a = Add("A");
  for (const auto& [from, to] : {std::pair(a, b), {a, c}, {b, d}, {c, d}}) Link(from, to);
  // A branches to B and C, which meet again in D. Depth first, D is reached through B and is not
  // listed again after C.
  EXPECT_THAT(Labels(Along(a, {}, CFForward)), ElementsAre("A", "B", "D", "C"));
  EXPECT_THAT(Labels(Along(d, {}, CFBackward)), ElementsAre("D", "B", "A", "C"));
  // Without a start, the parent's activities come in the order of the forward walk from A, even
  // when asked for backward.
  EXPECT_THAT(Labels(Along({}, root, CFBackward)), ElementsAre("A", "B", "D", "C"));
  EXPECT_THAT(Along({}, {}, CFForward), ElementsAre());

  // The link back from D leaves no activity without a predecessor, so nothing marks a beginning;
  // the test asks that each comes once and leaves the order open.
  Link(d, a);
  EXPECT_THAT(Labels(Along({}, root, CFForward)),
              testing::UnorderedElementsAre("A", "B", "C", "D"));
}

TEST_F(WalksTest, TheCallersListsAreFilledAndHeededAndEntriesFoundByActivity) {
  const auto a = Add("A"), b = Add("B"), c = Add("C"), d = Add("D");
  for (const auto& [from, to] : {std::pair(a, b), {b, c}, {c, d}}) Link(from, to);
  // C counts as visited already, so the walk from A stops in front of it and does not reach D.
  // What it passes moves from the remaining to the visited list.
  ObjectList found, visited{c}, remaining{a, b, d};
  const CFDirection forward = CFForward;
  EXPECT_EQ(GetOneAfterOneActivityAlongControlFlow(Flows(a), &forward, found, visited, remaining,
                                                   "PhysicalActivity"),
            S_OK);
  EXPECT_THAT(Labels(found), ElementsAre("A", "B"));
  EXPECT_THAT(Labels(visited), ElementsAre("C", "A", "B"));
  EXPECT_THAT(Labels(remaining), ElementsAre("D"));

  EXPECT_THAT(Labels(Take(GetAllDescendanceByName(Tree(root).get(), u"Stop"))),
              ElementsAre("Stop"));
  EXPECT_THAT(Take(GetAllDescendanceByName(nullptr, u"")), ElementsAre());

  Tree(d)->AddChild(c);
  ZEMBaseUnknown_var entry;
  EXPECT_EQ(FilteredChildForActivity(d.get(), c.get(), nullptr, Out(entry)), S_OK);
  EXPECT_EQ(FatherOf(entry), d);
  EXPECT_EQ(FeatureOf(entry).GetSpecObject(kRelatedTo), c);
  // A does not show C, so the answer is S_FALSE and the entry from the call before is cleared.
  EXPECT_EQ(FilteredChildForActivity(a.get(), c.get(), nullptr, Out(entry)), S_FALSE);
  EXPECT_FALSE(entry);
  EXPECT_EQ(RestoreDynamicActivity({}), S_FALSE);
}

TEST_F(WalksTest, ALongChainComesBackWholeAndInOrder) {
  ObjectList backwards{Add("Last")};
  while (backwards.Size() < 100'000) {
    // Lists count from 1, so the index Size() is the activity added last. A walk with one call per
    // activity would nest 100,000 deep on this chain.
    backwards.Append(Flows(backwards[backwards.Size()])->CreatePreviousActivity(kPhysical));
  }
  EXPECT_TRUE(std::ranges::equal(Along({}, root, CFForward), Reversed(backwards)));
}

TEST_F(WalksTest, ConstraintsForbidLinksUntilTheyAreRemoved) {
  const auto a = Add("A"), b = Add("B"), c = Add("C");
  // B must come after A, and C after B, so the link from B to A is refused below, with both labels
  // as the error's parameters.
  ZEMIQPFProcessConstraintsMgt_var(b)->AddConstraint(a.get(), Precedence_Constraint);
  ZEMIQPFProcessConstraintsMgt_var(c)->AddConstraint(b.get(), Start_Constraint);
  const auto waitingFor = [](const ZEMIQPFActivity_var& activity) {
    ObjectList waiting;
    GetMustSucceedActList(activity, &waiting);
    return Labels(waiting);
  };
  EXPECT_THAT(waitingFor(a), ElementsAre("B"));
  EXPECT_THAT(waitingFor(b), ElementsAre("C"));

  const ZEMError_var error = ZEMGetLastError(Flows(b)->LinkTo(a));
  ASSERT_TRUE(error);
  EXPECT_EQ(ZEMUnicodeString(error->GetMsgId()), "CFERR_0001");
  EXPECT_THAT(error->GetNLSRequestParams(), ElementsAre("B", "A"));

  // Drops what has been announced so far, so that the next call reports the removal alone.
  Told();
  // Takes away constraints on both sides of B, its own on A and the one that C has on B, and
  // announces each with the pair 42, 3.
  RemovePrecedenceRelations(b);
  EXPECT_THAT(Told(), ElementsAre(42, 3, 42, 3));
  EXPECT_THAT(waitingFor(a), ElementsAre());
  EXPECT_THAT(waitingFor(b), ElementsAre());
  Link(b, a);
}

}  // namespace
}  // namespace zenthra::test
