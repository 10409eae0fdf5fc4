#include "platform/process_interfaces/ZEMIQPFControlFlow.h"
#include "platform/process_interfaces/ZEMIQPFControlIO.h"
#include "platform/process_interfaces/ZEMIQPFProcessConstraintsMgt.h"
#include "platform/process_interfaces/ZEMQPFProcessConstraintType.h"
#include "tests/support/Plan.h"

namespace zenthra::test {
namespace {

using FlowEditingTest = Plan;

ZEMIQPFControlFlow_var FlowFrom(ObjectRef activity) {
  return ZEMIQPFControlIO_var(Flows(activity)->GetControlOutputs()[1])->GetControlFlow();
}

TEST_F(FlowEditingTest, NeighboursAreCreatedAndInsertedOnFlows) {
  const auto b = Add("B");
  ZEMIQPFActivity_var(Flows(b)->CreateNextActivity(kPhysical))->SetLabel("D");
  ZEMIQPFActivity_var(Flows(b)->CreatePreviousActivity(kPhysical))->SetLabel("A");
  EXPECT_EQ(Flows(Add("C"))->InsertOnControlFlow(FlowFrom(b)), S_OK);
  EXPECT_THAT(Children(root, kPhysical), ElementsAre("A", "B", "C", "D"));
  EXPECT_THAT(Labels(Flows(b)->GetNextActivities("")), ElementsAre("C"));
}

TEST_F(FlowEditingTest, AnInsertionThatAConstraintForbidsFails) {
  const auto a = Add("A"), b = Add("B"), earlier = Add("E");
  Link(a, b);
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
  EXPECT_EQ(child("Deliver")->GetProductInputs({}).Size(), 1);
  EXPECT_THAT(child("Deliver")->GetPreviousProductActivities({}), ElementsAre());
}

}  // namespace
}  // namespace zenthra::test
