/*
 * Checks how control connectors are linked, refused, connected and removed, and what flows remain
 * afterwards. The tests create outputs and inputs on the activities of the shared fixture, act on
 * them, and compare the flows below p as text such as "A>B". Refusals are read either as thrown
 * messages or as result codes, depending on the method called.
 */
#include "foundation/interfaces/ZEMIPcsControlFlow.h"
#include "foundation/interfaces/ZEMIPcsControlIO.h"
#include "foundation/interfaces/ZEMIPcsFlowMgt.h"
#include "platform/frame/ZEMRecord.h"
#include "platform/process_interfaces/ZEMIPcsConnector.h"
#include "platform/process_interfaces/ZEMIQPFLogicalActivity.h"
#include "tests/flows/Flows.h"

namespace zenthra::test {
namespace {

using ControlConnectors = FlowsTest;

TEST_F(ControlConnectors, EitherEndMayLinkAndBothListTheFlow) {
  const auto output = a->CreateControlOutput();
  const auto input = b->CreateControlInput();
  ZEMBaseUnknown_var flow;
  // The input starts the link, yet the flow still runs from the output's activity to the input's.
  EXPECT_THAT(Announced([&] { input->LinkTo(output, flow); }), ElementsAre("30 P", "4 A"));
  EXPECT_THAT(Shown({flow}), ElementsAre("A>B"));
  EXPECT_EQ(output->GetLinkedIO(), input);
  EXPECT_EQ(input->GetLinkedIO(), output);

  // The list begins with a foreign entry to show that flows are appended. The call with an
  // activity as filter is refused and empties the list instead.
  ObjectList flows{a};
  ObjectList* appended = &flows;
  EXPECT_EQ(output->GetControlFlows(&appended), S_OK);
  EXPECT_EQ(flows, ObjectList({a, flow}));
  EXPECT_EQ(ZEMIPcsControlIO_var(output)->GetControlFlows(&appended, a.get()), E_INVALIDARG);
  EXPECT_TRUE(flows.empty());
}

TEST_F(ControlConnectors, ARefusalNamesBothActivities) {
  const auto output = a->CreateControlOutput();
  // This input sits one level deeper than A, which is reason enough for Link to refuse it.
  const auto inner = AddUnder(b, "b1")->CreateControlInput();
  EXPECT_THAT(Thrown([&] { output->Link(inner); }), ElementsAre("InputERR_1003", "A", "b1"));
  // Two inputs do not make a source and a target, so the message carries empty names.
  EXPECT_THAT(Thrown([&] { inner->Link(c->CreateControlInput()); }),
              ElementsAre("InputERR_1003", "", ""));
  EXPECT_THAT(Thrown([&] { output->LinkWithLoopBack(c->CreateControlInput()); }),
              ElementsAre("InputERR_1003", "A", "C"));
  EXPECT_FALSE(Thrown([&] { output->Link(Child(p, "Start")->CreateControlInput()); }).empty());
  EXPECT_FALSE(Thrown([&] { output->Link(nullptr); }).empty());

  ZEMRecord::GetMain()->SetMode(ZEMRecord::Mode::Replay);
  ZEMBaseUnknown_var flow;
  EXPECT_EQ(output->LinkTo(inner, flow), E_FAIL);
  // The mode belongs to the shared main record, so it must be restored. The EXPECT before it lets
  // a failure get this far.
  ZEMRecord::GetMain()->SetMode(ZEMRecord::Mode::Off);
  EXPECT_TRUE(ControlFlows(p).empty());
}

TEST_F(ControlConnectors, ConnectingNeedsAnOppositeControlConnector) {
  const ZEMIPcsControlIO_var output = a->CreateControlOutput();
  // Null, an activity, another output and a product input are ignored without an error, by both
  // methods.
  for (const auto& other :
       ObjectList{nullptr, b, b->CreateControlOutput(), b->CreateProductInput({})}) {
    output->ConnectToUnder(other, p);
    output->ConnectTo(other, nullptr);
  }
  EXPECT_TRUE(ControlFlows(p).empty());

  // Connecting may cross levels, unlike Link, which refuses the same pair of A and b1.
  output->ConnectTo(AddUnder(b, "b1")->CreateControlInput(), nullptr);
  EXPECT_THAT(Shown(ControlFlows(p)), ElementsAre("A>b1"));
}

TEST_F(ControlConnectors, UnderAnOrganisationalProcessAFlowHasNoHolder) {
  const ZEMIQPFChildManagement_var plant =
      ZEMIQPFProcessContainer_var(document->GetRootContainer())->CreateProcess("OrgProcess");
  const Node from = plant->CreateChild("PhysicalActivity");
  const Node to = plant->CreateChild("PhysicalActivity");
  Link({{from, to}});
  const auto flow = FlowFrom(from);
  // Although no process holds the flow, it can still be removed through the activities at its
  // ends.
  EXPECT_FALSE(FatherOf(flow));
  from->RemoveControlFlowsWith(to);
  EXPECT_FALSE(IsAlive(flow));
}

TEST_F(ControlConnectors, ALoopBackIsMarkedAndNotAnnounced) {
  const Node join = Add("O", "OrIn"), choice = Add("W", "Switch");
  // The forward flow O>W comes first, so that W>O really closes a loop. Only the second may carry
  // the mark.
  Link({{join, choice}});
  const auto output = choice->CreateControlOutput();
  const auto input = join->CreateControlInput();
  EXPECT_THAT(Announced([&] { output->LinkWithLoopBack(input); }), ElementsAre());
  EXPECT_THAT(Shown(ControlFlows(p)), ElementsAre("O>W", "W>O"));
  EXPECT_TRUE(output->GetControlFlow()->IsLoopBack());
  EXPECT_FALSE(FlowFrom(join)->IsLoopBack());
}

TEST_F(ControlConnectors, AFlowWithoutAnEndFailsToGiveIt) {
  Link({{a, b}});
  const auto flow = FlowFrom(a);
  // Takes the end away from an existing flow. The same gap then gives an empty result from one
  // call and E_FAIL from the interface method.
  FeatureOf(flow).Unset(Attribute("ControlInput"));
  EXPECT_FALSE(flow->GetControlInput());
  ZEMIPcsControlIO_var end;
  EXPECT_EQ(ZEMIPcsControlFlow_var(flow)->GetControlInput(Out(end)), E_FAIL);
}

TEST_F(ControlConnectors, RemovingAnInputTakesItsStartNodeAndItsFlows) {
  AddUnder(b, "b1");
  Link({{a, b}});
  const ZEMIQPFLogicalActivity_var start = Child(b, "Start");
  const ZEMIPcsConnector_var input = b->GetControlInputs()[1];
  // The link between start node and input is checked in both directions, as removing the input
  // relies on it.
  EXPECT_EQ(start->GetAssociatedControlConnector(), input);
  EXPECT_FALSE(start->GetAssociatedProductConnector());
  ZEMBaseUnknown* user = nullptr;
  ASSERT_EQ(input->GetLogicalActivity(&user), S_OK);
  // The interface method returns a raw pointer, which Adopt takes over before the variable is used
  // again below.
  EXPECT_EQ(Adopt(user), start);

  b->RemoveControlIO(input);
  EXPECT_FALSE(IsAlive(start));
  EXPECT_TRUE(ControlFlows(p).empty());

  // The next input brings a new node.
  ASSERT_EQ(ZEMIPcsFlowMgt_var(b)->CreateControlInput(&user), S_OK);
  EXPECT_EQ(Adopt(user),
            ZEMIQPFLogicalActivity_var(Child(b, "Start"))->GetAssociatedControlConnector());
}

}  // namespace
}  // namespace zenthra::test
