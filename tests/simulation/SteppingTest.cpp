/*
 * Checks how an execution is walked step by step: forwards, backwards, into and out of
 * sub-processes, through joins, switches and loops. A test links a plan, and Begin() executes it,
 * starts counting state changes and resets the front to the "Start". Each move then goes through
 * After(), which gives the labels of the new front or, on failure, the message key and its
 * parameters, so one kind of list states both outcomes. A failed move has to leave the front where
 * it was.
 */
#include "platform/knowledge/ZEMIKvoParm.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/process_interfaces/ZEMIQPFSwitch.h"
#include "platform/runtime/ZEMError.h"
#include "tests/support/Schedule.h"

namespace zenthra::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Turns moves into lists of labels. Begin() has to come before the first move, as it makes the
// execution and sets the front.
class Stepping : public Schedule {
 protected:
  using Move = HRESULT (ZEMIQPFExecution::*)();

  /// Links the nodes from the "Start" to the "Stop" of their father.
  void Through(const ObjectList& nodes) {
    // Lists count from 1. The first node decides the father, so all nodes passed should be
    // children of the same one.
    const Node father = Node(nodes[1])->GetFatherActivity();
    Chain({Boundary("Start", father), nodes[1]});
    Chain(nodes);
    Chain({nodes[nodes.Size()], Boundary("Stop", father)});
  }

  void Begin() {
    Execute();
    // The callback is added before the reset, so the reset itself counts: `events` is 1 before the
    // first move.
    ZEMCallbackManager::GetDefaultCallbackManager(execution)->AddCallback(
        root, execution->GetStateChangeEvent(), [this](const auto&) { ++events; });
    ASSERT_EQ(execution->Reset(), S_OK);
  }

  Names Front() const { return Labels(Take(execution->GetCurrentActivities())); }

  /// The front after the move, or the key and the parameters of its error.
  Names After(Move move) const {
    // The error is fetched from the move's own result. Its key comes first and its parameters
    // follow, as in "ValidERR_0003", "X".
    const ZEMError_var error = ZEMGetLastError((execution.get()->*move)());
    if (!error) return Front();
    Names failure{error->GetMsgId()};
    for (const auto& parameter : error->GetNLSRequestParams()) failure.push_back(parameter.str());
    return failure;
  }

  Names Next() const { return After(&ZEMIQPFExecution::StepNext); }
  Names Leave() const { return After(&ZEMIQPFExecution::StepOut); }

  void Forget(const ObjectList& nodes) const {
    // Takes away the mirrors and leaves the plan alone; to the execution, such a node has not run.
    for (const auto& node : nodes) RemoveObject(Dynamic(node));
  }

  int events = 0;
};

TEST_F(Stepping, AnAndJoinGathersItsBranches) {
  const Node b = Add("B"), c = Add("C"), join = AddNode("AndIn", "J");
  Through({b, join, Add("D")});
  Chain({Boundary("Start"), c, join});
  Begin();
  EXPECT_THAT(Front(), ElementsAre("Start"));
  // Both branches of the "Start" are entered at once; the join then appears once, not once for
  // each branch.
  EXPECT_THAT(Next(), ElementsAre("B", "C"));
  EXPECT_THAT(Next(), ElementsAre("J"));
  EXPECT_THAT(Next(), ElementsAre("D"));
  EXPECT_THAT(Next(), ElementsAre("D"));
  EXPECT_THAT(Leave(), ElementsAre("root"));
  unsigned char atRoot = 0;
  execution->IsAtActivityRoot(&atRoot);
  EXPECT_EQ(atRoot, 1);
  // The reset and four moves that changed the front: to B and C, to J, to D, to the root. The step
  // that stayed at D is not counted.
  EXPECT_EQ(events, 5);
}

TEST_F(Stepping, AnEntryWaitsAtAnAndJoinAndAloneNeedsTheOthersToHaveRun) {
  const Node b = Add("B"), c = Add("C"), c2 = Add("C2"), join = AddNode("AndIn", "J");
  Through({b, join});
  Chain({Boundary("Start"), c, c2, join});
  Begin();
  Next();
  // B waits before the join while the longer branch moves on from C to C2.
  EXPECT_THAT(Next(), ElementsAre("B", "C2"));
  EXPECT_EQ(execution->SetCurrentActivity(Dynamic(c).get()), E_FAIL);
  // Without its mirror C2 leaves the front, and the join can no longer be passed: B alone is
  // there, and the other branch has not run.
  Forget({c2});
  EXPECT_THAT(Front(), ElementsAre("B"));
  EXPECT_THAT(Next(), ElementsAre("ValidERR_0008"));
}

