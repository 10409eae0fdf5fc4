/*
 * Checks what linking two activities creates, reuses, refuses and announces, and how switches and
 * joins are put into existing flows. Most tests link nodes of one process and then read back the
 * flows, connectors and border nodes that resulted. Results follow a pattern: S_OK for done or
 * yes, S_FALSE for nothing to do or no, and E_FAIL for a request that cannot be met. Refusals are
 * also checked for side effects, through notifications, feature counts or the saved document.
 */
#include "foundation/interfaces/ZEMIPcsControlIO.h"
#include "tests/flows/Flows.h"
#include "tests/support/Sandbox.h"

namespace zenthra::test {
namespace {

using Linking = FlowsTest;

TEST_F(Linking, ALinkMakesConnectorsAndBothFlowsOnce) {
  ZEMBaseUnknown_var flow;
  // Returns what the process announces during the link, so that the same call can be made twice
  // with different expectations.
  const auto link = [&](HRESULT expected) {
    return Announced(
        [&] { EXPECT_EQ(Links::Link(a, b, flow, Links::QPFLinkWithChecks), expected); });
  };
  EXPECT_THAT(link(S_OK), ElementsAre("35 A", "34 B", "35 B", "34 A", "30 P", "4 A", "38/35 A",
                                      "38/34 B", "38/32 P", "3 P"));
  EXPECT_EQ(ControlFlows(p), ObjectList{flow});
  EXPECT_THAT(Shown(ProductFlows(p)), ElementsAre("A=B"));

  // The handle still holds the flow of the first call. Finding it empty afterwards shows that a
  // repeated link clears it instead of leaving the old flow in place.
  EXPECT_THAT(link(S_FALSE), ElementsAre());
  EXPECT_FALSE(flow);
}

TEST_F(Linking, WithoutChecksASecondLinkSharesTheOutputButNotTheInput) {
  Link({{a, b}});
  ZEMBaseUnknown_var flow;
  // Without the check for an existing link, a second A>B arises beside the first. A keeps its
  // single product output, while B gets a second product input, because the first is taken. Some
  // notifications are sent even in this mode.
  EXPECT_THAT(Announced([&] { Links::Link(a, b, flow, Links::QPFLinkNoCheckNoEvent); }),
              ElementsAre("30 P", "4 A", "38/34 B", "38/32 P"));
  EXPECT_THAT(Shown(ControlFlows(p)), ElementsAre("A>B", "A>B"));
  EXPECT_EQ(a->GetProductOutputs({}).Size(), 1);
  EXPECT_EQ(b->GetProductInputs({}).Size(), 2);
}

// The last pair links an activity to itself.
TEST_F(Linking, CyclesAreAllowed) { Link({{a, b}, {b, a}, {a, a}}); }

TEST_F(Linking, ALinkBetweenTwoBusyActivitiesIsStillFound) {
  // Gives A fifty successors and B fifty predecessors with no link between the two. A search from
  // either end then has many connectors to pass before it can tell whether A>B exists.
  for (int i = 0; i < 50; ++i) Link({{a, Add("X")}, {Add("Y"), b}});
  EXPECT_EQ(Links::Link(a, b), S_OK);
  EXPECT_EQ(Links::Link(a, b), S_FALSE);
}

TEST_F(Linking, ProductsPassThroughJunctions) {
  const Node j = Add("J", "AndIn"), k = Add("K", "AndOut"), d = Add("D");
  Link({{a, j}, {b, j}, {j, k}, {k, c}, {k, d}});
  EXPECT_EQ(ControlFlows(p).Size(), 5);
  // Product flows skip the junctions: two sources times two targets make four flows, beside five
  // control flows. The junctions get no product inputs, and J takes both of its predecessors on
  // one control input.
  EXPECT_THAT(Shown(ProductFlows(p)), UnorderedElementsAre("A=C", "B=C", "A=D", "B=D"));
  EXPECT_EQ(c->GetProductInputs({}).Size(), 2);
  EXPECT_EQ(j->GetProductInputs({}).Size() + k->GetProductInputs({}).Size(), 0);
  EXPECT_EQ(j->GetControlInputs().Size(), 1);
}

TEST_F(Linking, OneFeederServesTheStartAndEachProductGetsItsOwnDelivery) {
  const Node start = Child(p, "Start"), stop = Child(p, "Stop");
  Link({{start, a}, {start, b}, {a, stop}, {b, stop}});
  // Both products of the start come from one feeder, but each activity that ends at the stop gets
  // a delivery of its own.
  EXPECT_THAT(Shown(ProductFlows(p)),
              ElementsAre("Feeder=A", "Feeder=B", "A=Deliver", "B=Deliver"));
  EXPECT_EQ(Children(p, "Feeder").Size(), 1);
  EXPECT_EQ(Children(p, "Deliver").Size(), 2);
}

TEST_F(Linking, AnInputThatIsAddedOrFreedIsTakenBeforeANewOneIsMade) {
  const Node d = Add("D"), stop = Child(p, "Stop");
  Link({{a, c}, {b, c}, {a, stop}, {b, stop}, {c, stop}});
  const ObjectList deliveries = Children(p, "Deliver");
  ASSERT_EQ(deliveries.Size(), 3);
  // Gives an existing delivery a second input that has no flow yet. The link from D takes it, so
  // the number of deliveries stays at three.
  const ZEMIQPFProductIO_var added = Node(deliveries[1])->CreateProductInput({});
  Link({{d, stop}});
  EXPECT_EQ(Children(p, "Deliver"), deliveries);
  EXPECT_EQ(Take(added->GetProductFlows()).Size(), 1);

  // Frees one input of C, and the loop then frees one delivery by removing B=Deliver. The next two
  // links have to fill these gaps: C stays at two inputs and no fourth delivery appears.
  a->RemoveProductFlowsWith(c);
  for (const ZEMBaseUnknown_var& flow : ProductFlows(p)) {
    if (Shown({flow}) == Texts{"B=Deliver"}) RemoveFeature(flow);
  }
  Link({{d, c}, {Add("E"), stop}});
  EXPECT_EQ(c->GetProductInputs({}).Size(), 2);
  EXPECT_EQ(Children(p, "Deliver"), deliveries);
  EXPECT_THAT(Shown(ProductFlows(p)), UnorderedElementsAre("B=C", "A=Deliver", "C=Deliver",
                                                           "D=Deliver", "D=C", "E=Deliver"));
}

TEST_F(Linking, BordersAndRootsTakeLinksOnOneSideOrNone) {
  // The columns are the node, the answer to linking from it and the answer to linking to it. A
  // start can only be a source and a stop only a target, while a root, a feeder and a delivery are
  // neither. A missing node is an error and not a plain no.
  const std::tuple<Node, HRESULT, HRESULT> cases[] = {{a, S_OK, S_OK},
                                                      {Child(p, "Start"), S_OK, S_FALSE},
                                                      {Child(p, "Stop"), S_FALSE, S_OK},
                                                      {Add("F", "Feeder"), S_FALSE, S_FALSE},
                                                      {Add("D", "Deliver"), S_FALSE, S_FALSE},
                                                      {p, S_FALSE, S_FALSE},
                                                      {nullptr, E_FAIL, E_FAIL}};
  for (const auto& [node, from, to] : cases) {
    SCOPED_TRACE(Name(node));
    EXPECT_EQ(Links::CanLinkFrom(node), from);
    EXPECT_EQ(Links::CanLinkTo(node), to);
  }
}

TEST_F(Linking, ALinkAcrossFathersFailsAndLeavesNoFlow) {
  const Node inner = AddUnder(b, "b1");
  // S_OK here means yes, the link does violate the hierarchy. The check for an existing link below
  // answers no with S_FALSE.
  EXPECT_EQ(Links::LinkViolatesHierachy(a, inner), S_OK);
  EXPECT_EQ(Links::Link(a, inner), E_FAIL);
  EXPECT_EQ(Links::AreAllreadyLinked(a, inner), S_FALSE);
  EXPECT_TRUE(ProductFlows(p).empty());
}

TEST_F(Linking, ARefusedLinkChangesNothingAndTellsNothing) {
  const TemporaryDirectory directory;
  const std::string file = directory.Path("Plan.ZEMProcess");
  // Saves the document and returns the content of the file, so a leftover connector or attribute
  // shows up even if no test asks for it by name.
  const auto saved = [&] {
    EXPECT_EQ(ZEMDocumentServices::SaveAs(*document, file), S_OK);
    return ContentOf(file);
  };
  // In a process of its own each: what an earlier case made would hide what a later one makes.
  const struct {
    const char* name;
    std::function<std::pair<Node, Node>(const Node& root)> ends;
  } cases[] = {
      {"to its father",
       [](const Node& root) {
         const Node father = AddUnder(root, "F");
         return std::pair(AddUnder(father, "f1"), father);
       }},
      {"to its child",
       [](const Node& root) {
         const Node father = AddUnder(root, "F");
         return std::pair(father, AddUnder(father, "f1"));
       }},
      {"across fathers",
       [](const Node& root) {
         return std::pair(AddUnder(root, "A"), AddUnder(AddUnder(root, "B"), "b1"));
       }},
      {"from the root", [](const Node& root) { return std::pair(root, AddUnder(root, "A")); }},
      {"to the root", [](const Node& root) { return std::pair(AddUnder(root, "A"), root); }},
      {"from a stop node",
       [](const Node& root) { return std::pair(Child(root, "Stop"), AddUnder(root, "A")); }},
      {"to a start node",
       [](const Node& root) { return std::pair(AddUnder(root, "A"), Child(root, "Start")); }},
      {"from a feeder",
       [](const Node& root) {
         return std::pair(AddUnder(root, "F", "Feeder"), AddUnder(root, "A"));
       }},
      {"to a delivery",
       [](const Node& root) {
         return std::pair(AddUnder(root, "A"), AddUnder(root, "D", "Deliver"));
       }},
  };
  for (const auto& [name, ends] : cases) {
    SCOPED_TRACE(name);
    const Node root = NewProcess();
    const auto [from, to] = ends(root);
    // Taken after the nodes of the case are made, so that any difference comes from the refused
    // links alone.
    const std::string before = saved();
    ZEMBaseUnknown_var flow;
    const Texts heard = Announced(root, [&] {
      // Both overloads are tried, with and without an explicit mode, and neither may leave a
      // trace.
      EXPECT_EQ(Links::Link(from, to, flow, Links::QPFLinkWithChecks), E_FAIL);
      EXPECT_EQ(Links::Link(from, to), E_FAIL);
    });
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_FALSE(flow);
    // Compares inside EXPECT_TRUE so that a failure does not print both files in full.
    EXPECT_TRUE(saved() == before);
  }
}

TEST_F(Linking, ASwitchGoesIntoTheOnlyFlowAndGetsAnOutputForEachBranch) {
  Link({{a, b}});
  Node choice, another;
  ASSERT_EQ(Links::InsertSwitchAfter(a, choice), S_OK);
  ZEMIQPFAbstractActivity_var(choice)->SetLabel("S");
  EXPECT_THAT(Shown(ControlFlows(p)), ElementsAre("A>S", "S>B"));
  // The switch splits the control flow in two, but the product still goes from A to B in one flow,
  // since products pass through it.
  EXPECT_EQ(ProductFlows(p).Size(), 1);

  Link({{choice, c}});
  EXPECT_EQ(choice->GetControlOutputs().Size(), 2);
  EXPECT_THAT(Names(choice->GetNextActivities("")), ElementsAre("B", "C"));
  EXPECT_THAT(Shown(ProductFlows(p)), ElementsAre("A=B", "A=C"));
  // The switch now has two flows going out, so there is no single flow to put another one into.
  // The answer is S_FALSE and the handle stays empty.
  EXPECT_EQ(Links::InsertSwitchAfter(choice, another), S_FALSE);
  EXPECT_FALSE(another);
}

TEST_F(Linking, AnOrJoinGoesBeforeAnActivityWithOnePredecessor) {
  Link({{a, b}, {a, c}, {b, c}});
  Node join;
  // C has two predecessors, A and B, so no join is inserted. B has just one, and the chain becomes
  // A, join, B.
  EXPECT_EQ(Links::InsertOrInBefore(c, join), S_FALSE);
  ASSERT_EQ(Links::InsertOrInBefore(b, join), S_OK);
  EXPECT_EQ(b->GetPreviousActivities(""), ObjectList{join});
  EXPECT_EQ(join->GetPreviousActivities(""), ObjectList{a});
}

TEST_F(Linking, ANodeIsNotPutIntoAFlowAcrossFathers) {
  const Node inner = AddUnder(b, "b1");
  // Connects the control connectors directly and names P as the holder, because Link would refuse
  // ends with different fathers. The second such flow, from D to b2, serves the insertion before a
  // node.
  ZEMIPcsControlIO_var(a->CreateControlOutput())->ConnectToUnder(inner->CreateControlInput(), p);
  const Node d = Add("D"), other = AddUnder(b, "b2");
  ZEMIPcsControlIO_var(d->CreateControlOutput())->ConnectToUnder(other->CreateControlInput(), p);
  const ObjectList flows = ControlFlows(p);
  // Counting features also reveals a node or connector that was created and then abandoned without
  // being part of a flow.
  const std::size_t features = ContainerOf(p)->CountFeatures();
  Node node;
  EXPECT_THAT(Announced([&] {
                EXPECT_EQ(Links::InsertSwitchAfter(a, node), E_FAIL);
                EXPECT_EQ(Links::InsertOrInBefore(other, node), E_FAIL);
              }),
              ElementsAre());
  EXPECT_FALSE(node);
  EXPECT_EQ(ControlFlows(p), flows);
  EXPECT_EQ(ContainerOf(p)->CountFeatures(), features);
}

}  // namespace
}  // namespace zenthra::test
