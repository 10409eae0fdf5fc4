/*
 * Checks how control flows and product flows between activities are linked, split by an insertion
 * and removed. Each test builds a small graph under the shared root, edits it through Flows, then
 * reads neighbours or connectors back. Return codes matter as much as the graph, since an edit may
 * succeed, succeed in part or be refused. Lists are indexed from 1 here, so [1] is the first
 * element.
 */
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/interfaces/ZEMIPcsFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFControlFlow.h"
#include "platform/process_interfaces/ZEMIQPFControlIO.h"
#include "platform/process_interfaces/ZEMIQPFProcessConstraintsMgt.h"
#include "platform/process_interfaces/ZEMIQPFProductFlow.h"
#include "platform/process_interfaces/ZEMQPFProcessConstraintType.h"
#include "tests/support/Plan.h"

namespace zenthra::test {
namespace {

using FlowEditingTest = Plan;

// The activity must already have a control output, because the first one is taken without a look
// at the size.
ZEMIQPFControlFlow_var FlowFrom(ObjectRef activity) {
  return ZEMIQPFControlIO_var(Flows(activity)->GetControlOutputs()[1])->GetControlFlow();
}

TEST_F(FlowEditingTest, NeighboursAreCreatedAndInsertedOnFlows) {
  const auto b = Add("B");
  ZEMIQPFActivity_var(Flows(b)->CreateNextActivity(kPhysical))->SetLabel("D");
  ZEMIQPFActivity_var(Flows(b)->CreatePreviousActivity(kPhysical))->SetLabel("A");
  // B already leads to D, so C goes into that flow: B to D becomes B to C to D, and B's next
  // activity changes from D to C.
  EXPECT_EQ(Flows(Add("C"))->InsertOnControlFlow(FlowFrom(b)), S_OK);
  EXPECT_THAT(Children(root, kPhysical), ElementsAre("A", "B", "C", "D"));
  EXPECT_THAT(Labels(Flows(b)->GetNextActivities("")), ElementsAre("C"));
}

TEST_F(FlowEditingTest, AFlowWithAMissingEndIsEnteredFromTheOtherEndOnly) {
  const auto a = Add("A"), c = Add("C");
  Link(a, c);
  const ZEMIQPFControlFlow_var flow = FlowFrom(a);
  // This cuts A's end and leaves C's, so the insertion can link B to C but has no activity to link
  // before B; S_FALSE reports that half result.
  FeatureOf(flow).SetSpecObject(Keys::GetKeyControlFlowControlOutput, {});
  const auto b = Add("B");
  EXPECT_EQ(Flows(b)->InsertOnControlFlow(flow), S_FALSE);
  EXPECT_THAT(Labels(Flows(b)->GetNextActivities("")), ElementsAre("C"));
  EXPECT_THAT(Labels(Flows(b)->GetPreviousActivities("")), ElementsAre());

  Flows(a)->LinkProductTo(c);
  const ZEMIQPFProductFlow_var products =
      FeatureOf(Flows(c)->GetProductInputs({})[1]).FirstPointing(Keys::GetKeyProductFlowInput);
  // Here the end at C is cut, the reverse of the control flow above, so A is the end that gets
  // linked to B.
  FeatureOf(products).SetSpecObject(Keys::GetKeyProductFlowInput, {});
  Flows(b)->InsertOnProductFlow(products);
  EXPECT_THAT(Labels(Flows(a)->GetNextProductActivities({})), ElementsAre("B"));
}

TEST_F(FlowEditingTest, NoBridgeIsMadeBetweenActivitiesThatMeetAnyway) {
  const auto a = Add("A"), b = Add("B"), x = Add("X"), c = Add("C");
  // Two routes lead from A to C. With B cut out, A still reaches C through X, so a direct flow
  // from A to C would be redundant.
  for (const auto& [from, to] : {std::pair(a, b), {b, c}, {a, x}, {x, c}}) Link(from, to);
  Flows(b)->RemoveAllControlFlows();
  EXPECT_THAT(Labels(Flows(a)->GetNextActivities("")), ElementsAre("X"));
}

TEST_F(FlowEditingTest, ARefusedLinkMakesNoConnector) {
  const auto here = Add("Here"), there = Add("There", Add("Elsewhere"));
  EXPECT_EQ(Flows(here)->LinkTo(there), E_FAIL);
  EXPECT_EQ(Flows(here)->GetControlOutputs().Size(), 0);
  EXPECT_EQ(Flows(there)->GetControlInputs().Size(), 0);
  // Nor those for going on.
  EXPECT_EQ(Flows(here)->GetControlInputs().Size(), 0);
  EXPECT_EQ(Flows(there)->GetControlOutputs().Size(), 0);
}

TEST_F(FlowEditingTest, ANodeTakesOnlyTheConnectorsOfItsKind) {
  const auto node = [&](const char* type) {
    return ZEMIPcsFlowMgt_var(Take(Tree(root)->GetChildren(type)).FirstOrEmpty());
  };
  Add("A");
  Flows(root)->CreateProductInput({});
  ZEMBaseUnknown_var made;
  EXPECT_EQ(node("Feeder")->CreateControlInput(Out(made)), E_NOTIMPL);
  EXPECT_EQ(node("Start")->CreateProductInput(Out(made), {}), S_OK);
  // S_OK does not mean that a connector exists: the start accepts the call and hands out nothing.
  EXPECT_FALSE(made);
  const ZEMIPcsFlowMgt_var join = Tree(root)->CreateChild("AndIn");
  for (int i = 0; i < 2; ++i) join->CreateControlInput(Out(made));
  EXPECT_EQ(Flows(join)->GetControlInputs().Size(), 2);
}

TEST_F(FlowEditingTest, AnInsertionThatAConstraintForbidsFails) {
  const auto a = Add("A"), b = Add("B"), earlier = Add("E");
  Link(a, b);
  // E has to come before A, while the flow from A would place it after A.
  ZEMIQPFProcessConstraintsMgt_var(a)->AddConstraint(earlier.get(), Precedence_Constraint);
  EXPECT_TRUE(FAILED(Flows(earlier)->InsertOnControlFlow(FlowFrom(a))));
}

TEST_F(FlowEditingTest, OnlyTheProductFlowsBetweenTheTwoAreRemoved) {
  const auto a = Add("A"), b = Add("B"), c = Add("C");
  Flows(a)->LinkProductTo(c);
  Flows(b)->LinkProductTo(c);
  Flows(c)->RemoveProductFlowsWith(b);
  EXPECT_THAT(Labels(Flows(c)->GetPreviousProductActivities({})), ElementsAre("A"));
  Flows(a)->RemoveAllProductFlows();
  EXPECT_THAT(Flows(c)->GetPreviousProductActivities({}), ElementsAre());
}

TEST_F(FlowEditingTest, AProductLinkThatCannotBeMadeLeavesADeliversInput) {
  Add("A");
  Flows(root)->CreateProductOutput({});
  const auto child = [&](const char* type) {
    return Flows(Take(Tree(root)->GetChildren(type))[1]);
  };
  child("Start")->LinkProductTo(child("Deliver"));
  // The failed link still leaves one input on the deliver, but no activity behind it; the two
  // checks tell a connector from a connection.
  EXPECT_EQ(child("Deliver")->GetProductInputs({}).Size(), 1);
  EXPECT_THAT(child("Deliver")->GetPreviousProductActivities({}), ElementsAre());
}

}  // namespace
}  // namespace zenthra::test
