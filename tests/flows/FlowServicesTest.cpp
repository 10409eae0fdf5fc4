/*
 * Checks which flows the flow services create, list and rebuild, against small graphs linked
 * through the shared fixture. The tests describe flows as text: "A>B" is a control flow and "A=B"
 * is a product flow. Links made during setup create both kinds, so the rebuild tests start from
 * existing product flows and compare them with what the rebuild leaves. Tests with an unordered
 * matcher accept the flows in whatever order they come, while the others fix the order too.
 */
#include "flows/ZEMQPFFlowsServices.h"
#include "flows/ZEMQPFPrivateLinkServices.h"
#include "tests/flows/Flows.h"
#include "tests/support/Products.h"

namespace zenthra::test {
namespace {

class FlowServices : public FlowsTest {
 protected:
  static Texts ProductsAlong(const ZEMIQPFControlFlow_var& flow) {
    ObjectList flows;
    EXPECT_EQ(ZEMQPFFlowsServices::ProductFlowsForControlFlow(flow, &flows), S_OK);
    return Shown(flows);
  }

  // Rebuild works on a whole root, so p is converted to its root interface before the call.
  HRESULT Rebuild() const {
    return ZEMQPFPrivateLinkServices::RebuildProductFlows(As<ZEMIQPFActivityRoot>(p));
  }
};

TEST_F(FlowServices, AddingAFlowHandsItBack) {
  ZEMIQPFControlFlow_var control;
  ZEMIQPFProductFlow_var product;
  EXPECT_EQ(ZEMQPFFlowsServices::AddControlFlow(a, b, Out(control)), S_OK);
  EXPECT_EQ(ZEMQPFFlowsServices::AddProductFlow(a, b, Out(product)), S_OK);
  EXPECT_THAT(Shown({control, product}), ElementsAre("A>B", "A=B"));
  // c1 lies under C while A lies under P, so the two ends have no common father and the call
  // fails.
  EXPECT_EQ(ZEMQPFFlowsServices::AddProductFlow(a, AddUnder(c, "c1"), Out(product)), E_FAIL);
}

TEST_F(FlowServices, FlowsAreListedOnlyTowardsMembersOfTheSet) {
  Link({{a, b}, {b, c}, {c, Add("D")}});
  // The list starts with an activity in it and is then reused for three queries. The last result
  // holds two flows, not the earlier four plus two, so a query replaces the content instead of
  // appending. C>D is missing because D is not in the given set.
  ObjectList flows{a};
  ZEMQPFFlowsServices::GetLinkBetweenActivities({a, b, c}, flows);
  EXPECT_THAT(Shown(flows), ElementsAre("B>C", "A>B", "B=C", "A=B"));
  ZEMQPFFlowsServices::GetLinkBetween(b, {a, c}, flows);
  EXPECT_THAT(Shown(flows), ElementsAre("B>C", "A>B", "B=C", "A=B"));
  ZEMQPFFlowsServices::GetLinkBetween(c, {a, b}, flows);
  EXPECT_THAT(Shown(flows), ElementsAre("B>C", "B=C"));
}

TEST_F(FlowServices, OnlyProductsThatCrossAControlFlowAccompanyIt) {
  const Node j = Add("J", "AndIn"), k = Add("K", "AndOut"), d = Add("D");
  // A and B join in J, and K splits to C and D. All four products cross J>K, but A=B runs beside
  // it and is left out. The first flow out of K leads to C, so the two products bound for D drop
  // out there.
  Link({{a, b}, {a, j}, {b, j}, {j, k}, {k, c}, {k, d}});
  EXPECT_THAT(ProductsAlong(FlowFrom(j)), UnorderedElementsAre("A=C", "B=C", "A=D", "B=D"));
  EXPECT_THAT(ProductsAlong(FlowFrom(k)), UnorderedElementsAre("A=C", "B=C"));

  const Node start = Child(p, "Start");
  Link({{start, a}, {d, Child(p, "Stop")}});
  EXPECT_THAT(ProductsAlong(FlowFrom(start)), ElementsAre("Feeder=A"));
  EXPECT_THAT(ProductsAlong(FlowFrom(d)), ElementsAre("D=Deliver"));
}

TEST_F(FlowServices, AProductFlowAccompaniesOnlyTheControlFlowThatItFollows) {
  Link({{a, b}, {b, a}});
  EXPECT_THAT(ProductsAlong(FlowFrom(a)), ElementsAre("A=B"));
  EXPECT_THAT(ProductsAlong(FlowFrom(b)), ElementsAre("B=A"));
}

TEST_F(FlowServices, RebuildingReplacesTheProductFlowsAndKeepsTheControlFlows) {
  const Node j = Add("J", "AndIn"), k = Add("K", "AndOut"), d = Add("D");
  Link({{a, j}, {b, j}, {j, k}, {k, c}, {k, d}});
  const ObjectList control = ControlFlows(p), former = ProductFlows(p);
  EXPECT_EQ(Rebuild(), S_OK);
  EXPECT_EQ(ControlFlows(p), control);
  EXPECT_THAT(Shown(ProductFlows(p)), UnorderedElementsAre("A=C", "B=C", "A=D", "B=D"));
  // The expected texts equal those before the rebuild, so they alone would not show that anything
  // happened. The dead former objects prove that the flows were made anew.
  EXPECT_TRUE(std::ranges::none_of(former, IsAlive));
}

TEST_F(FlowServices, RebuildingFollowsTheControlFlowsAndSparesAFeederWithItsOwnProduct) {
  const Node inner = AddUnder(a, "a1");
  Link({{c, b}, {b, a}});
  Link({{Child(a, "Start"), inner}, {inner, Child(a, "Stop")}});
  const Node bound = Child(a, "Feeder");
  const ZEMIQPFItem_var bolt = NewProduct("Bolt");
  // After the links, A has a feeder without a product of its own, and this input adds one that
  // carries the bolt. The rebuild also reaches inside A: it drops the first feeder, makes a fresh
  // one and keeps the one with the bolt, which gives "Feeder=a1" twice.
  const auto own = a->CreateProductInput(bolt);

  EXPECT_EQ(Rebuild(), S_OK);
  EXPECT_THAT(Shown(ProductFlows(p)), ElementsAre("C=B", "B=A"));
  EXPECT_THAT(Shown(ProductFlows(a)), ElementsAre("Feeder=a1", "Feeder=a1", "a1=Deliver"));
  EXPECT_FALSE(IsAlive(bound));
  EXPECT_EQ(own->GetItem(), bolt);
}

TEST_F(FlowServices, SortingSendsPredecessorsToTheBack) {
  // The using declaration makes the inherited method public in Sorter, so the test can call it.
  struct Sorter : ZEMQPFPrivateLinkServices {
    using ZEMQPFPrivateLinkServices::SortActitivtyList;
  };
  const Node d = Add("D"), e = Add("E");
  Link({{a, b}, {b, c}, {a, d}});
  // The second case passes just C and an object that is not an activity: the document drops out,
  // and the predecessors B and A are added. In the third, C, D and E have no successor and so come
  // before B and A.
  const std::pair<ObjectList, Texts> cases[] = {{{a, b, c}, {"C", "B", "A"}},
                                                {{c, document}, {"C", "B", "A"}},
                                                {{a, b, c, d, e}, {"C", "D", "E", "B", "A"}}};
  // The pair is copied, because the sort changes its list in place and the table is const.
  for (auto [activities, sorted] : cases) {
    EXPECT_EQ(Sorter::SortActitivtyList(&activities), S_OK);
    EXPECT_EQ(Names(activities), sorted);
  }
}

TEST_F(FlowServices, ALongChainIsRebuiltWithoutSortingItStepByStep) {
  Node last = Add("First");
  for (const Node& loose : {a, b, c}) RemoveObject(loose);
  for (int i = 0; i < 20'000; ++i) {
    const Node next = Add("Next");
    // The exchange yields the old end of the chain and stores the new one, so 20,000 rounds give
    // 20,001 activities and 20,000 product flows.
    Link({{std::exchange(last, next), next}});
  }
  EXPECT_EQ(Rebuild(), S_OK);
  EXPECT_EQ(ProductFlows(p).Size(), 20'000);
}

TEST_F(FlowServices, AFlowWithoutAFatherGoesUnderTheFatherOfItsEnds) {
  Link({{a, b}});
  const auto flow = FlowFrom(a);
  ZEMIQPFActivity_var holder;
  EXPECT_EQ(ZEMQPFPrivateLinkServices::AggregateControlFlow(flow, holder), E_FAIL);
  // A flow that still has a father is refused with E_FAIL. Taking it out of the list of P makes it
  // fatherless, and the second call can then place it and report P as the holder.
  FeatureOf(p).RemoveElement(Attribute("CFSons"), flow);
  EXPECT_THAT(Announced([&] { ZEMQPFPrivateLinkServices::AggregateControlFlow(flow, holder); }),
              ElementsAre("30 P"));
  EXPECT_EQ(holder, p);
  EXPECT_EQ(ControlFlows(p), ObjectList{flow});
}

TEST_F(FlowServices, LoopsEnd) {
  const Node join = Add("O", "OrIn"), choice = Add("W", "Switch");
  Link({{a, join}, {join, choice}, {choice, b}, {b, c}, {c, b}});
  // Two cycles are present: this loop back from W to O, and B and C feeding each other. Both the
  // listing and the rebuild must come to an end on them.
  choice->CreateControlOutput()->LinkWithLoopBack(join->CreateControlInput());
  EXPECT_THAT(ProductsAlong(FlowFrom(join)), ElementsAre("A=B"));
  EXPECT_EQ(Rebuild(), S_OK);
  EXPECT_THAT(Shown(ProductFlows(p)), UnorderedElementsAre("A=B", "B=C", "C=B"));
}

}  // namespace
}  // namespace zenthra::test