TEST_F(Stepping, APlainJoinIsEnteredOnceForEachBranch) {
  const Node d = Add("D");
  Through({Add("B"), d});
  Chain({Boundary("Start"), Add("C"), d});
  Begin();
  Next();
  // Unlike the "AndIn" node, an activity with two predecessors appears once for each branch. Set
  // as the current one by hand, it appears once, and the step back follows its first predecessor.
  EXPECT_THAT(Next(), ElementsAre("D", "D"));
  EXPECT_EQ(execution->SetCurrentActivity(Dynamic(d).get()), S_OK);
  EXPECT_THAT(After(&ZEMIQPFExecution::StepBack), ElementsAre("B"));
}

TEST_F(Stepping, ASubProcessIsEnteredAndLeftInBothDirections) {
  const Node p = Add("P");
  Through({Add("A"), p, Add("Z")});
  Through({Add("X", 1, p), Add("Y", 1, p)});
  Begin();
  // Stepping in looks at the activity that comes next: A has nothing inside, and the error names
  // it. From A the next is P, whose first activity is X.
  EXPECT_THAT(After(&ZEMIQPFExecution::StepInto), ElementsAre("ValidERR_0007", "A"));
  Next();
  EXPECT_THAT(After(&ZEMIQPFExecution::StepInto), ElementsAre("X"));
  EXPECT_THAT(Leave(), ElementsAre("P"));
  // Backwards, P is entered at its last activity, Y, and left to what comes before P. From A there
  // is no activity further back, so the front stays.
  EXPECT_THAT(After(&ZEMIQPFExecution::StepBackInto), ElementsAre("Y"));
  EXPECT_THAT(After(&ZEMIQPFExecution::StepBackOut), ElementsAre("A"));
  EXPECT_THAT(After(&ZEMIQPFExecution::StepBackOut), ElementsAre("A"));
}

TEST_F(Stepping, ASubProcessOnASecondBranchIsTheOneRunThrough) {
  const Node p = Add("P");
  Through({Add("A")});
  Through({p});
  const Node x = Add("X", 1, p);
  Chain({Boundary("Start", p), x});
  Begin();
  // X has no way to the "Stop" of P, so running through P fails there and names X. The front
  // stays, yet X has got a mirror again on the way.
  Forget({x});
  EXPECT_THAT(Next(), ElementsAre("ValidERR_0003", "X"));
  EXPECT_THAT(Front(), ElementsAre("Start"));
  EXPECT_EQ(Dynamics(x).Size(), 1);
  Chain({x, Boundary("Stop", p)});
  EXPECT_THAT(Next(), ElementsAre("A", "P"));
}

TEST_F(Stepping, ALogicalNodeOnTheWayStandsInWhileASubProcessRuns) {
  const Node join = AddNode("OrIn", "O"), p = Add("P");
  Through({join, p});
  Through({Add("X", 1, p)});
  Begin();
  Told();
  EXPECT_THAT(Next(), ElementsAre("P"));
  EXPECT_THAT(Told(), ElementsAre("9 root'", "8 O'"));
  EXPECT_EQ(Dynamics(join).Size(), 1);
  // O is left with one mirror, and the root still takes the 1 of X, so the run through P leaves
  // neither doubles nor extra time.
  EXPECT_EQ(CycleTime(root), 1);
}

TEST_F(Stepping, ASwitchAsksItsRuleOnlyWhileNoBranchHasRun) {
  const Node choice = AddNode("Switch", "S"), b = Add("B"), c = Add("C");
  const Node join = AddNode("OrIn", "O");
  Through({choice, b, join, Add("D")});
  Chain({choice, c, join});
  Begin();
  const auto ruleSays = [&](const char* body) {
    ObjectList inputs;
    EXPECT_EQ(ZEMIQPFSwitch_var(choice)->CreateRule(inputs, body), S_OK);
  };
  ruleSays("3");
  // The rule says 3 for two branches and is not asked, since both branches have mirrors; the first
  // branch is taken.
  EXPECT_THAT(Next(), ElementsAre("B"));
  execution->Reset();
  Forget({b, c});
  // With both mirrors gone the rule decides. 3 fits neither branch and the error names the switch,
  // while 2 leads to the second branch, C.
  EXPECT_THAT(Next(), ElementsAre("ValidERR_0004", "S"));
  ruleSays("2");
  EXPECT_THAT(Next(), ElementsAre("C"));
  EXPECT_THAT(Next(), ElementsAre("D"));
  // Back through the join the branch that has run is taken, and B has no mirror.
  EXPECT_THAT(After(&ZEMIQPFExecution::StepBack), ElementsAre("C"));
  EXPECT_THAT(After(&ZEMIQPFExecution::StepBack), ElementsAre("Start"));
}

