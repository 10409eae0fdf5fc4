/*
 * Checks how items travel along product flows and through feeders and deliveries, and when outputs
 * are refreshed or recomputed. An item set on an output is read at inputs further on, including
 * across a sub-process whose start is linked to its stop. Some tests break a connection on
 * purpose, by unsetting an attribute or removing a flow, and then check what is still found or
 * repaired. A component at the top stands in for the computation of results and takes part only
 * while a test gives it a function.
 */
#include "foundation/interfaces/ZEMIPcsProductFlow.h"
#include "foundation/interfaces/ZEMIPcsProductIO.h"
#include "foundation/interfaces/ZEMIQPFResult.h"
#include "platform/process_interfaces/ZEMIQPFFeeder.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/ScopeExit.h"
#include "tests/flows/Flows.h"
#include "tests/support/Products.h"
#include "tests/support/Sandbox.h"

namespace zenthra::test {

/// While `build` is set, it computes the result of every physical activity.
class ComputedResult : public ZEMIQPFResult {
  ZEM_COMPONENT(ComputedResult);

 public:
  // Shared by all instances and empty by default. IsWanted then returns false, so physical
  // activities in the other tests have no computed result.
  static inline std::function<void(const Node&)> build;
  static bool IsWanted(ObjectRef) { return static_cast<bool>(build); }

  HRESULT Build() override {
    build(this);
    return S_OK;
  }
};

ZEM_IMPLEMENT(ComputedResult, DirectExtension, ZEMIQPFResult, "PhysicalActivity");
ZEM_BOA(ZEMIQPFResult, ComputedResult);
// The condition ties the extension to the state of build.
ZEM_CONDITION("PhysicalActivity", ZEMIQPFResult, ComputedResult::IsWanted);

namespace {

class ProductConnectors : public FlowsTest {
 protected:
  /// A to B to C, where B passes its product from its start straight to its stop.
  void LinkThroughB() {
    AddUnder(b, "b1");
    Link({{a, b}});
    Link({{Child(b, "Start"), Child(b, "Stop")}, {b, c}});
  }

