/*
 * Checks the times an execution computes and keeps up to date while its plan is edited. A test
 * builds a plan, executes it, edits the plan and then compares beginnings and durations with
 * worked values or with an execution made afresh. Many tests share activities between processes,
 * where the question is which execution mirrors an activity, hears of its edits and lets go of it
 * again. Others reload the document, let listeners interfere during the building, or edit through
 * the mirrors. At the end random edits are checked against a separate longest-path computation.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "ccp/ZEMQPFReparentService.h"
#include "flows/ZEMQPFLinkServices.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/interfaces/ZEMIQPFActivityRootFactory.h"
#include "platform/clipboard/ZEMCCP_Actor.h"
#include "platform/knowledge/ZEMIKvoParmFactory.h"
#include "platform/process_interfaces/ZEMIPcsChildMgt.h"
#include "platform/process_interfaces/ZEMIQPFControlFlow.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"
#include "platform/process_interfaces/ZEMIQPFPrivateChildMgt.h"
#include "platform/process_interfaces/ZEMIQPFProcessConstraintsMgt.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "platform/process_interfaces/ZEMIQPFResourceManagement.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/ZEMError.h"
#include "simulation/DynamicActivities.h"
#include "tests/abuse/Soundness.h"
#include "tests/support/Products.h"
#include "tests/support/Schedule.h"

namespace zenthra::test {

/// While `isOn` is set, an application shows no children under a dynamic activity.
class HiddenChildren : public ZEMIQPFPrivateChildMgt {
  ZEM_COMPONENT(HiddenChildren);

 public:
  // One flag for the whole program. The test that sets it does so for a scope, so later tests find
  // the children shown again.
  static inline bool isOn = false;
  static bool IsWanted(ObjectRef) { return isOn; }

  ObjectList* GetPrivateChildren(const ZEMUnicodeString&) override { return HandOut(ObjectList()); }
};

ZEM_IMPLEMENT(HiddenChildren, DirectExtension, ZEMIQPFPrivateChildMgt, "DynamicActivity");
ZEM_BOA(ZEMIQPFPrivateChildMgt, HiddenChildren);
// The condition is asked through IsWanted, so the empty list takes effect while the flag is set
// and not otherwise.
ZEM_CONDITION("DynamicActivity", ZEMIQPFPrivateChildMgt, HiddenChildren::IsWanted);

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAre;

// Gives the tests further processes, a small plan with known times and a comparison with a fresh
// execution. The members a to d are filled by the tests that use them.
class Times : public Schedule {
 protected:
  /// A new process of the document, beside the first.
  Node NewProcess() {
    return ZEMIQPFProcessContainer_var(document->GetRootContainer())->CreateProcess("");
  }

  void AddDiamond() {
    // A ends at 3, B at 7 and C at 9, so D begins at 9 and the plan ends at 11. The path through C
    // decides; the one through B has 2 to spare.
    a = Add("A", 3), b = Add("B", 4), c = Add("C", 6), d = Add("D", 2);
    Chain({a, b, d});
    Chain({a, c, d});
  }

  /// The execution agrees with one that is made now.
  void ExpectFreshTimes() {
    // The fresh execution has its own identifier, or the one under test would be handed out again.
    // It is removed at the end so that it does not follow later edits or add mirrors to them.
    ZEMIQPFExecution_var fresh;
    ZEMIQPFExecutionMgt_var(root)->CreateExecution(u"fresh", Out(fresh), true, nullptr);
    const auto times = [](const ZEMIContainer_var& execution) {
      std::map<std::string, std::pair<double, double>> byLabel;
      for (const ZEMIQPFDynamicActivity_var dynamic :
           execution->ListMembers(ZEMIQPFDynamicActivity::MetaObject())) {
        // Keyed by label: two activities with the same label would overwrite each other, so plans
        // compared this way need distinct labels.
        byLabel[dynamic->GetStaticActivity()->GetLabel().str()] = {dynamic->GetBeginningValue(),
                                                                   dynamic->GetCycleTimeValue()};
      }
      return byLabel;
    };
    EXPECT_EQ(times(execution), times(fresh));
    ZEMIQPFExecutionMgt_var(root)->RemoveExecution(fresh.get());
  }

  /// An organisational process in the root's container, with a process of its own below.
  ZEMIQPFChildManagement_var OrganisationBeside() {
    const Node organisation =
        ZEMIQPFProcessContainer_var(document->GetRootContainer())->CreateProcess("OrgProcess");
    ZEMIQPFChildManagement_var(organisation)->CreateChild("PhysicalActivity");
    // Copying and pasting yields an organisation in the root's container. The activity "Target"
    // that served as the place to paste stays behind in the root's process, so a test that calls
    // this has it in its plan.
    ZEMCCP_Actor::Copy({organisation});
    // Refused as a child, the copy stays where it is pasted.
    const ZEMIQPFChildManagement_var copy = ZEMCCP_Actor::Paste({Add("Target")})[1];
    // The clipboard outlasts this call and has to be emptied here.
    ZEMCCP_Actor::Clear();
    return copy;
  }

  ZEMIQPFActivity_var a, b, c, d;
};

TEST_F(Times, AJoinWaitsForItsLatestPredecessorThroughEveryEdit) {
  AddDiamond();
  Execute();
  EXPECT_THAT((std::vector{Beginning(a), Beginning(b), Beginning(c), Beginning(d)}),
              ElementsAre(0, 3, 3, 9));
  EXPECT_EQ(CycleTime(root), 11);
  const auto joinAndTotal = [&] { return std::vector{Beginning(d), CycleTime(root)}; };
  b->SetSpecifiedCycleTime(10);
  // With B at 10, D begins at 3 + 10 = 13 and ends at 15.
  EXPECT_THAT(joinAndTotal(), ElementsAre(13, 15));
  d->SetSpecifiedBeginning(1);
  // A specified beginning is added to the wait and does not replace it: 13 + 1 = 14.
  EXPECT_THAT(joinAndTotal(), ElementsAre(14, 16));
  ZEMIQPFFlowMgt_var(b)->RemoveControlFlowsWith(d);
  // D now waits for C alone: 9 + 1 = 10, ending at 12. The root still takes 13, since B ends then
  // although nothing follows it.
  EXPECT_THAT(joinAndTotal(), ElementsAre(10, 13));
}

TEST_F(Times, AFatherTakesAsLongAsItsChildren) {
  const auto p = Add("P", 7), q = Add("Q", 2);
  Chain({p, q});
  Execute();
  EXPECT_EQ(CycleTime(root), 9);
  const auto x = Add("X", 4, p);
  // Once P has a child, its own 7 no longer counts: it takes the 4 of X, and Q moves up to 4.
  EXPECT_EQ(Beginning(q), 4);
  const ZEMIQPFActivity_var y = ZEMIQPFFlowMgt_var(x)->CreateNextActivity("PhysicalActivity");
  y->SetSpecifiedCycleTime(6);
  // Y follows X inside P, so P takes 4 + 6 = 10 and the root 10 + 2 = 12.
  EXPECT_THAT((std::vector{Beginning(y), CycleTime(p), CycleTime(root)}), ElementsAre(4, 10, 12));
  Told();
  RemoveObject(y);
  EXPECT_THAT(Told(), Contains("10 P'"));
  EXPECT_THAT((std::vector{CycleTime(p), CycleTime(root)}), ElementsAre(4, 6));
  ZEMIQPFChildManagement_var(p)->RemoveAllChildren();
  // Without children P falls back to its specified 7, which was kept all along: 7 + 2 = 9.
  EXPECT_EQ(CycleTime(root), 9);
}

TEST_F(Times, AMovedSubtreeTakesItsTimeToItsNewFather) {
  const auto p = Add("P"), q = Add("Q"), moved = Add("Moved", 1, p), inner = Add("Inner", 6, moved);
  Add("Staying", 2, p);
  Chain({p, q});
  Execute();
  ASSERT_EQ(ZEMQPFReparentService::ReparentActivity(moved, q), S_OK);
  EXPECT_EQ(Dynamics(moved).Size(), 1);
  EXPECT_EQ(Dynamics(inner).Size(), 1);
  // P keeps "Staying" and takes 2. Q begins at 2 and now takes the 6 of "Inner", so the root ends
  // at 8. One mirror each shows that the move neither doubled nor lost any.
  EXPECT_THAT((std::vector{CycleTime(p), Beginning(inner), CycleTime(root)}), ElementsAre(2, 2, 8));
}

TEST_F(Times, TheExecutionsOfTwoProcessesOfOneContainerFollowAMoveBetweenThem) {
  const auto p = Add("P", 1), moved = Add("Moved", 1, p), inner = Add("Inner", 6, moved);
  Add("Staying", 2, p);
  // A second root in the same container, not a process of another one, so both executions keep
  // their mirrors side by side there.
  const Node other =
      ZEMIQPFActivityRootFactory_var(ContainerOf(root))->CreateActivityRoot({}, nullptr);
  const auto t = Add("T", 1, other);
  Add("Kept", 3, t);
  Execute();
  ZEMIQPFExecution_var otherRun;
  ASSERT_EQ(ZEMIQPFExecutionMgt_var(other)->CreateExecution(u"run", Out(otherRun), true, nullptr),
            S_OK);
  const auto mirrors = [](const ZEMIQPFExecution_var& run, const Node& node) {
    return Take(ZEMIDynamicActivityMgt_var(run)->GetDynamicActivities(node.get()));
  };
  const auto cycleTime = [&](const ZEMIQPFExecution_var& run, const Node& node) {
    return ZEMIQPFDynamicActivity_var(mirrors(run, node)[1])->GetCycleTimeValue();
  };
  // Each row gives the new father, the number of mirrors in either execution, and the times of P
  // and T after the move. Under T, "Inner" outlasts "Kept", 6 against 3, and P is left with 2;
  // moved back, P takes 6 and T is left with 3.
  const struct {
    ZEMIQPFActivity_var parent;
    int inRun, inOtherRun;
    double p, t;
  } moves[] = {{t, 0, 1, 2, 6}, {p, 1, 0, 6, 3}};
  for (const auto& move : moves) {
    ASSERT_EQ(ZEMQPFReparentService::ReparentActivity(moved, move.parent), S_OK);
    for (const Node& node : {Node(moved), Node(inner)}) {
      EXPECT_EQ(mirrors(execution, node).Size(), move.inRun);
      EXPECT_EQ(mirrors(otherRun, node).Size(), move.inOtherRun);
    }
    EXPECT_THAT((std::vector{cycleTime(execution, p), cycleTime(execution, root),
                             cycleTime(otherRun, t), cycleTime(otherRun, other)}),
                ElementsAre(move.p, move.p, move.t, move.t));
  }
}

TEST_F(Times, OneOfTwoParallelFlowsKeepsThePredecessor) {
  a = Add("A", 3), b = Add("B");
  Chain({a, b});
  Chain({a, b});
  Execute();
  const auto removeAFlow = [&] {
    // Deletes the first flow the root holds. Two equal flows join A and B, so after the first
    // deletion B must still wait until 3, and after the second no longer.
    RemoveObject(FeatureOf(root).GetSpecObject(Keys::GetKeyPhysicalActivityCFSons, 1));
  };
  removeAFlow();
  EXPECT_EQ(Beginning(b), 3);
  removeAFlow();
  EXPECT_EQ(Beginning(b), 0);
}

TEST_F(Times, RemovingAConnectorTakesItsFlowOutOfTheTimes) {
  AddDiamond();
  Execute();
  // Taking away the connector at the end of C takes its flow along, so D waits for B alone: 3 + 4
  // = 7.
  ZEMIQPFFlowMgt_var(c)->RemoveControlIO(ZEMIQPFFlowMgt_var(c)->GetControlOutputs()[1]);
  EXPECT_EQ(Beginning(d), 7);
  // The same from the other end: without its input connector B has no predecessor and begins at 0.
  ZEMIQPFFlowMgt_var(b)->RemoveControlIO(ZEMIQPFFlowMgt_var(b)->GetControlInputs()[1]);
  EXPECT_EQ(Beginning(b), 0);
}

TEST_F(Times, TheProductNodesThatComeWithAFirstChildAreMirrored) {
  a = Add("A");
  ZEMIQPFFlowMgt_var(a)->CreateProductInput({});
  ZEMIQPFFlowMgt_var(a)->CreateProductOutput({});
  Execute();
  // The execution already follows when A gets its first child. That brings along nodes for A's
  // product input and output, hence three children, each of which needs a mirror.
  Add("X", 2, a);
  const ObjectList children = Take(ZEMIQPFChildManagement_var(a)->GetChildren({}));
  ASSERT_EQ(children.Size(), 3);
  for (const Node child : children) EXPECT_EQ(Dynamics(child).Size(), 1) << child->GetType();
}

TEST_F(Times, AnActivityThatGainsASecondFatherLengthensNeither) {
  a = Add("A", 1), b = Add("B", 2);
  const auto shared = Add("S", 9, a);
  Execute();
  ASSERT_TRUE(ZEMIQPFChildManagement_var(b)->AddChild(shared));
  // With two fathers the 9 of S counts for neither. A falls back to its own 1, B keeps its 2.
  EXPECT_THAT((std::vector{CycleTime(a), CycleTime(b)}), ElementsAre(1, 2));
  ZEMIQPFChildManagement_var(a)->RemoveAllChildren();
  // When A lets go, S still lies under B, so its mirror must stay and must not be made twice.
  EXPECT_EQ(Dynamics(shared).Size(), 1);
}

TEST_F(Times, AnActivityThatAnotherProcessTakesInCountsForNeitherWhileItIsShared) {
  a = Add("A", 1);
  const auto shared = Add("S", 9, a);
  const Node other = NewProcess();
  const auto taker = Add("T", 2, other);
  Execute();
  // Shared between processes, S counts for A no more than if it had two fathers in one process.
  // Once the taker is gone, A is the one father again and takes 9.
  ASSERT_TRUE(ZEMIQPFChildManagement_var(taker)->AddChild(shared));
  EXPECT_EQ(CycleTime(a), 1);
  RemoveObject(taker);
  EXPECT_EQ(CycleTime(a), 9);
}

TEST_F(Times, AFreshExecutionMirrorsAnActivityOnceHoweverManyFathersShowIt) {
  a = Add("A", 5), b = Add("B", 1);
  const auto below = Add("Below", 1, a);
  const auto shared = Add("S", 9, b), inner = Add("Inner", 2, shared);
  Add("Innermost", 1, inner);
  // A shows "Below" and S. S has two fathers and does not count, so A takes the 1 of "Below" and
  // neither its own 5 nor 9. S and "Inner" take the 1 of "Innermost".
  ASSERT_TRUE(ZEMIQPFChildManagement_var(a)->AddChild(shared));
  const Node other = NewProcess();
  ASSERT_TRUE(ZEMIQPFChildManagement_var(root)->AddChild(Add("Foreign", 4, other)));
  Execute();
  // The walk meets "Inner" below both fathers of S; it may be mirrored on the first visit only.
  EXPECT_EQ(Dynamics(inner).Size(), 1);
  EXPECT_EQ(Dynamics(below).Size(), 1);
  EXPECT_THAT((std::vector{CycleTime(a), CycleTime(shared), CycleTime(inner)}),
              ElementsAre(1, 1, 1));
}

TEST_F(Times, AnActivityMirroredInItsOwnProcessIsNotMirroredThereAgainForAnother) {
  a = Add("A", 1), b = Add("B", 1);
  const auto shared = Add("S", 9, a);
  const Node other = NewProcess();
  ASSERT_TRUE(ZEMIQPFChildManagement_var(other)->AddChild(shared));
  ASSERT_TRUE(ZEMIQPFChildManagement_var(b)->AddChild(shared));
  Execute();
  ZEMIQPFExecution_var otherExecution;
  // Both executions bear the same identifier. The one of the other process shows S too, but finds
  // it mirrored in the root's process, where a second mirror would double its times.
  ASSERT_EQ(
      ZEMIQPFExecutionMgt_var(other)->CreateExecution(u"run", Out(otherExecution), true, nullptr),
      S_OK);
  EXPECT_EQ(Dynamics(shared).Size(), 1);
}

TEST_F(Times, AnExecutionFollowsTheEditsBelowActivitiesThatAnotherProcessTookIn) {
  a = Add("A", 1);
  const auto early = Add("Early", 9, a), late = Add("Late", 8, a);
  const Node other = NewProcess();
  const ZEMIQPFChildManagement_var taker = Add("T", 2, other);
  // "Early" is taken in before the execution is made and "Late" while it follows; edits below both
  // must arrive.
  ASSERT_TRUE(taker->AddChild(early));
  Execute();
  ASSERT_TRUE(taker->AddChild(late));
  const auto inner = Add("Inner", 7, early), innermost = Add("Innermost", 3, inner);
  Add("Later", 6, late);
  Add("Elsewhere", 5, taker);
  EXPECT_EQ(Dynamics(innermost).Size(), 1);
  ExpectFreshTimes();
  inner->SetSpecifiedCycleTime(4);
  RemoveObject(innermost);
  ExpectFreshTimes();
  // "Innermost" is gone, so "Inner" takes its own 4, set while it still had a child, and "Early"
  // takes that over.
  EXPECT_EQ(CycleTime(early), 4);
  RemoveObject(inner);
  ExpectFreshTimes();
}

TEST_F(Times, AnExecutionMakesNoneInTheProcessThatTookInAnActivityItShows) {
  a = Add("A", 1);
  const auto shared = Add("S", 9, a);
  const Node showing = NewProcess(), taker = NewProcess();
  ASSERT_TRUE(ZEMIQPFChildManagement_var(showing)->AddChild(shared));
  ASSERT_TRUE(ZEMIQPFChildManagement_var(taker)->AddChild(shared));
  ZEMIQPFExecution_var run;
  ASSERT_EQ(ZEMIQPFExecutionMgt_var(showing)->CreateExecution(u"run", Out(run), true, nullptr),
            S_OK);
  // The execution belongs to the process that merely shows S. Mirroring it must not start an
  // execution in the one that took it in last.
  EXPECT_THAT(Take(ZEMIQPFExecutionMgt_var(taker)->GetExecutions()), ElementsAre());
}

TEST_F(Times, AStartCountsForItsOneFatherWhenTheProcessThatTookItInGoes) {
  a = Add("A", 1);
  a->SetSpecifiedBeginning(2);
  const Node start = Boundary("Start", a);
  const Node other = NewProcess();
  // The start becomes that of the other process as well, and goes with it.
  ASSERT_TRUE(ZEMIQPFChildManagement_var(other)->AddChild(start));
  ASSERT_TRUE(ZEMIQPFChildManagement_var(other)->AddChild(a));
  Execute();
  RemoveObject(other);
  // With the other process gone the "Start" has A as its one father again and begins with it, at
  // the specified 2.
  EXPECT_EQ(Beginning(start), 2);
}

TEST_F(Times, AStartThatAnOrganisationShowsCountsForItsFatherAgainWhenTheActivityShowingItGoes) {
  a = Add("A", 1);
  b = Add("B", 1, a);
  b->SetSpecifiedBeginning(2);
  const Node start = Boundary("Start", b);
  const Node organisation =
      ZEMIQPFProcessContainer_var(document->GetRootContainer())->CreateProcess("OrgProcess");
  const ZEMIQPFChildManagement_var showing = Add("Showing", 2, organisation);
  ASSERT_TRUE(showing->AddChild(start));
  ASSERT_TRUE(showing->AddChild(a));
  Execute();
  // The start is let go of first, while its father still lies in the organisation, which alone
  // hears of it; then A comes back to the process and brings it along.
  RemoveObject(showing);
  EXPECT_EQ(Beginning(start), 2);
  // The namespace has to be named: inside the fixture the plain name finds the member, which
  // compares one execution, while this function is given the whole document and an identifier.
  test::ExpectFreshTimes(document, u"run");
}

TEST_F(Times, AnExecutionFollowsAStopWhoseTakerGoesBackToItsOwnProcess) {
  const Node owner = NewProcess(), taker = NewProcess();
  const Node stop = Boundary("Stop", owner);
  const auto x = Add("X", 1, taker);
  Chain({x, Add("Next", 1, taker)});
  a = Add("A", 1);
  ASSERT_TRUE(ZEMIQPFChildManagement_var(a)->AddChild(stop));
  ASSERT_TRUE(ZEMIQPFChildManagement_var(x)->AddChild(stop));
  Execute();
  // The stop stands for the output of X. That goes first and takes the stop out of its process, so
  // that the stop has none when the entry under X goes.
  RemoveObject(taker);
  // The case rests on the stop being back in its own process. The asserts on the activity root in
  // these tests check such a state before the times are looked at.
  ASSERT_EQ(stop->GetActivityRoot(), owner);
  EXPECT_EQ(Take(GetDynamicActivities(stop.get(), u"run")).Size(), 1);
  test::ExpectFreshTimes(document, u"run");
}

TEST_F(Times, AnExecutionFollowsWhatAnEditOfItsOwnProcessTakesBack) {
  // Of N > M > K in another process, this one takes one in, with what is below it, and the other
  // process takes back one below that, or the father of that.
  const struct { const char *takenIn, *takenBack; } cases[] = {{"K", "M"}, {"N", "M"}};
  for (const auto& [takenIn, takenBack] : cases) {
    SCOPED_TRACE(std::string(takenIn) + " " + takenBack);
    const Node other = NewProcess();
    const auto n = Add("N", 1, other), m = Add("M", 2, n), k = Add("K", 6, m);
    const std::map<std::string, Node> byLabel{{"N", n}, {"M", m}, {"K", k}};
    Execute();
    ASSERT_TRUE(ZEMIQPFChildManagement_var(root)->AddChild(byLabel.at(takenIn)));
    ASSERT_TRUE(ZEMIQPFChildManagement_var(other)->AddChild(byLabel.at(takenBack)));
    ASSERT_EQ(k->GetActivityRoot(), other);
    const auto mirrors = [&](const char16_t* id) {
      return Take(GetDynamicActivities(k.get(), id));
    };
    ASSERT_EQ(mirrors(u"run").Size(), 1);
    // An edit after the exchange, which reaches the old execution only if it still follows K.
    k->SetSpecifiedCycleTime(7);
    ZEMIQPFExecution_var fresh;
    ASSERT_EQ(ZEMIQPFExecutionMgt_var(root)->CreateExecution(u"fresh", Out(fresh), true, nullptr),
              S_OK);
    const auto times = [&](const char16_t* id) {
      const ZEMIQPFDynamicActivity_var dynamic = mirrors(id)[1];
      return std::vector{dynamic->GetBeginningValue(), dynamic->GetEndValue()};
    };
    EXPECT_EQ(times(u"run"), times(u"fresh"));
    // Agreement with the fresh execution would not show that the change of K arrived, so the
    // duration is compared with 7 as well.
    EXPECT_EQ(times(u"run")[1] - times(u"run")[0], 7);
    // The mirrors may lie in either process, so the executions of both are removed before the next
    // case.
    for (const Node& owner : {root, other}) {
      for (const char16_t* id : {u"run", u"fresh"}) {
        ZEMIQPFExecutionMgt_var(owner)->RemoveExecutionById(id);
      }
    }
    RemoveObject(other);
  }
}

TEST_F(Times, AnExecutionFollowsWhatGoesBackToItsOwnProcessWithAFatherItNoLongerShows) {
  const Node other = NewProcess();
  const auto t = Add("T", 1, other), c = Add("C", 6, t);
  // T is taken in below A, and C is shown beside A as well.
  a = Add("A", 1);
  ASSERT_TRUE(ZEMIQPFChildManagement_var(a)->AddChild(t));
  ASSERT_TRUE(ZEMIQPFChildManagement_var(root)->AddChild(c));
  Execute();
  RemoveObject(a);
  ASSERT_EQ(c->GetActivityRoot(), other);
  ASSERT_EQ(Take(GetDynamicActivities(c.get(), u"run")).Size(), 1);
  c->SetSpecifiedCycleTime(7);
  const ZEMIQPFDynamicActivity_var dynamic = Take(GetDynamicActivities(c.get(), u"run"))[1];
  // C went back to its process along with T, but the root still shows it beside the removed A. The
  // old 6 would mean that the execution stopped listening to it.
  EXPECT_EQ(dynamic->GetCycleTimeValue(), 7);
}

TEST_F(Times, AnExecutionFollowsWhatTheProcessThatOwnsAnActivityItShowsPutsBelowIt) {
  const Node owner = NewProcess(), elsewhere = NewProcess();
  // H is shown here and owned by the other process, in whose container it does not lie.
  const auto h = Add("H", 1, elsewhere);
  Execute();
  ASSERT_TRUE(ZEMIQPFChildManagement_var(root)->AddChild(h));
  ASSERT_TRUE(ZEMIQPFChildManagement_var(owner)->AddChild(h));
  ASSERT_EQ(h->GetActivityRoot(), owner);
  // K is made in the owning process and then put below H, so the addition happens in a process
  // other than the one whose execution shows H.
  const auto k = Add("K", 6, owner);
  ASSERT_TRUE(ZEMIQPFChildManagement_var(h)->AddChild(k));
  const ObjectList mirrors = Take(GetDynamicActivities(k.get(), u"run"));
  ASSERT_EQ(mirrors.Size(), 1);
  EXPECT_EQ(ZEMIQPFDynamicActivity_var(mirrors[1])->GetCycleTimeValue(), 6);
}

TEST_F(Times, AnExecutionLetsGoOfWhatOnlyAnotherProcessShowsNow) {
  // S is shown below X and taken in by another process; K and L lie below S, L after K.
  const struct { bool isShownFirst; } cases[] = {{true}, {false}};
  for (const auto& [isShownFirst] : cases) {
    SCOPED_TRACE(isShownFirst ? "L shown here, then X goes" : "X goes, then L is taken back");
    const auto x = Add("X", 1), shared = Add("S", 1, x);
    const auto k = Add("K", 6, shared), l = Add("L", 1, shared);
    Chain({k, l});
    const Node other = NewProcess();
    ASSERT_TRUE(ZEMIQPFChildManagement_var(other)->AddChild(shared));
    Execute();
    // L shown directly under the root is what this process keeps of S. The two cases do this
    // before and after X goes and must end alike.
    const auto showHere = [&] { ASSERT_TRUE(ZEMIQPFChildManagement_var(root)->AddChild(l)); };
    if (isShownFirst) showHere();
    RemoveObject(x);
    if (!isShownFirst) showHere();
    ASSERT_EQ(l->GetActivityRoot(), root);
    EXPECT_THAT(Dynamics(k), ElementsAre());
    // K, with its 6, has no mirror left here, so L may not go on waiting for it and begins at 0.
    EXPECT_EQ(Beginning(l), 0);
    ExpectFreshTimes();
    ZEMIQPFExecutionMgt_var(root)->RemoveExecution(execution.get());
    // The other process and L go as well, so the second case starts from an empty plan.
    RemoveObject(other);
    RemoveObject(l);
  }
}

TEST_F(Times, AnExecutionFollowsAFlowThatAnotherProcessHoldsBetweenItsActivities) {
  const auto x = Add("X", 1), y = Add("Y", 1);
  a = Add("A", 1, x), b = Add("B", 2, x);
  Add("Inner", 5, a);
  // With a stop in A and a start in B the connectors stay when the flow goes, so that only the
  // process that holds the flow hears of it.
  Boundary("Stop", a);
  Boundary("Start", b);
  const Node other = NewProcess();
  ASSERT_TRUE(ZEMIQPFChildManagement_var(other)->AddChild(a));
  ASSERT_TRUE(ZEMIQPFChildManagement_var(other)->AddChild(b));
  RemoveObject(x);
  ASSERT_EQ(ZEMQPFLinkServices::Link(ZEMIQPFFlowMgt_var(a), ZEMIQPFFlowMgt_var(b)), S_OK);
  // Shown here as well, both belong to this process again; the other still holds the flow.
  ASSERT_TRUE(ZEMIQPFChildManagement_var(y)->AddChild(a));
  ASSERT_TRUE(ZEMIQPFChildManagement_var(y)->AddChild(b));
  ASSERT_EQ(b->GetActivityRoot(), root);
  Execute();
  ASSERT_EQ(Beginning(b), 5);
  ZEMIQPFFlowMgt_var(a)->RemoveControlFlowsWith(ZEMIQPFFlowMgt_var(b));
  // B had waited for the 5 of "Inner" in A. Once the flow is gone it has to begin at 0, although
  // this process does not hold the flow.
  EXPECT_EQ(Beginning(b), 0);
  ExpectFreshTimes();
}

TEST_F(Times, AnExecutionMirrorsNoProductNodeOfAFatherThatOnlyAnotherProcessShows) {
  // T, with a feeder F, is of the other process alone.
  const auto x = Add("X", 1), t = Add("T", 7, x);
  const Node f = AddNode("Feeder", "F", t);
  const Node other = NewProcess();
  ASSERT_TRUE(ZEMIQPFChildManagement_var(other)->AddChild(t));
  RemoveObject(x);
  Execute();
  // G is shown here and below T.
  const Node g = AddNode("Feeder", "G", t);
  ASSERT_TRUE(ZEMIQPFChildManagement_var(root)->AddChild(g));
  // That T is the father of G is not enough to mirror T's other child: F is shown by the other
  // process alone.
  EXPECT_THAT(Dynamics(f), ElementsAre());
  ExpectFreshTimes();
}

TEST_F(Times, AnExecutionFollowsTheProcessThatOwnsWhatItShowsWhereTheMirrorLies) {
  // The stop, shown here alone, lies in the other process and belongs to it again.
  AddNode("Feeder", "F");
  const Node other = NewProcess();
  const Node stop = Boundary("Stop", other);
  ASSERT_TRUE(ZEMIQPFChildManagement_var(root)->AddChild(stop));
  ASSERT_TRUE(ZEMIQPFChildManagement_var(Add("X", 1, other))->AddChild(stop));
  ZEMIQPFChildManagement_var(root)->RemoveAllChildren();
  ASSERT_THAT(Take(ZEMIQPFChildManagement_var(root)->GetChildren({})), ElementsAre(stop));
  ASSERT_EQ(stop->GetActivityRoot(), other);
  Execute();
  // Shown again as the only child, it brings a feeder here, which only the other process hears of.
  ASSERT_TRUE(ZEMIQPFChildManagement_var(root)->AddChild(stop));
  // The feeder comes into being through the repeated AddChild. It is looked up by its type, and
  // the assert keeps the check below from running on an empty node.
  const Node feeder = Take(ZEMIQPFChildManagement_var(root)->GetChildren("Feeder")).FirstOrEmpty();
  ASSERT_TRUE(feeder);
  EXPECT_EQ(Dynamics(feeder).Size(), 1);
  ExpectFreshTimes();
}

TEST_F(Times, AnExecutionFollowsAnActivityThatGoesToAThirdProcessWithItsFather) {
  const Node second = NewProcess(), third = NewProcess();
  const auto shared = Add("S", 1), taker = Add("T", 1, second);
  ASSERT_TRUE(ZEMIQPFChildManagement_var(taker)->AddChild(shared));
  Execute();
  ASSERT_TRUE(ZEMIQPFChildManagement_var(third)->AddChild(taker));
  // S went to the third process below T without being named in that edit. It is still shown here,
  // so what is added to it needs one mirror.
  const auto inner = Add("Inner", 4, shared);
  EXPECT_EQ(Dynamics(inner).Size(), 1);
}

TEST_F(Times, AnExecutionMirrorsWhatItShowsOnceItsFatherGoesBackToItsOwnProcess) {
  // S lies below F in the other process, and is shown here below T. A third process has taken in T
  // and F, so that S has no process of its own container and no mirror.
  const Node other = NewProcess(), taker = NewProcess();
  const auto f = Add("F", 1, other), shared = Add("S", 2, f), g = Add("G", 1, other);
  const auto t = Add("T", 1);
  ASSERT_TRUE(ZEMIQPFChildManagement_var(taker)->AddChild(f));
  ASSERT_TRUE(ZEMIQPFChildManagement_var(taker)->AddChild(t));
  ASSERT_TRUE(ZEMIQPFChildManagement_var(t)->AddChild(shared));
  Execute();
  // No mirror exists at first, so the one found below must have come with F's return.
  ASSERT_THAT(Take(GetDynamicActivities(shared.get(), u"run")), ElementsAre());
  // Shown by G as well, F goes back to the other process, which only the taker hears of.
  ASSERT_TRUE(ZEMIQPFChildManagement_var(g)->AddChild(f));
  ASSERT_EQ(shared->GetActivityRoot(), other);
  const auto mirrors = [&] { return Take(GetDynamicActivities(shared.get(), u"run")); };
  ASSERT_EQ(mirrors().Size(), 1);
  shared->SetSpecifiedCycleTime(7);
  // The new mirror must also be followed: the 7 is set after it was made.
  EXPECT_EQ(ZEMIQPFDynamicActivity_var(mirrors()[1])->GetCycleTimeValue(), 7);
  test::ExpectFreshTimes(document, u"run");
}

TEST_F(Times, AnActivityMirroredBeforeWaitsForWhatAnotherProcessShownHereBringsBeforeIt) {
  // F, with K1 before K2, lies here and belongs to the other process; only K2 is shown here.
  const auto x = Add("X", 1), f = Add("F", 1, x), k1 = Add("K1", 5, f), k2 = Add("K2", 5, f);
  Chain({k1, k2});
  const Node other = NewProcess();
  ASSERT_TRUE(ZEMIQPFChildManagement_var(other)->AddChild(f));
  ASSERT_TRUE(ZEMIQPFChildManagement_var(root)->AddChild(k2));
  RemoveObject(x);
  Execute();
  ASSERT_THAT(Dynamics(k1), ElementsAre());
  // The other process, shown here, brings F and K1 along.
  ASSERT_TRUE(ZEMIQPFChildManagement_var(root)->AddChild(other));
  ASSERT_EQ(Dynamics(k1).Size(), 1);
  // K2 was mirrored first, without a predecessor. When K1 gets its mirror, the flow between them
  // has to be wired afterwards, so K2 begins at K1's end, 5.
  EXPECT_EQ(Beginning(k2), 5);
  test::ExpectFreshTimes(document, u"run");
}

TEST_F(Times, AnExecutionFollowsAnActivityThatGoesToAnotherProcessBelowAFatherMovedThere) {
  // The process below the pasted organisation serves as the new father.
  ZEMIQPFChildManagement_var line = Take(OrganisationBeside()->GetChildren({}))[1];
  const auto moved = Add("M", 1), shared = Add("S", 1, moved);
  // Shown under Q as well, S stays visible in this process when M, its other father, is moved away
  // with it.
  ASSERT_TRUE(ZEMIQPFChildManagement_var(Add("Q", 1))->AddChild(shared));
  Execute();
  ObjectList list{moved};
  ASSERT_EQ(ZEMQPFReparentService::ReparentActivityList(list, line), S_OK);
  ASSERT_EQ(FatherOf(shared), line);
  const auto inner = Add("Inner", 4, shared);
  EXPECT_EQ(Dynamics(inner).Size(), 1);
}

TEST_F(Times, AnExecutionFollowsWhatAFatherMovedUnderAnOrganisationTakesAlong) {
  ZEMIQPFChildManagement_var organisation = OrganisationBeside();
  const auto moved = Add("M", 1), shared = Add("S", 1, moved), below = Add("B", 1, shared);
  ASSERT_TRUE(ZEMIQPFChildManagement_var(Add("Q", 1))->AddChild(shared));
  Execute();
  // The father becomes a process of its own, and the move names no entry to the listeners.
  ObjectList list{moved};
  ASSERT_EQ(ZEMQPFReparentService::ReparentActivityList(list, organisation), S_OK);
  ASSERT_EQ(shared->GetActivityRoot(), organisation);
  // Both levels are tried, S itself and B below it, since the move takes along the whole subtree
  // and each activity in it must still be followed.
  for (const auto& father : {shared, below}) {
    const auto inner = Add("Inner", 4, father);
    ASSERT_EQ(Dynamics(inner).Size(), 1) << father->GetLabel().str();
    EXPECT_EQ(CycleTime(inner), 4);
  }
}

TEST_F(Times, ExecutionsFollowWhatARequestForAnOrganisationTakesFromTheirProcesses) {
  const ZEMIQPFChildManagement_var organisation = OrganisationBeside();
  const Node second = NewProcess(), third = NewProcess();
  // Below the activity that becomes a process, one is shown by the second process as well, and
  // another belongs to the third.
  const auto moved = Add("M", 1), shown = Add("S", 6, moved), owned = Add("O", 5, third);
  Add("Alone", 7, moved);
  ASSERT_TRUE(ZEMIQPFChildManagement_var(Add("X", 2, second))->AddChild(shown));
  ASSERT_TRUE(ZEMIQPFChildManagement_var(moved)->AddChild(owned));
  ASSERT_TRUE(ZEMIQPFChildManagement_var(third)->AddChild(owned));
  Execute();
  // Three processes are touched by the request, so each gets an execution with the same
  // identifier, and the comparison at the end takes in the whole document.
  for (const Node& other : {second, third}) {
    ZEMIQPFExecution_var run;
    ASSERT_EQ(ZEMIQPFExecutionMgt_var(other)->CreateExecution(u"run", Out(run), true, nullptr),
              S_OK);
  }
  ASSERT_EQ(ZEMQPFReparentService::ReparentActivityUnderOrgProcess(moved, organisation), S_OK);
  ASSERT_EQ(shown->GetActivityRoot(), organisation);
  test::ExpectFreshTimes(document, u"run");
}

TEST_F(Times, AnExecutionCatchesUpWithWhatItsProcessWentThroughUnderAnOrganisation) {
  const auto a = Add("A", 2), gone = Add("Gone", 5, a), b = Add("B", 3), d = Add("D", 1);
  Chain({a, b});
  Execute();
  const ZEMIQPFChildManagement_var organisation =
      ZEMIQPFProcessContainer_var(document->GetRootContainer())->CreateProcess("OrgProcess");
  ASSERT_TRUE(organisation->AddChild(root));
  // Meanwhile the edits of the process are told to the organisation alone. Without its only child,
  // A keeps the "Start" and the "Stop" that came with it, which take no time.
  RemoveObject(gone);
  ZEMIQPFFlowMgt_var(a)->RemoveControlFlowsWith(b);
  Chain({d, b});
  Add("Inner", 4, d);
  organisation->RemoveAllChildren();
  ASSERT_EQ(root->GetActivityRoot(), root);
  // A has lost "Gone" and takes 0. D takes the 4 of "Inner", B follows it at 4 with its 3, and the
  // root ends at 7. The old flow from A would put B at 0 and the removed child at 5.
  EXPECT_THAT((std::vector{CycleTime(a), Beginning(b), CycleTime(root)}), ElementsAre(0, 4, 7));
  test::ExpectFreshTimes(document, u"run");
}

TEST_F(Times, AnExecutionFollowsWhatATakenInActivityTakesAlongBackToItsOwnProcess) {
  const Node other = NewProcess();
  const ZEMIQPFChildManagement_var taken = Add("T", 1, other), taker = Add("P", 1);
  const auto shared = Add("S", 1);
  ASSERT_TRUE(taker->AddChild(taken));
  ASSERT_TRUE(taken->AddChild(shared));
  Execute();
  // With P gone, T returns to the other process and S goes with it. This process still shows S
  // directly, so its execution has to go on following it there.
  RemoveObject(taker);
  ASSERT_EQ(shared->GetActivityRoot(), other);
  const auto inner = Add("Inner", 4, shared);
  ASSERT_EQ(Dynamics(inner).Size(), 1);
  EXPECT_EQ(CycleTime(inner), 4);
}

TEST_F(Times, AnExecutionFollowsAnActivityWhoseOrganisationLetsGoOfItsProcess) {
  const Node organisation =
      ZEMIQPFProcessContainer_var(document->GetRootContainer())->CreateProcess("OrgProcess");
  const Node process = ZEMIQPFChildManagement_var(organisation)->CreateChild("PhysicalActivity");
  const auto shared = Add("S", 1), taker = Add("T", 1, process);
  ASSERT_TRUE(ZEMIQPFChildManagement_var(taker)->AddChild(shared));
  Execute();
  // The process becomes a root of its own while it holds S through T. S changes its root without
  // being edited itself.
  ZEMIQPFChildManagement_var(organisation)->RemoveAllChildren();
  const auto inner = Add("Inner", 4, shared);
  EXPECT_EQ(Dynamics(inner).Size(), 1);
}

TEST_F(Times, AnExecutionCatchesUpWithWhatItsProcessGainedWhileAnOrganisationHeldIt) {
  a = Add("A", 3), b = Add("B", 2);
  Execute();
  const Node organisation =
      ZEMIQPFProcessContainer_var(document->GetRootContainer())->CreateProcess("OrgProcess");
  ASSERT_TRUE(ZEMIQPFChildManagement_var(organisation)->AddChild(root));
  // Told() empties the record, so the check below sees what was reported while the organisation
  // held the process: nothing.
  Told();
  // Edits that the process's own listeners do not hear while it is held.
  c = Add("C", 4), d = Add("D", 5, c);
  Chain({a, b, c});
  ASSERT_THAT(Told(), ElementsAre());
  ZEMIQPFChildManagement_var(organisation)->RemoveAllChildren();
  EXPECT_THAT(Told(), Contains("27 root"));
  ASSERT_EQ(Dynamics(d).Size(), 1);
  // A takes 3, B follows until 5, and C takes the 5 of D instead of its own 4, so the root ends at
  // 10.
  EXPECT_THAT((std::vector{Beginning(b), Beginning(c), Beginning(d), CycleTime(root)}),
              ElementsAre(3, 5, 5, 10));
  ExpectFreshTimes();
}

TEST_F(Times, AFlowThatGoesWithTheFatherHoldingItLeavesTheTimes) {
  a = Add("A", 1);
  const auto shared = Add("S", 2, a);
  Add("Inner", 3, shared);
  // S follows itself, a loop held by A. When A goes, the flow goes with it, while S lives on under
  // the root and must begin at 0.
  ZEMQPFLinkServices::Link(ZEMIQPFFlowMgt_var(shared), ZEMIQPFFlowMgt_var(shared));
  ASSERT_TRUE(ZEMIQPFChildManagement_var(root)->AddChild(shared));
  Execute();
  RemoveObject(a);
  ASSERT_THAT(ZEMIQPFFlowMgt_var(shared)->GetNextActivities(""), ElementsAre());
  EXPECT_EQ(Beginning(shared), 0);
}

TEST_F(Times, ALoadedExecutionCatchesUpWhenItIsFound) {
  AddDiamond();
  Execute();
  Reload();
  // The reload replaces the objects, so activities are looked up again by label. E is linked
  // behind D before the execution is asked for, and so unseen by it.
  Chain({Find("D"), Add("E", 5)});
  const ZEMIQPFExecutionMgt_var owner = root;
  execution = Adopt(owner->FindExecution(u"run"));
  // Finding the execution is enough for it to catch up: E begins at the old end, 11, and ends at
  // 16. One mirror each shows that catching up adds what is missing and repeats nothing.
  EXPECT_EQ(Beginning(Find("E")), 11);
  EXPECT_EQ(CycleTime(root), 16);
  for (const char* label : {"root", "A", "E"}) EXPECT_EQ(Dynamics(Find(label)).Size(), 1);
  EXPECT_EQ(FeatureOf(Dynamic(Find("A"))).ListComponents().Size(), 5);

  // Removal by identifier fails the second time, as none is found. Removing the object itself
  // again succeeds, and null is an invalid argument.
  EXPECT_EQ(owner->RemoveExecutionById(u"run"), S_OK);
  EXPECT_TRUE(Take(owner->GetExecutions()).empty());
  EXPECT_EQ(owner->RemoveExecutionById(u"run"), E_FAIL);
  EXPECT_EQ(owner->RemoveExecution(execution.get()), S_OK);
  EXPECT_EQ(owner->RemoveExecution(nullptr), E_INVALIDARG);
  // The handle still keeps the removed execution, which must no longer follow: the new activity
  // leaves it without features.
  Add("F");
  EXPECT_EQ(ZEMIContainer_var(execution)->CountFeatures(), 0u);
}

TEST_F(Times, ALoadedExecutionMakesAgainTheExecutionThatHeldItsMirrorsInAnotherProcess) {
  a = Add("A", 1);
  Node other = NewProcess();
  other->SetLabel("Other");
  Node shown = Add("S", 7, other);
  // Its father is the last that shows it, of its own process, whose execution mirrors it.
  ASSERT_TRUE(ZEMIQPFChildManagement_var(a)->AddChild(shown));
  ASSERT_TRUE(ZEMIQPFChildManagement_var(Add("B", 3, other))->AddChild(shown));
  Execute();
  const auto mirrors = [&] { return Take(GetDynamicActivities(shown.get(), u"run")).Size(); };
  ASSERT_EQ(mirrors(), 1);
  // The mirror of S lay in the other process's execution and goes with it.
  ASSERT_EQ(ZEMIQPFExecutionMgt_var(other)->RemoveExecutionById(u"run"), S_OK);
  EXPECT_EQ(mirrors(), 0);
  Reload();
  // The old handles do not outlive the reload, and S lies outside the root's container, so all
  // containers are searched by label.
  for (const ZEMIContainer_var& process : document->GetRootContainer()->Containers()) {
    for (const Node& node : process->ListMembers<ZEMIQPFAbstractActivity>()) {
      if (node->GetLabel() == "Other") other = node;
      if (node->GetLabel() == "S") shown = node;
    }
  }
  Execute();
  EXPECT_EQ(mirrors(), 1);
  // Taking up this process's execution had to make one in the other process again to hold the
  // mirror of S.
  EXPECT_EQ(Take(ZEMIQPFExecutionMgt_var(other)->GetExecutions()).Size(), 1);
}

TEST_F(Times, AnExecutionTakenUpWhileAnotherMirrorsWhatItShowsWiresWhatItMakesThere) {
  // A, with C below it, is of the other process alone, which delivers beside it.
  const auto x = Add("X", 1);
  Add("Y", 1);
  a = Add("A", 5, x);
  Add("C", 2, a);
  Node other = NewProcess();
  other->SetLabel("Other");
  ASSERT_TRUE(ZEMIQPFChildManagement_var(other)->AddChild(a));
  RemoveObject(x);
  AddNode("Deliver", "D", other);
  Execute();
  ZEMIQPFExecution_var otherRun;
  ASSERT_EQ(ZEMIQPFExecutionMgt_var(other)->CreateExecution(u"run", Out(otherRun), true, nullptr),
            S_OK);
  Reload();
  Execute();
  // Shown here, A comes back to this process; mirroring it takes up the other's execution, which
  // mirrors C here first.
  ASSERT_TRUE(ZEMIQPFChildManagement_var(Find("Y"))->AddChild(Find("A")));
  ASSERT_EQ(Find("C")->GetActivityRoot(), root);
  ASSERT_EQ(Dynamics(Find("C")).Size(), 1);
  // Were the mirror of C made but left unwired, its duration would not be the specified 2.
  EXPECT_EQ(CycleTime(Find("C")), 2);
  ExpectFreshTimes();
}

TEST_F(Times, AnExecutionThatDoesNotFollowSurvivesADeletion) {
  AddDiamond();
  Execute();
  Reload();
  // After a reload nothing follows the plan until the execution is taken up, so the mirror of C
  // outlives C for a while.
  RemoveObject(Find("C"));
  ZEMIQPFActivity_var(Find("A"))->SetSpecifiedCycleTime(1);
  // Looking up mirrors in that state has to work, and it comes before Execute() for that reason.
  EXPECT_EQ(Take(GetDynamicActivities(root.get(), u"run")).Size(), 1);
  Execute();
  // A now takes 1, and C is gone: 1 + 4 + 2 = 7.
  EXPECT_EQ(CycleTime(root), 7);
}

TEST_F(Times, ChangesAreAnnouncedOnceTheyHaveSettled) {
  a = Add("A", 3), b = Add("B", 4);
  Chain({a, b});
  Execute();
  Told();
  a->SetSpecifiedCycleTime(5);
  Names told = Told();
  // The labels of mirrors end in an apostrophe; the entries of the planned activities are dropped.
  std::erase_if(told, [](const std::string& each) { return !each.ends_with("'"); });
  // Each entry comes once: a change that runs from A through B to the root is told when the final
  // values stand, not at every step between.
  EXPECT_THAT(told,
              UnorderedElementsAre("20 A'", "21 A'", "19 B'", "21 B'", "20 root'", "21 root'"));
  a->SetLabel("Drill");
  EXPECT_THAT(Told(), UnorderedElementsAre("1 Drill", "1 Drill'"));
  // The root no longer waits for B.
  RemoveObject(Dynamic(b));
  EXPECT_THAT(Told(), ElementsAre("8 B'", "20 root'", "21 root'"));
}

TEST_F(Times, AListenerMayLookTheExecutionUpWhileItIsBuilt) {
  AddDiamond();
  Listen(
      root, [this](const auto&) { Take(GetDynamicActivities(a.get(), u"run")); }, root);
  Execute();
  EXPECT_EQ(Dynamics(d).Size(), 1);
  EXPECT_EQ(CycleTime(root), 11);
}

TEST_F(Times, AFlowThatAListenerLinksWhileTheExecutionIsBuiltIsFollowed) {
  a = Add("A", 3), b = Add("B", 4);
  bool linked = false;
  // Times are first told once every activity has been wired.
  Listen(
      root,
      [&](const ZEMQPFActivityNotification& notification) {
        // The flag is set before the flow is made, because linking causes notifications itself and
        // would otherwise link again from within.
        if (notification.GetNotificationKind() == QPFEvent21 && !std::exchange(linked, true)) {
          Chain({a, b});
        }
      },
      root);
  Execute();
  // The flow came after the wiring, so B has to be wired anew to begin at A's end.
  EXPECT_EQ(Beginning(b), 3);
  EXPECT_EQ(CycleTime(root), 7);
}

TEST_F(Times, AFlowThatAListenerLinksWhileTheMirrorsAreAnnouncedIsFollowed) {
  a = Add("A", 3), b = Add("B", 4);
  Add("X", 2, a);
  bool linked = false;
  // A's father hears of X before any time is computed.
  Listen(
      root,
      [&](const ZEMQPFActivityNotification& notification) {
        // An earlier moment than in the test before: the mirrors are being announced and the times
        // are not yet there.
        if (notification.GetNotificationKind() == QPFDynamicActivityRestored &&
            !std::exchange(linked, true)) {
          Chain({a, b});
        }
      },
      root);
  Execute();
  ASSERT_TRUE(linked);
  // A takes the 2 of X, not its own 3, so B begins at 2 and ends at 6.
  EXPECT_EQ(Beginning(b), 2);
  EXPECT_EQ(CycleTime(root), 6);
}

TEST_F(Times, AnActivityThatAListenerAddsWhileTheExecutionIsBuiltIsMirrored) {
  a = Add("A", 3);
  Node added;
  bool adding = false;
  // Times are first told once every activity has been wired, and before the execution follows.
  Listen(
      root,
      [&](const ZEMQPFActivityNotification& notification) {
        if (notification.GetNotificationKind() == QPFEvent21 && !std::exchange(adding, true)) {
          // Adding is guarded by the flag as linking is above: the new activity may cause the same
          // notification. It runs beside A, so the root takes max(3, 5) = 5.
          added = Add("Late", 5);
        }
      },
      root);
  Execute();
  ASSERT_TRUE(added);
  EXPECT_EQ(Dynamics(added).Size(), 1);
  EXPECT_EQ(CycleTime(root), 5);
}

TEST_F(Times, EachMirrorIsAnnouncedOnceMoreWhenTheExecutionSubscribes) {
  a = Add("A", 3), b = Add("B", 4);
  Add("X", 2, a);
  Chain({a, b});
  Told();
  Execute();
  const Names told = Told();
  // The first run of entries that begin with "9 " is taken as the announcements; the first other
  // entry ends it.
  const auto firstTime =
      std::ranges::find_if_not(told, [](const auto& each) { return each.starts_with("9 "); });
  const Names announced(told.begin(), firstTime);
  EXPECT_THAT(announced, Contains("9 A'"));
  // The record has to be long enough for the run at its start and its repetition at the end not to
  // overlap. Otherwise a single run could match itself.
  ASSERT_GE(told.size(), 2 * announced.size());
  EXPECT_EQ(Names(told.end() - std::ssize(announced), told.end()), announced);
}

TEST_F(Times, AnOlderTimeIsMovedToItsNewAttribute) {
  a = Add("A");
  FeatureOf(a).SetSpecObject(Keys::GetKeyActivitySpecifiedCT,
                             ZEMIKvoParmFactory_var(ContainerOf(a))->CreateReal("CT", 8));
  Execute();
  EXPECT_EQ(CycleTime(root), 8);
  // The value 8 is taken over and the old attribute is emptied, so there is one place left that
  // holds the time.
  EXPECT_FALSE(FeatureOf(a).GetSpecObject(Keys::GetKeyActivitySpecifiedCT));
}

TEST_F(Times, LoopingFlowsEnd) {
  a = Add("A"), b = Add("B");
  Chain({a, b, a});
  Execute();
  a->SetSpecifiedCycleTime(2);
  // A loop has no right beginning to compare. What matters is that the computation ends and the
  // edited duration arrives.
  EXPECT_EQ(CycleTime(a), 2);
}

TEST_F(Times, AreRightAgainOnceALoopIsOpened) {
  Execute();
  a = Add("A", 5);
  const auto x = Add("X", 0, a);
  // A follows itself, so its times have no fixed answer while Y is added two levels below. Without
  // the flow they must come back to 0 and 5, with nothing left over from the loop.
  Chain({a, a});
  Add("Y", 5, x);
  ZEMIQPFFlowMgt_var(a)->RemoveControlFlowsWith(a);
  EXPECT_THAT((std::vector{Beginning(a), CycleTime(x), CycleTime(a)}), ElementsAre(0, 5, 5));
}

TEST_F(Times, AreRightAgainOnceALoopThroughAFatherIsOpened) {
  using Opening = std::function<void(const Node& father, const Node& child)>;
  const std::pair<const char*, Opening> openings[] = {
      {"unlinked",
       [](const Node& father, const Node& child) {
         ZEMIQPFFlowMgt_var(child)->RemoveControlFlowsWith(father);
       }},
      {"removed", [](const Node&, const Node& child) { RemoveObject(child); }},
      {"shown twice",
       [this](const Node&, const Node& child) {
         // Opens the loop without removing anything: with a second father the child no longer
         // counts for the first, so the father's times stop feeding back into its own beginning.
         ZEMIQPFChildManagement_var(root)->AddChild(child);
       }},
  };
  Execute();
  for (const auto& [name, open] : openings) {
    SCOPED_TRACE(name);
    const auto father = Add(std::string("F ") + name, 3), child = Add(std::string("C ") + name, 1);
    // The child leads to its father, which begins once the child has ended; the child begins
    // with its father. Each change goes once more round the loop.
    Chain({child, father});
    ASSERT_TRUE(ZEMIQPFChildManagement_var(father)->AddChild(child));
    const ObjectList entries = FeatureOf(child).GetCfgFather();
    // The child was made under the root. Its entry there is removed, which leaves the new father
    // as the one that shows it; with two there would be no loop.
    RemoveObject(*std::ranges::find(entries, root.GetImpl(), FatherOf));
    ASSERT_EQ(child->GetFatherActivity(), father);
    for (const double beginning : {1, 2}) father->SetSpecifiedBeginning(beginning);
    open(father, child);
    ExpectFreshTimes();
  }
}

TEST_F(Times, AreRightAgainOnceALoopThatNoActivityHoldsIsRemoved) {
  const Node organisation =
      ZEMIQPFProcessContainer_var(document->GetRootContainer())->CreateProcess("OrgProcess");
  a = Add("A", 5, organisation);
  // Which keeps the connector of the flow, whose removal would be heard.
  Boundary("Start", a);
  ASSERT_EQ(ZEMQPFLinkServices::Link(ZEMIQPFFlowMgt_var(a), ZEMIQPFFlowMgt_var(a)), S_OK);
  const ZEMBaseUnknown_var flow = ContainerOf(a)->ListMembers<ZEMIQPFControlFlow>().front();
  // The loop rests on a flow without a father, so no activity announces its removal.
  ASSERT_FALSE(FatherOf(flow));
  ZEMIQPFChildManagement_var(organisation)->RemoveAllChildren();
  // The execution is made for A after the organisation let go of it, so it belongs to A's own
  // process, not to the test's root.
  ASSERT_EQ(ZEMIQPFExecutionMgt_var(a)->CreateExecution(u"run", Out(execution), true, nullptr),
            S_OK);
  RemoveObject(flow);
  // A must stop following itself although nothing that holds the flow could tell of it.
  EXPECT_EQ(Beginning(a), 0);
}

TEST_F(Times, TheRemovalOfAFlowThatAnActivityHoldsIsToldOnce) {
  a = Add("A", 3), b = Add("B", 4);
  Chain({a, b});
  Execute();
  const auto flows = ContainerOf(a)->ListMembers<ZEMIQPFControlFlow>();
  ASSERT_EQ(flows.size(), 1);
  // The opposite of the test before: this flow has a holder, and two sources could report its
  // removal.
  ASSERT_TRUE(FatherOf(flows.front()));
  Told();
  RemoveObject(flows.front());
  // Its holder tells of it; the ends that go with it are told to their activities.
  EXPECT_EQ(std::ranges::count(Told(), "29 root"), 1);
  EXPECT_EQ(Beginning(b), 0);
}

TEST_F(Times, ADynamicActivityStandsInForItsActivity) {
  AddDiamond();
  Execute();
  const ZEMIQPFActivity_var dynamic = Dynamic(b);
  EXPECT_EQ(dynamic->GetFatherActivity(), Dynamic(root));
  EXPECT_EQ(dynamic->GetActivityRoot(), Dynamic(root));
  // A mirror answers for its activity, but not in every role: that of the root is no root, and
  // that of a "Start" is no physical activity.
  EXPECT_FALSE(Answers<ZEMIQPFActivityRoot>(dynamic));
  EXPECT_FALSE(Answers<ZEMIQPFActivity>(Dynamic(Boundary("Start"))));
  // The neighbours too are given as mirrors, so a caller can walk the plan without leaving the
  // execution.
  EXPECT_THAT(ZEMIQPFFlowMgt_var(dynamic)->GetNextActivities("any"), ElementsAre(Dynamic(d)));

  const ZEMIQPFActivity_var child =
      ZEMIQPFChildManagement_var(dynamic)->CreateChild("PhysicalActivity");
  child->SetSpecifiedCycleTime(20);
  // The child lengthens B from 4 to 20: 3 + 20 + 2 = 25. That puts the path through B ahead of the
  // one through C.
  EXPECT_EQ(CycleTime(root), 25);
  EXPECT_THAT(Take(ZEMIQPFChildManagement_var(dynamic)->GetChildren("PhysicalActivity")),
              ElementsAre(child));
  EXPECT_EQ(ZEMIQPFFlowMgt_var(Dynamic(b))->LinkTo(Dynamic(c)), S_OK);
  // Linked through the mirrors, C begins after B at 23 and ends at 29, and D ends at 31.
  EXPECT_EQ(CycleTime(root), 31);
  ZEMIQPFProcessConstraintsMgt_var(c)->AddConstraint(d.get(), Precedence_Constraint);
  EXPECT_EQ(ZEMGetLastError(ZEMIQPFFlowMgt_var(Dynamic(c))->LinkTo(Dynamic(d)))->GetMsgId(),
            "CFERR_0001");
  // The removal wants a mirror; the planned activity is refused.
  EXPECT_EQ(ZEMIDynamicActivityMgt_var(execution)->RemoveDynamicActivity(a.get()), E_INVALIDARG);
}

TEST_F(Times, ADynamicActivityAssignsToItsActivityAndHasNoAssignmentsOfItsOwn) {
  a = Add("A");
  const auto x = Add("X", 1, a);
  Execute();
  const ZEMIQPFProcessContainer_var process = document->GetRootContainer();
  for (const char* number : {"Part", "Robot"}) {
    const ZEMIProduct_var product = NewProduct(number);
    // Both products are saved first, so that each has a file when the process takes it in.
    ZEMDocumentServices::SaveAs(*FeatureOf(product).GetDocument(),
                                directory.Path(std::string(number) + ".ZEMProduct"));
    number == std::string("Part") ? process->AddProducts(product) : process->AddResources(product);
  }
  const ZEMIQPFItem_var part = Take(process->GetProducts())[1];
  const ZEMBaseUnknown_var robot = Take(process->GetResources())[1];
  const ZEMIQPFItemMgt_var items = Dynamic(a);
  const ZEMIQPFResourceManagement_var resources = Dynamic(a);
  constexpr auto kAny = ZEMIQPFItemMgt::AnyAssignment;
  constexpr auto kUses = ZEMIQPFResourceManagement::Process_Uses_Resource;

  // Nothing is assigned yet, and the result is 1 all the same, as it is further down when an item
  // really goes.
  EXPECT_EQ(items->RemoveItem(part, kAny), 1);
  // The item is given to the mirror of X and found at X itself. The mirror of A finds it too, as X
  // lies below A, and the holder it names is the planned X, not a mirror.
  ASSERT_TRUE(ZEMIQPFItemMgt_var(Dynamic(x))->AddItem(part));
  EXPECT_EQ(ZEMIQPFItemMgt_var(x)->GetNumberOfItems(kAny), 1);
  EXPECT_EQ(items->HasItemAssigned(part.get(), kAny), S_OK);
  ObjectList holders;
  items->SubActivitiesForItem(part.get(), &holders, kAny);
  EXPECT_THAT(holders, ElementsAre(x));
  EXPECT_TRUE(
      ZEMIQPFItemMgt_var(Dynamic(x))->GetActivitySpecification({}, {}, ZEMUnicodeString()).empty());
  EXPECT_EQ(ZEMIQPFItemMgt_var(Dynamic(x))->RemoveItem(part, kAny), 1);
  EXPECT_EQ(ZEMIQPFItemMgt_var(x)->GetNumberOfItems(kAny), 0);

  EXPECT_EQ(resources->AddResource(robot, kUses, true), S_OK);
  // Mirror and activity report the same single resource: the assignment is passed on and not
  // stored twice.
  EXPECT_EQ(resources->GetNumberOfResources(kUses), 1);
  EXPECT_EQ(ZEMIQPFResourceManagement_var(a)->GetNumberOfResources(kUses), 1);
  ObjectList users;
  resources->SubActivitiesForResource(robot, &users, kUses);
  EXPECT_THAT(users, ElementsAre(a));
  resources->RemoveResource(robot, kUses);
  EXPECT_EQ(ZEMIQPFResourceManagement_var(a)->GetNumberOfResources(kUses), 0);
  EXPECT_FALSE(Answers<ZEMIQPFItemMgt>(Dynamic(Boundary("Start", a))));
}

TEST_F(Times, AnApplicationMayShowOtherChildrenUnlessTheSwitchSaysNo) {
  a = Add("A");
  Add("X", 2, a);
  Execute();
  const ZEMIQPFChildManagement_var dynamic = Dynamic(a);
  const ScopedValue hiding(HiddenChildren::isOn, true);
  // "1" and "TRUE" switch the application's choice off and the real child appears; "true" and an
  // empty value do not, so case matters.
  for (const auto& [value, shown] : {std::pair{"", 0}, {"1", 1}, {"TRUE", 1}, {"true", 0}}) {
    const ScopedEnvironment noPrivateChild("KRZ_PLM_NO_PRIVATE_CHILD", value);
    EXPECT_EQ(Take(dynamic->GetChildren({})).Size(), shown) << value;
  }
  // What is hidden is the list handed to callers. The stored children, their number and the times,
  // here the 2 of X, stay the same.
  EXPECT_EQ(Take(dynamic->GetStoredChildren({})).Size(), 1);
  EXPECT_EQ(dynamic->GetNumberOfChildren({}), 1);
  EXPECT_EQ(CycleTime(a), 2);
}

TEST_F(Times, ExecutionsKeepApartAndOnlyARootListsThem) {
  a = Add("A", 3);
  Add("X", 2, a);
  Execute();
  const ZEMIQPFExecution_var first = execution;
  Execute();
  // The same identifier on the same root gives the execution that is there.
  EXPECT_EQ(execution, first);

  // A is no root. It gets an execution of its own, which tells no identifier and appears in no
  // list, while the root still lists its first one alone.
  ASSERT_EQ(ZEMIQPFExecutionMgt_var(a)->CreateExecution(u"run", Out(execution), true, nullptr),
            S_OK);
  EXPECT_EQ(Dynamics(a).Size(), 1);
  EXPECT_EQ(CycleTime(a), 2);
  EXPECT_EQ(execution->GetSimuId(), nullptr);
  EXPECT_TRUE(Take(ZEMIQPFExecutionMgt_var(a)->GetExecutions()).empty());
  EXPECT_THAT(Take(ZEMIQPFExecutionMgt_var(root)->GetExecutions()), ElementsAre(first));
}

TEST_F(Times, AnExecutionWithoutIdentifierIsTakenOverByTheNext) {
  a = Add("A", 3);
  ASSERT_EQ(ZEMIQPFExecutionMgt_var(root)->CreateExecution(u"", Out(execution), false, nullptr),
            S_OK);
  const ZEMIQPFExecution_var unnamed = execution;
  Execute();
  EXPECT_EQ(execution, unnamed);
  // The caller owns the returned text, and the pointer frees it when the test ends.
  const std::unique_ptr<char16_t, decltype(&SysFreeString)> id(execution->GetSimuId(),
                                                               SysFreeString);
  EXPECT_EQ(ZEMUnicodeString(id.get()), "run");
  // The takeover mirrors the plan once more beside the mirror from before, hence two for the root.
  // The times must still be right with both.
  EXPECT_EQ(Dynamics(root).Size(), 2);
  EXPECT_EQ(Beginning(a), 0);
  EXPECT_EQ(CycleTime(root), 3);
}

TEST_F(Times, AnExecutionMadeBelowARootIsNotTakenOverWhenItsOwnerBecomesOne) {
  const Node organisation =
      ZEMIQPFProcessContainer_var(document->GetRootContainer())->CreateProcess("OrgProcess");
  const Node process = ZEMIQPFChildManagement_var(organisation)->CreateChild("PhysicalActivity");
  const ZEMIQPFExecutionMgt_var owner = process;
  ZEMIQPFExecution_var below;
  ASSERT_EQ(owner->CreateExecution(u"run", Out(below), true, nullptr), S_OK);
  // Released, the process becomes a root and can list executions, but the one made before was made
  // below a root. A request with the same identifier has to make a new one.
  ZEMIQPFChildManagement_var(organisation)->RemoveAllChildren();
  ASSERT_TRUE(Answers<ZEMIQPFActivityRoot>(process));
  EXPECT_TRUE(Take(owner->GetExecutions()).empty());
  ASSERT_EQ(owner->CreateExecution(u"run", Out(execution), true, nullptr), S_OK);
  EXPECT_NE(execution, below);
  EXPECT_EQ(Dynamics(process).Size(), 1);
}

TEST_F(Times, AnExecutionThatKeepsNoIdentifierMakesNoneInAnotherProcess) {
  Execute();
  // Once the root's dynamic activity has gone, that of another root of the container comes first
  // and stands for the root. It names no execution.
  const Node beside =
      ZEMIQPFActivityRootFactory_var(ContainerOf(root))->CreateActivityRoot({}, nullptr);
  const ZEMIDynamicActivityMgt_var dynamics = execution;
  ZEMBaseUnknown_var made;
  ASSERT_EQ(dynamics->CreateDynamicActivity(beside.get(), Out(made)), S_OK);
  RemoveObject(Dynamic(root));
  const Node other = NewProcess();
  const auto inner = Add("Inner", 3, other);
  EXPECT_EQ(dynamics->CreateDynamicActivity(inner.get(), Out(made)), E_FAIL);
  EXPECT_THAT(Take(ZEMIQPFExecutionMgt_var(other)->GetExecutions()), ElementsAre());
  // An unnamed one made there would be taken over by the next, which would mirror all twice.
  ZEMIQPFExecution_var run;
  ASSERT_EQ(ZEMIQPFExecutionMgt_var(other)->CreateExecution(u"run", Out(run), true, nullptr), S_OK);
  for (const Node& node : {other, Node(inner)}) {
    EXPECT_EQ(Take(GetDynamicActivities(node.get(), u"run")).Size(), 1);
  }
}

TEST_F(Times, AnActivityOfAnotherProcessIsMirroredInThatProcess) {
  a = Add("A", 3);
  const ZEMDocument_var other = NewDocument();
  const Node detail = RootActivityOf(other);
  const auto inner = Add("Inner", 9, detail);
  // The activities below A's detail belong to another document.
  ZEMIPcsChildMgt_var(a)->SetDetail(detail);
  Execute();
  ZEMBaseUnknown_var dynamic;
  ASSERT_EQ(ZEMIDynamicActivityMgt_var(execution)->CreateDynamicActivity(inner.get(), Out(dynamic)),
            S_OK);
  EXPECT_THAT(Take(GetDynamicActivities(inner.get(), u"run")), Contains(dynamic));
  // The mirror lies in the other process's execution, yet the mirror of A lists it as a child. Its
  // 9 does not count for A, which keeps its own 3.
  EXPECT_THAT(Take(ZEMIQPFChildManagement_var(Dynamic(a))->GetChildren({})), Contains(dynamic));
  EXPECT_EQ(CycleTime(root), 3);
  ZEMDocumentServices::Remove(*other);
}

TEST_F(Times, ASecondDynamicActivityTakesTheTimesOfTheFirst) {
  const auto p = Add("P", 10), q = Add("Q", 2), x = Add("X", 4, p);
  Chain({p, q});
  Execute();
  ZEMBaseUnknown_var made;
  ASSERT_EQ(ZEMIDynamicActivityMgt_var(execution)->CreateDynamicActivity(p.get(), Out(made)), S_OK);
  const auto times = [&] {
    // Looked up by label on each call, because the same lambda is used after the reload, when the
    // old handles no longer serve.
    const ObjectList mirrors = Dynamics(Find("P"));
    EXPECT_EQ(mirrors.Size(), 2);
    const ZEMIQPFDynamicActivity_var second = mirrors[2];
    return std::vector{CycleTime(Find("P")), second->GetCycleTimeValue(), Beginning(Find("Q")),
                       CycleTime(root)};
  };
  // Both mirrors of P take the 4 of X, not the specified 10. Q begins at 4 and ends at 6, so
  // waiting for two mirrors with equal ends adds nothing.
  EXPECT_THAT(times(), ElementsAre(4, 4, 4, 6));
  x->SetSpecifiedCycleTime(7);
  EXPECT_THAT(times(), ElementsAre(7, 7, 7, 9));
  // Taken up again, the execution wires the successor to both.
  Reload();
  execution = Adopt(ZEMIQPFExecutionMgt_var(root)->FindExecution(u"run"));
  EXPECT_THAT(times(), ElementsAre(7, 7, 7, 9));
}

TEST_F(Times, WhatARemovedDynamicActivityTookPartInIsComputedWithoutIt) {
  // The branches of a switch, whose dynamic activities a user removes to have its rule decide.
  const Node choice = AddNode("Switch", "S"), join = AddNode("OrIn", "J");
  b = Add("B", 3), c = Add("C"), d = Add("D", 1);
  const auto x = Add("X", 5, c);
  c->SetSpecifiedBeginning(2);
  Chain({Boundary("Start"), choice, b, join, d});
  Chain({choice, c, join});
  Execute();
  const auto times = [&] {
    return std::vector{Beginning(join), Beginning(d), CycleTime(root), Beginning(x)};
  };
  // C begins at 2 and takes the 5 of X, so it ends at 7 and outlasts B, which ends at 3. The join
  // passes the later end on to D.
  ASSERT_THAT(times(), ElementsAre(7, 7, 8, 2));
  // The removals build on each other. Without C the join follows B, at 3, and X, its father's
  // mirror gone, begins at 0. Without B as well nothing is left to wait for.
  const struct {
    ZEMIQPFActivity_var branch;
    std::vector<double> times;
  } removals[] = {{c, {3, 3, 4, 0}}, {b, {0, 0, 1, 0}}};
  for (const auto& [branch, expected] : removals) {
    ASSERT_EQ(ZEMIDynamicActivityMgt_var(execution)->RemoveDynamicActivity(Dynamic(branch).get()),
              S_OK);
    EXPECT_THAT(times(), ElementsAreArray(expected)) << branch->GetLabel();
  }
}

TEST_F(Times, ASecondDynamicActivityTakesOverWhenTheFirstIsRemoved) {
  const auto p = Add("P", 10), q = Add("Q", 4, p);
  Execute();
  ZEMBaseUnknown_var second;
  ASSERT_EQ(ZEMIDynamicActivityMgt_var(execution)->CreateDynamicActivity(p.get(), Out(second)),
            S_OK);
  RemoveObject(Dynamic(p));
  // The second mirror moves up to first place and must be wired like the one it replaces: the 6
  // set afterwards has to reach P and the root.
  ASSERT_EQ(Dynamic(p), second);
  q->SetSpecifiedCycleTime(6);
  EXPECT_THAT((std::vector{CycleTime(p), CycleTime(root)}), ElementsAre(6, 6));
}

/// Random edits of a nested plan, checked against a plain longest-path computation.
class RandomTimes : public Schedule, public ::testing::WithParamInterface<unsigned> {
 protected:
  void Edit() {
    // Listed anew for each edit, since the one before may have removed activities or a reload
    // replaced them.
    const std::vector<ZEMIQPFActivity_var> all = ContainerOf(root)->ListMembers<ZEMIQPFActivity>();
    const ZEMIQPFActivity_var& one = all[Below(all.size())];
    const ZEMIQPFFlowMgt_var flows = one;
    // Of twelve values, 0 to 3 add, 4 to 7 link, 8 and 9 change a time, 10 unlinks and 11 removes.
    // The root always gets the first kind, so it is never linked or removed. 0 adds below the
    // chosen activity, 1 to 3 beside it.
    const int choice = Below(12);
    if (choice < 4 || one == root) {
      Add(std::to_string(++_count), Below(9), choice == 0 ? one : one->GetFatherActivity());
    } else if (choice < 8) {
      // Flows lead from older activities to newer ones, so that there is no cycle.
      const ObjectList siblings = ChildrenOf(one->GetFatherActivity(), "PhysicalActivity");
      // The choice may fall on the activity itself; its identifier is not smaller than itself, so
      // no flow is made.
      const ZEMBaseUnknown_var other = siblings[1 + Below(siblings.Size())];
      if (FeatureOf(one).GetId() < FeatureOf(other).GetId()) Chain({one, other});
    } else if (choice == 8) {
      one->SetSpecifiedCycleTime(Below(9));
    } else if (choice == 9) {
      one->SetSpecifiedBeginning(Below(4));
    } else if (choice == 10) {
      if (const auto next = flows->GetNextActivities({}).FirstOrEmpty()) {
        flows->RemoveControlFlowsWith(next);
      }
    } else {
      RemoveObject(one);
    }
  }

  void CheckAll() {
    _ends.clear();
    // Walks the whole plan and checks each node on the way. `_ends` then has one entry for each
    // node reached, so equal counts mean that no mirror is missing, doubled or left over.
    End(root, 0);
    EXPECT_EQ(ZEMIContainer_var(execution)->ListMembers<ZEMIQPFDynamicActivity>().size(),
              _ends.size());
  }

 private:
  // The bound must not be 0. The callers keep to this: the list of activities holds the root, and
  // the siblings hold the chosen one.
  int Below(std::size_t bound) { return static_cast<int>(_random() % bound); }

  static ObjectList ChildrenOf(ObjectRef node, const char* type = "") {
    // A node that cannot have children gives an empty list instead of a failure.
    auto* children = As<ZEMIQPFChildManagement>(node);
    return Take(children ? children->GetChildren(type) : nullptr);
  }

  // Returns when a node ends and checks its mirror on the way. The beginning is the latest end of
  // its predecessors, or the father's beginning, plus its own specified beginning. With
  // predecessors ending at 4 and 7 and a specified 2 it begins at 9. The recursion relies on the
  // plan having no cycle.
  double End(const Node& node, double fatherBeginning) {
    // A node is met as a child and again as a predecessor; without this lookup its paths would be
    // walked over and over.
    if (const auto known = _ends.find(node.GetImpl()); known != _ends.end()) return known->second;
    const ZEMIQPFActivity_var physical = node;
    double beginning = fatherBeginning;
    for (const auto& previous : ZEMIQPFFlowMgt_var(node)->GetPreviousActivities({})) {
      beginning = std::max(beginning, End(previous, fatherBeginning));
    }
    if (physical) beginning += physical->GetSpecifiedBeginning();
    const ObjectList children = ChildrenOf(node);
    // The specified duration counts for a physical activity without children. Other nodes take no
    // time, and a father ends with its last child.
    double end = beginning + (physical && children.empty() ? physical->GetSpecifiedCycleTime() : 0);
    for (const auto& child : children) end = std::max(end, End(child, beginning));
    EXPECT_EQ(Beginning(node), beginning) << node->GetLabel();
    EXPECT_EQ(Dynamic(node)->GetEndValue(), end) << node->GetLabel();
    return _ends[node.GetImpl()] = end;
  }

  // The seed is the test's parameter, so a failing series of edits can be run again exactly.
  std::mt19937 _random{GetParam()};
  int _count = 0;
  std::map<ZEMBaseUnknown*, double> _ends;
};

TEST_P(RandomTimes, AreTheLongestPathsAfterEveryEditAndReload) {
  // These edits come before the execution exists, so it starts on a plan that is already nested
  // and linked.
  for (int edit = 0; edit < 30; ++edit) Edit();
  Execute();
  // Stops at the first failure, since later edits would report the same error again.
  for (int edit = 1; edit <= 200 && !HasFailure(); ++edit) {
    SCOPED_TRACE(edit);
    // At 50, 100, 150 and 200 the document is reloaded and edited ten times while nothing follows
    // it, so Execute() has to catch up. The other edits are followed one by one.
    if (edit % 50 == 0) {
      Reload();
      for (int unseen = 0; unseen < 10; ++unseen) Edit();
      Execute();
    } else {
      Edit();
    }
    CheckAll();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTimes, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace zenthra::test