TEST_F(Stepping, ARunThatCannotEndFailsAndKeepsTheFront) {
  const Node a = Add("A"), b = Add("B");
  Chain({Boundary("Start"), a, b, a});
  Begin();
  EXPECT_THAT(Leave(), ElementsAre("ValidERR_0005"));
  // A second flow from B to A lets each round enter A twice, so the entries could multiply; the
  // move must still end with the same error.
  Chain({b, a});
  EXPECT_THAT(Leave(), ElementsAre("ValidERR_0005"));
  EXPECT_THAT(Front(), ElementsAre("Start"));
  EXPECT_EQ(events, 1);
}

TEST_F(Stepping, ASubProcessIsRunThroughForEachBranchThatReachesIt) {
  const Node p = Add("P");
  Through({Add("B"), p});
  Chain({Boundary("Start"), Add("C"), p});
  Through({Add("X", 1, p)});
  Begin();
  Next();
  // P is reached by way of B and of C and appears for each, as a plain activity with two
  // predecessors does.
  EXPECT_THAT(Next(), ElementsAre("P", "P"));
}

TEST_F(Stepping, ASubProcessThatReachesItselfIsNotRunWithinItself) {
  const Node p = Add("P");
  const Node start = Boundary("Start");
  Chain({start, p});
  // Its "Start" leads back to it.
  ZEMIQPFChildManagement_var(p)->AddChild(start);
  Begin();
  for (const Move move : {&ZEMIQPFExecution::StepNext, &ZEMIQPFExecution::StepOut}) {
    // Running through P would start at the shared "Start" and arrive at P again. That must end in
    // an error rather than in endless nesting.
    EXPECT_THAT(After(move), ElementsAre("ValidERR_0005"));
    EXPECT_THAT(Front(), ElementsAre("Start"));
  }
  EXPECT_EQ(events, 1);
}

TEST_F(Stepping, ARingOfLogicalNodesIsNotFollowedForEver) {
  const Node first = AddNode("OrIn", "O1"), second = AddNode("OrIn", "O2");
  Chain({Boundary("Start"), first, second, first});
  Begin();
  // No activity lies on the ring, so a step finds nothing to enter and stays; leaving needs an end
  // and fails.
  EXPECT_THAT(Next(), ElementsAre("Start"));
  EXPECT_THAT(Leave(), ElementsAre("ValidERR_0005"));
}

TEST_F(Stepping, WithoutAStartNothingMoves) {
  Execute();
  EXPECT_THAT(After(&ZEMIQPFExecution::Reset), ElementsAre("ValidERR_0001", "root"));
  EXPECT_THAT(Next(), IsEmpty());
  // Starts at 1 so that the 0 must have been written.
  unsigned char atRoot = 1;
  execution->IsAtActivityRoot(&atRoot);
  EXPECT_EQ(atRoot, 0);
  ZEMIQPFExecutionMgt_var(root)->RemoveExecution(execution.get());
  EXPECT_THAT(After(&ZEMIQPFExecution::Reset), ElementsAre("ValidERR_0005"));
}

TEST_F(Stepping, EntersASubProcessThroughTheMirrorsThatAnotherProcessHasOfIt) {
  // The start of the sub-process belongs to the root's process, which another father shows it in.
  const Node start = Boundary("Start", Add("P"));
  const Node other = ZEMIQPFProcessContainer_var(document->GetRootContainer())->CreateProcess("");
  const Node sub = Add("Sub", 1, other);
  ASSERT_TRUE(ZEMIQPFChildManagement_var(sub)->AddChild(start));
  ASSERT_TRUE(ZEMIQPFChildManagement_var(Add("Q"))->AddChild(start));
  Chain({Boundary("Start", other), sub});
  Execute();
  ZEMIQPFExecution_var run;
  ASSERT_EQ(ZEMIQPFExecutionMgt_var(other)->CreateExecution(u"run", Out(run), true, nullptr), S_OK);
  ASSERT_EQ(run->Reset(), S_OK);
  // The step passes the shared "Start", which the first execution mirrors already. Going through
  // it must use that mirror and make no second one.
  run->StepNext();
  EXPECT_EQ(Dynamics(start).Size(), 1);
}

}  // namespace
}  // namespace zenthra::test