  ZEMIQPFItem_var bolt = NewProduct("Bolt");
};

TEST_F(ProductConnectors, AProductPassesThroughASubProcessUntilItsFlowGoes) {
  LinkThroughB();
  // The five children are b1, the start, the stop, and the feeder and delivery made by the links.
  EXPECT_EQ(Children(b, "").Size(), 5);
  Output(a)->SetProductInstance(bolt);
  EXPECT_EQ(ZEMIQPFFeeder_var(Child(b, "Feeder"))->GetItem(), bolt);
  EXPECT_EQ(Output(b)->GetItem(), bolt);
  EXPECT_EQ(Input(c)->GetItem(), bolt);

  // Removing A=B cuts the path at its first step. C loses the bolt, but A keeps it, because the
  // item was set on the output of A.
  RemoveObject(Take(Output(a)->GetProductFlows())[1]);
  EXPECT_FALSE(Input(c)->GetItem());
  EXPECT_EQ(Output(a)->GetItem(), bolt);
}

TEST_F(ProductConnectors, TheProductStillPassesAfterSavingAndLoading) {
  const TemporaryDirectory directory;
  LinkThroughB();
  Output(a)->SetProductInstance(bolt);
  ASSERT_NO_FATAL_FAILURE(Reopen(document, directory.Path("plan.ZEMProcess")));

  const ObjectList roots =
      Take(ZEMIQPFProcessContainer_var(document->GetRootContainer())->GetAllRootActivities());
  // The old handles belong to the document before it was reopened, so the process and its
  // activities are looked up again. Lists count from 1, so this takes the last root, and index 3
  // below is C.
  p = roots[roots.Size()];
  const ObjectList activities = Children(p, "PhysicalActivity");
  ASSERT_THAT(Names(activities), ElementsAre("A", "B", "C"));
  EXPECT_EQ(Input(activities[3])->GetItem(), bolt);
}

TEST_F(ProductConnectors, ADefaultItemReachesTheInputOnceTheOutputIsAsked) {
  Link({{a, b}});
  EXPECT_THAT(Announced([&] { Output(a)->SetDefaultItem(bolt); }), ElementsAre("39 A"));
  // Setting a default does not push it along the flow. The input stays empty until the output is
  // asked for its item, and that request passes the bolt on.
  EXPECT_FALSE(Input(b)->GetItem());
  EXPECT_EQ(Output(a)->GetItem(), bolt);
  EXPECT_EQ(Input(b)->GetItem(), bolt);

  // A document is no item, so the default becomes empty, yet the output still answers with the
  // bolt it had taken over.
  ZEMIPcsProductIO_var(Output(a))->SetDefaultItem(document);
  EXPECT_FALSE(Output(a)->GetDefaultItem());
  EXPECT_EQ(Output(a)->GetItem(), bolt);
}

TEST_F(ProductConnectors, AnOutputRefreshesALongLadderOfDiamondsOnce) {
  Node last = a;
  for (int rung = 0; rung < 10'000; ++rung) {
    const Node left = Add("L"), right = Add("R"), join = Add("J");
    // Every diamond doubles the number of paths back to A: three rungs give 8, and 10,000 give 2
    // to the power of 10,000. A refresh that followed each path would never finish, so it has to
    // visit an output once.
    Link({{last, left}, {last, right}, {left, join}, {right, join}});
    for (const Node& node : {last, left, right}) Output(node)->SetProductInstance(bolt);
    last = join;
  }
  const ZEMIQPFItem_var nut = NewProduct("Nut");
  Output(a)->SetDefaultItem(nut);
  last->CreateProductInput(bolt);
  // Asking the far end is what triggers the refresh. Its own output stays empty, but the nut has
  // by then reached the first activity after A.
  EXPECT_FALSE(last->CreateProductOutput({})->GetItem());
  EXPECT_EQ(Input(a->GetNextActivities("")[1])->GetItem(), nut);
}

TEST_F(ProductConnectors, OutputsThatReachEachOtherStillAnswer) {
  Link({{a, b}, {b, a}});
  for (const Node& node : {a, b}) Output(node)->SetProductInstance(bolt);
  EXPECT_EQ(Output(a)->GetItem(), bolt);
}

TEST_F(ProductConnectors, ResultsAreComputedUpstreamFirstAndOnlyWhileOutOfDate) {
  Link({{a, b}, {b, c}});
  Output(a)->SetProductInstance(bolt);
  Texts built;
  // The function refers to the local list, so it is set for this scope only and is withdrawn
  // before the list is destroyed.
  const ScopedValue computing(ComputedResult::build, [&](const Node& activity) {
    built.push_back(Name(activity));
    // The output is already empty when the computation starts, even for A, where a bolt was set
    // before.
    EXPECT_FALSE(Output(activity)->GetItem());
    Output(activity)->SetProductInstance(bolt);
  });
  EXPECT_EQ(Output(b)->GetItem(), bolt);
  EXPECT_EQ(Output(b)->GetItem(), bolt);
  // A is computed before B, which depends on it. C lies downstream and is not touched, and the
  // second request finds B up to date.
  EXPECT_THAT(built, ElementsAre("A", "B"));
}

TEST_F(ProductConnectors, UnfitPairsAreSilentlyRefused) {
  const auto output = a->CreateProductOutput({});
  // The refused partners are a null, another output, an input under a different father and an
  // input of a feeder. The loop below adds a null, an activity and a control connector through the
  // other interface.
  output->LinkTo(nullptr);
  output->LinkTo(b->CreateProductOutput({}));
  output->LinkTo(AddUnder(c, "c1")->CreateProductInput({}));
  output->LinkTo(Add("F", "Feeder")->CreateProductInput({}));
  for (const auto& other : ObjectList{nullptr, b, b->CreateControlInput()}) {
    ZEMIPcsProductIO_var(output)->ConnectToUnder(other, p);
  }
  EXPECT_TRUE(Take(output->GetProductFlows()).empty());
}

TEST_F(ProductConnectors, AFlowGivesItsEndsAndTellsWhenOneIsNoProductConnector) {
  Link({{a, b}});
  const ZEMIQPFProductFlow_var flow = Take(Output(a)->GetProductFlows())[1];
  const ZEMIPcsProductFlow_var pcs = flow;
  EXPECT_EQ(flow->GetProductOutput(), Output(a));
  EXPECT_EQ(flow->GetProductInput(), Input(b));
  ZEMIPcsProductIO_var output, input;
  EXPECT_EQ(pcs->GetProductOutput(Out(output)), S_OK);
  EXPECT_EQ(pcs->GetProductInput(Out(input)), S_OK);
  EXPECT_EQ(output, Output(a));
  EXPECT_EQ(input, Input(b));

  // Leaves one end missing and makes the other a control connector. The typed getters return an
  // empty handle for both, whereas the other interface tells them apart: E_NOINTERFACE for the
  // wrong kind, S_OK with an empty handle for the missing one.
  FeatureOf(flow).Unset(Attribute("Input"));
  FeatureOf(flow).SetSpecObject(Attribute("Output"), b->CreateControlInput());
  EXPECT_FALSE(flow->GetProductOutput());
  EXPECT_FALSE(flow->GetProductInput());
  EXPECT_EQ(pcs->GetProductOutput(Out(output)), E_NOINTERFACE);
  EXPECT_EQ(pcs->GetProductInput(Out(input)), S_OK);
  EXPECT_FALSE(output);
  EXPECT_FALSE(input);
}

TEST_F(ProductConnectors, RemovingAnInputTakesItsFeederAndItsFlows) {
  LinkThroughB();
  b->RemoveProductIO(Input(b));
  EXPECT_FALSE(Child(b, "Feeder"));
  // The flow A=B goes with the input, while B=C hangs on the output and stays.
  EXPECT_THAT(Shown(ProductFlows(p)), ElementsAre("B=C"));
}

TEST_F(ProductConnectors, AFeederIsNamedAfterItsItemAndAssignsIt) {
  const ZEMIQPFFeeder_var feeder = AddUnder(a, "F", "Feeder");
  feeder->SetItem(nullptr);
  EXPECT_EQ(feeder->GetLabel(), "F");

  feeder->SetItem(bolt);
  EXPECT_EQ(feeder->GetLabel(), "Feed_" + bolt->GetLabel());
  EXPECT_EQ(feeder->GetAssociatedProductConnector()->GetItem(), bolt);
  EXPECT_EQ(FeatureOf(a).GetListSize(Attribute("ActivitySpecs")), 1);

  const ZEMIQPFItem_var tray = NewProduct("Tray");
  // Exchanges the connector without calling SetItem. The label changes with it, so it is derived
  // from the item of the current connector whenever it is read.
  FeatureOf(feeder).SetSpecObject(Attribute("AssociatedConnector"), b->CreateProductInput(tray));
  EXPECT_EQ(feeder->GetLabel(), "Feed_" + tray->GetLabel());
}

TEST_F(ProductConnectors, ADeliveryIsBoundAgainOrRemovedWhenNothingReachesIt) {
  LinkThroughB();
  Output(a)->SetProductInstance(bolt);
  // Cuts the link between the output of B and what its delivery receives. Reconnecting finds the
  // bolt again through the sub-process, and C can read it once more.
  FeatureOf(Output(b)).Unset(Attribute("ProdInst"));
  EXPECT_EQ(Links::ReconnectProdOutputToDeliver(Output(b)), S_OK);
  EXPECT_EQ(Input(c)->GetItem(), bolt);

  // With the inner flow gone, nothing reaches the delivery. Reconnecting then returns S_FALSE and
  // removes the delivery.
  RemoveObject(ProductFlows(b)[1]);
  EXPECT_EQ(Links::ReconnectProdOutputToDeliver(Output(b)), S_FALSE);
  EXPECT_FALSE(Child(b, "Deliver"));
}

TEST_F(ProductConnectors, AVirtualInputReadsThroughAndIsNeverWrittenOrLinked) {
  const Node supplier = NewProcess();
  supplier->CreateProductOutput(bolt)->SetLabel("Out");
  b->CreateProductInput(supplier);
  const auto input = Input(b);
  // The input has no stored object of its own. Its item and label come from the output of the
  // supplier, but its activity is B.
  ASSERT_FALSE(Answers<ZEMISpecObject>(input));
  EXPECT_EQ(input->GetItem(), bolt);
  EXPECT_EQ(input->GetActivity(), b);

  Texts failures;
  SetDiagnosticObserver([&](auto, std::string_view text) { failures.emplace_back(text); });
  input->SetLabel("Other");
  // The observer writes into a local list, so it is removed as soon as the one call that should
  // report has been made.
  SetDiagnosticObserver({});
  EXPECT_THAT(failures, ElementsAre(testing::HasSubstr("UnexpectedUseOfVirtualInput")));
  EXPECT_EQ(input->GetLabel(), "Out");

  Link({{c, b}});
  // The virtual input has no flow, but the link does not take it as a free one and creates a
  // second input.
  EXPECT_EQ(b->GetProductInputs({}).Size(), 2);
}

}  // namespace
}  // namespace zenthra::test
