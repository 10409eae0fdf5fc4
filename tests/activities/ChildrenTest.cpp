/*
 * Checks how activities gain, share, lose, detail and sort their children, and which notifications
 * their process gets on the way. The tests start from the Plan fixture, whose `root` is the
 * process that Add() falls back on when no father is given. Told() yields the notification kinds
 * recorded since its last call and empties the record, so a bare Told() drops what the setup
 * caused. Ownership (FatherOf), the father shown (GetFatherActivity) and the listing (Children)
 * are checked apart, since a shared child can change one and keep the others. ObjectList counts
 * from 1.
 */
#include "activities/ZEMQPFSortUtilities.h"
#include "foundation/Connectors.h"
#include "foundation/ProcessWalks.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/interfaces/ZEMIPcsAbstractActivity.h"
#include "foundation/interfaces/ZEMIQPFApplicativeCheck.h"
#include "platform/process_interfaces/ZEMIActivityDocMapping.h"
#include "platform/process_interfaces/ZEMIPcsChildMgt.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"
#include "platform/process_interfaces/ZEMIQPFActivityTypeFactory.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/process_interfaces/ZEMIQPFProcessIdentifier.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "platform/process_interfaces/ZEMIQPFSort.h"
#include "platform/process_interfaces/ZEMIQPFTreeTabSettingAtt2.h"
#include "platform/settings/SettingsRepository.h"
#include "tests/support/Mapping.h"
#include "tests/support/Plan.h"

namespace zenthra::test {
namespace {

using ChildrenTest = Plan;

// The nodes are made together with the first child, so its record holds three groups of 3, 27, 28
// before the closing 2. The second child finds Start and Stop in place and yields one group. The
// child is listed between the two nodes.
TEST_F(ChildrenTest, TheFirstChildBringsTheNodesOfItsFathersConnectors) {
  const auto first = Tree(root)->CreateChild(kPhysical);
  EXPECT_THAT(Told(), ElementsAre(3, 27, 28, 3, 27, 28, 3, 27, 28, 2));
  EXPECT_THAT(Children(root), ElementsAre("Start", first->GetLabel().str(), "Stop"));
  EXPECT_EQ(ZEMIQPFProcessIdentifier_var(first)->GetProcessID(), first->GetLabel());
  EXPECT_EQ(first->GetFatherActivity(), root);

  Tree(root)->CreateChild(kPhysical);
  EXPECT_THAT(Told(), ElementsAre(3, 27, 28, 2));
  // A node type cannot be asked for by name: the call gives nothing and leaves the children as
  // they were.
  EXPECT_FALSE(Tree(root)->CreateChild("Start"));
  // Adding a child that is already there changes nothing. The total stays at 4, being Start, two
  // physical children and Stop, of which the type filter counts 2.
  Tree(root)->AddChild(first);
  EXPECT_EQ(Tree(root)->GetNumberOfChildren(""), 4);
  EXPECT_EQ(Tree(root)->GetNumberOfChildren(kPhysical), 2);
  EXPECT_THAT(Children(root, "NoSuchType"), ElementsAre());
}

// Control and product connectors are treated differently: two control inputs share one Start node,
// while two product inputs get a Feeder each.
TEST_F(ChildrenTest, ProductConnectorsBecomeFeedersAndDelivers) {
  const auto father = Add("P");
  Flows(father)->CreateControlInput();
  Flows(father)->CreateControlInput();
  Flows(father)->CreateControlOutput();
  Flows(father)->CreateProductInput({});
  Flows(father)->CreateProductInput({});
  const auto child = Add("K", father);
  EXPECT_THAT(Children(father), ElementsAre("Start", "K", "Stop", "Feeder", "Feeder"));
  // Gives the connector that the first node of a type stands for; [1] is the first entry of the
  // list.
  const auto node = [&](const char* type) {
    return FeatureOf(Take(Tree(father)->GetChildren(type))[1]).GetSpecObject(kAssociatedConnector);
  };
  // Of the two control inputs, the single Start node is tied to the first.
  EXPECT_EQ(node("Start"), Flows(father)->GetControlInputs()[1]);
  // A connector made once the father has children gets its node at once, which takes the count
  // from 5 to 6.
  const ZEMIQPFProductIO_var output = Flows(father)->CreateProductOutput({});
  EXPECT_EQ(Tree(father)->GetNumberOfChildren(""), 6);
  EXPECT_THAT(Children(father, "Deliver"), ElementsAre("Deliver"));
  EXPECT_EQ(node("Deliver"), output);

  // The connector nodes go along with K, hence 0 rather than 5. K has no other father, so it is
  // destroyed, and the process must not keep it in its own list either.
  Tree(father)->RemoveAllChildren();
  EXPECT_EQ(Tree(father)->GetNumberOfChildren(""), 0);
  EXPECT_FALSE(IsAlive(child));
  EXPECT_FALSE(
      FeatureOf(root).GetListOfObjects(Keys::GetKeyPhysicalActivityAggregated).Contains(child));
}

TEST_F(ChildrenTest, RemovingAnActivityBridgesItsFlowsAndTakesItsChildren) {
  // Created in reverse, so that the order A, B, C expected below can come from the links alone and
  // not from the order of creation.
  const auto c = Add("C"), b = Add("B"), a = Add("A");
  Told();
  Link(a, b);
  EXPECT_THAT(Told(), ElementsAre(35, 34, 35, 34, 30, 4));
  Link(b, c);
  EXPECT_THAT(Children(root), ElementsAre("Start", "A", "B", "C", "Stop"));

  const auto below = Add("B1", b);
  // B sits between A and C, so its removal must leave A leading straight to C. B1 has no father
  // but B and goes with it.
  RemoveObject(b);
  EXPECT_FALSE(IsAlive(below));
  EXPECT_THAT(Children(root), ElementsAre("Start", "A", "C", "Stop"));
  EXPECT_THAT(Labels(Flows(a)->GetNextActivities("")), ElementsAre("C"));

  // Cutting the bridging flow takes the connectors at both of its ends: A is left with one input
  // and no output, C with no input and one output.
  Flows(a)->RemoveControlFlowsWith(c);
  EXPECT_EQ(Flows(a)->GetControlInputs().Size(), 1);
  EXPECT_EQ(Flows(a)->GetControlOutputs().Size(), 0);
  EXPECT_EQ(Flows(c)->GetControlInputs().Size(), 0);
  EXPECT_EQ(Flows(c)->GetControlOutputs().Size(), 1);
}

// Sharing is idempotent for each father. With two fathers there is no single one to name, so
// GetFatherActivity() gives nothing.
TEST_F(ChildrenTest, ASharedChildIsListedOnceUnderEachFatherAndNeverAboveItself) {
  const auto a = Add("A"), b = Add("B");
  const auto shared = Add("S", a);
  Tree(b)->AddChild(shared);
  Tree(b)->AddChild(shared);
  EXPECT_THAT(Children(b), ElementsAre("S"));
  EXPECT_FALSE(shared->GetFatherActivity());

  // Each of these would put S below itself: S directly, A and B as its fathers, and root as the
  // father of those.
  for (const auto& above : {shared, a, b, root}) EXPECT_FALSE(Tree(shared)->AddChild(above));
  EXPECT_THAT(Children(shared), ElementsAre());
}

// The order is a father before its children and one branch finished before the next. With B and C
// below A and D below B that gives A, B, D, C; breadth first would give A, B, C, D. E, already
// below F, is not told.
TEST_F(ChildrenTest, AnInsertedTreeHearsOfItsConnectorsDepthFirst) {
  const auto a = Add("A"), f = Add("F");
  const auto b = Add("B", a);
  Add("D", b);
  Add("C", a);
  Add("E", f);
  Link(a, f);
  std::vector<std::string> told;
  const ZEMCallback callback =
      test::Listen(root, [&](const ZEMQPFActivityNotification& notification) {
        if (notification.GetNotificationKind() != QPFConnectorsModified) return;
        told.push_back(ZEMIQPFAbstractActivity_var(notification.GetFather())->GetLabel().str());
      });
  Tree(f)->AddChild(a);
  // The callback writes to the local `told`, so it has to be withdrawn before that goes out of
  // scope.
  StopListening(root, callback);
  // The start and stop nodes inside are no activities to be told.
  EXPECT_THAT(told, ElementsAre("A", "B", "D", "C"));
}

// Root goes on showing Own throughout, but the process that owns it changes. Taking it in moves
// what lies below it as well, which is why Below is checked along with it.
TEST_F(ChildrenTest, AChildThatAnotherProcessTookInReturnsWhenOnlyItsOwnShowsIt) {
  const ZEMIQPFProcessContainer_var processes = ZEMSpecGetObjectDocument(root)->GetRootContainer();
  const ZEMBaseUnknown_var other = processes->CreateProcess("");
  const auto own = Add("Own"), below = Add("Below", own);
  const auto taker = Add("Taker", other), keeper = Add("Keeper", other);
  Tree(taker)->AddChild(own);
  Tree(keeper)->AddChild(own);
  ASSERT_EQ(FatherOf(below), other);

  // Keeper, in the same process, still shows Own, so losing one of the two fathers there must not
  // send it back yet.
  RemoveObject(taker);
  EXPECT_EQ(FatherOf(own), other);
  RemoveObject(keeper);
  EXPECT_EQ(FatherOf(own), root);
  EXPECT_EQ(FatherOf(below), root);
  EXPECT_EQ(own->GetFatherActivity(), root);
  EXPECT_THAT(Children(root, kPhysical), ElementsAre("Own"));
}

// Both moves reach the first process as one QPFActivityInserted that names the child itself,
// whether it leaves or returns. Listening starts after the setup, so that the additions are not
// recorded.
TEST_F(ChildrenTest, AProcessHearsOfAChildThatAnotherProcessTakesInAndGivesBack) {
  const ZEMIQPFProcessContainer_var processes = ZEMSpecGetObjectDocument(root)->GetRootContainer();
  const auto own = Add("Own"), taker = Add("Taker", processes->CreateProcess(""));
  using Heard = std::pair<int, ZEMBaseUnknown_var>;
  std::vector<Heard> heard;
  const ZEMCallback callback = test::Listen(root, [&](const ZEMQPFActivityNotification& told) {
    heard.emplace_back(told.GetNotificationKind(), told.GetFather());
  });
  Tree(taker)->AddChild(own);
  EXPECT_THAT(heard, ElementsAre(Heard{QPFActivityInserted, own}));
  heard.clear();
  // Shown by its first father alone again, it is back in this process.
  RemoveObject(taker);
  EXPECT_THAT(heard, ElementsAre(Heard{QPFActivityInserted, own}));
  StopListening(root, callback);
}

TEST_F(ChildrenTest, ASharedChildThatOneFatherRemovesStaysInItsProcess) {
  const auto shared = Add("S"), other = Add("O");
  Tree(other)->AddChild(shared);
  // O still shows S, so removing it through root neither destroys it nor takes it off root's list,
  // and root remains its owner.
  ZEMISpecObject_var(root)->Remove(shared, 0);
  ASSERT_TRUE(IsAlive(shared));
  EXPECT_EQ(FatherOf(shared), root);
  EXPECT_THAT(Children(root, kPhysical), ElementsAre("S", "O"));
  EXPECT_THAT(Children(other), ElementsAre("S"));
  // Its process still hears what happens below it.
  Told();
  Add("Below", shared);
  EXPECT_THAT(Told(), testing::Contains(2));
}

TEST_F(ChildrenTest, ASharedChildThatAFatherOfAnotherProcessLetsGoOfKeepsItsOwner) {
  const ZEMIQPFProcessContainer_var processes = ZEMSpecGetObjectDocument(root)->GetRootContainer();
  const ZEMBaseUnknown_var other = processes->CreateProcess("");
  const auto own = Add("Own");
  Add("Next");
  // Shown there, it is taken into that process.
  Tree(other)->AddChild(own);
  // Read before the other father lets go, so that the later check compares the owner with itself
  // across RemoveAllChildren().
  const ZEMBaseUnknown_var owner = FatherOf(own);
  ASSERT_TRUE(owner);

  Tree(other)->RemoveAllChildren();
  ASSERT_TRUE(IsAlive(own));
  EXPECT_EQ(FatherOf(own), owner);
  EXPECT_THAT(Children(root, kPhysical), ElementsAre("Own", "Next"));
  // What happens below it reaches its process.
  Listen(other);
  Add("Below", own);
  EXPECT_THAT(Told(), testing::Contains(2));
}

// S leads by a control flow to F, its father to be. A listing that followed flows beyond F's own
// children would show F below itself.
TEST_F(ChildrenTest, TheNeighboursOfASharedChildDoNotBecomeChildrenOfItsOtherFather) {
  const auto shared = Add("S"), father = Add("F");
  Link(shared, father);
  // C++ leaves open which argument is evaluated first, so B may be created before A. The link is
  // what puts A first in the list.
  Link(Add("A", father), Add("B", father));
  Tree(father)->AddChild(shared);
  EXPECT_THAT(Children(father, kPhysical), ElementsAre("A", "B", "S"));
}

// Cell gives up physical children in general and then takes Drill by name. Weld is a physical type
// too, but being one no longer suffices.
TEST_F(ChildrenTest, ATypeSaysWhichChildrenItTakes) {
  const ZEMIQPFActivityTypeFactory_var library =
      ZEMIQPFActivityRoot_var(root)->CreateLibrary(directory.Path("Shop.act"));
  const ZEMUnicodeString physical;
  const auto cellType = library->CreateActivityType("Cell", &physical);
  library->CreateActivityType("Drill", &physical);
  library->CreateActivityType("Weld", &physical);
  EXPECT_EQ(cellType->RemoveAuthorizedChild(kPhysical), S_OK);
  EXPECT_EQ(cellType->SetAuthorizedChild("Drill"), S_OK);
  // Authorising the same type a second time is reported as a failure, not passed over.
  EXPECT_EQ(cellType->SetAuthorizedChild("Drill"), E_FAIL);

  const auto cell = Tree(root)->CreateChild("Cell");
  const auto drill = Tree(cell)->CreateChild("Drill");
  ASSERT_TRUE(drill);
  EXPECT_EQ(drill->GetType(), "Drill");
  EXPECT_TRUE(drill->IsSubTypeOf(kPhysical));
  EXPECT_FALSE(Tree(cell)->CreateChild("Weld"));
  EXPECT_EQ(Tree(cell)->GetNumberOfChildren(""), 1);

  // Made below root, since Cell would refuse it, so that the check gets one candidate of each
  // sort. A mixed list is split in two and answered with S_FALSE.
  const auto weld = Tree(root)->CreateChild("Weld");
  ObjectList candidates{drill, weld}, accepted, refused;
  EXPECT_EQ(ZEMIQPFApplicativeCheck_var(cell)->CheckAuthChildList(candidates, accepted, refused),
            S_FALSE);
  EXPECT_THAT(accepted, ElementsAre(drill));
  EXPECT_THAT(refused, ElementsAre(weld));
}

TEST_F(ChildrenTest, ADetailedActivityShowsTheOtherProcessUnlessThatLeadsBack) {
  const auto other = NewProcess("Other");
  const auto detailed = Add("D"), inner = Add("Inner", other);
  ZEMIPcsChildMgt_var(detailed)->SetDetail(other);
  EXPECT_THAT(Children(detailed, kPhysical), ElementsAre("Inner"));

  // Inner is shown below D, which lies in root. Detailing it by root would close the loop root, D,
  // Inner, root, so the call leaves it without a detail.
  ZEMIPcsChildMgt_var(inner)->SetDetail(root);
  EXPECT_FALSE(Tree(inner)->GetDetailContainer());

  // D outlives the document that detailed it: it then shows no children and can still be removed.
  ZEMDocumentServices::Remove(*ZEMSpecGetObjectDocument(other));
  EXPECT_THAT(Children(detailed, kPhysical), ElementsAre());
  RemoveObject(detailed);
  EXPECT_THAT(Children(root, kPhysical), ElementsAre());
}

TEST_F(ChildrenTest, WhatHappensInADetailIsToldAsOfTheActivityThatShowsIt) {
  const auto other = NewProcess("Other");
  const auto detailed = Add("D");
  // Each time the link is made, the activity subscribes once more, in place of the former.
  ZEMIPcsChildMgt_var(detailed)->SetDetail(other);
  ZEMIPcsChildMgt_var(detailed)->SetDetail(other);
  ZEMDocument_var detail = ZEMSpecGetObjectDocument(other);
  std::vector<std::pair<int, ZEMBaseUnknown_var>> told;
  auto* dispatcher = CreateActivityEvent(root)->GetDispatcher();
  dispatcher->AddCallback({}, dispatcher->GetQPFViewsChange(), [&](const auto& call) {
    const auto* notification = As<ZEMQPFActivityNotification>(call.notification);
    told.emplace_back(notification->GetNotificationKind(), notification->GetFather());
  });

  // The change is made on the other process but told with D as its father, and once: a leftover of
  // the first SetDetail() would add a second entry.
  other->SetLabel("Renamed");
  EXPECT_THAT(told, ElementsAre(std::pair(int{QPFLabelModified}, ZEMBaseUnknown_var(detailed))));
  ZEMDocumentServices::Remove(*detail);
  told.clear();
  detailed->SetLabel("Still here");
  EXPECT_THAT(told, ElementsAre(std::pair(int{QPFLabelModified}, ZEMBaseUnknown_var(detailed))));
}

// An organisational father differs from a physical one: it gets no Start or Stop nodes, an
// addition ends in 1 instead of 28, 2, the same child can be listed twice, and emptying it leaves
// the children alive.
TEST_F(ChildrenTest, AnOrganisationalProcessKeepsItsChildrenAndRefusesCycles) {
  const ZEMIQPFProcessContainer_var processes = ZEMSpecGetObjectDocument(root)->GetRootContainer();
  const ZEMIQPFChildManagement_var plant = processes->CreateProcess("OrgProcess");
  const auto line = plant->CreateChild("OrgProcess");
  Listen(plant);
  Told();
  const auto a = Add("A", line), b = Add("B", line);
  EXPECT_THAT(Told(), ElementsAre(3, 27, 1, 3, 27, 1));
  EXPECT_THAT(Children(line), ElementsAre("A", "B"));
  EXPECT_EQ(Flows(a)->GetControlInputs().Size(), 1);
  EXPECT_EQ(Flows(a)->GetControlOutputs().Size(), 1);
  EXPECT_FALSE(Tree(line)->AddChild(plant));
  ObjectList top;
  GetTopLevelPhysicalActivities(ZEMIPcsAbstractActivity_var(a).get(), &top);
  EXPECT_THAT(Labels(top), ElementsAre("B", "A"));
  const CFDirection forward = CFForward;
  EXPECT_THAT(Take(GetActivitiesAlongControlFlow(nullptr, ZEMIQPFActivity_var(line).get(), &forward,
                                                 u"PhysicalActivity")),
              ElementsAre());

  // Setting the label to its present value is still told.
  line->SetLabel(line->GetLabel());
  EXPECT_THAT(Told(), ElementsAre(QPFLabelModified));
  // The cycle time of an organisational process cannot be set: the call is ignored and 0 is read
  // back.
  ZEMIQPFActivity_var(line)->SetSpecifiedCycleTime(4);
  EXPECT_EQ(ZEMIQPFActivity_var(line)->GetSpecifiedCycleTime(), 0);

  Flows(a)->LinkProductTo(b);
  EXPECT_THAT(Labels(Flows(a)->GetNextProductActivities({})), ElementsAre("B"));
  RemoveObject(b);
  EXPECT_THAT(Children(line), ElementsAre("A"));
  EXPECT_THAT(Flows(a)->GetNextProductActivities({}), ElementsAre());

  // Unlike a physical father, this one lists A twice, so the count goes from 1 to 2.
  Tree(line)->AddChild(a);
  EXPECT_EQ(Tree(line)->GetNumberOfChildren(""), 2);
  Tree(line)->RemoveAllChildren();
  EXPECT_EQ(Tree(line)->GetNumberOfChildren(""), 0);
  EXPECT_TRUE(IsAlive(a));
}

TEST_F(ChildrenTest, AnOrganisationalProcessDoesNotTakeAnActivityThatAPhysicalFatherShows) {
  const ZEMIQPFProcessContainer_var processes = ZEMSpecGetObjectDocument(root)->GetRootContainer();
  const ZEMIQPFChildManagement_var plant = processes->CreateProcess("OrgProcess");
  const auto shown = Add("S");
  EXPECT_FALSE(plant->AddChild(shown));
  EXPECT_EQ(FatherOf(shown), root);
  EXPECT_THAT(Children(plant), ElementsAre());
  // Its process still hears of what happens below it.
  Told();
  Add("Below", shown);
  EXPECT_THAT(Told(), testing::Contains(2));
}

TEST_F(ChildrenTest, ChildrenAreSortedByTheirFathersCriterionOnceTheSettingAsksForIt) {
  // The sort indices 2, 3, 1 differ from the order of creation, so each criterion gives an order
  // of its own.
  ZEMIQPFSort_var(Add("10 b"))->SetSortIndex(2);
  ZEMIQPFSort_var(Add("9 c"))->SetSortIndex(3);
  ZEMIQPFSort_var(Add("100 a"))->SetSortIndex(1);
  const auto sorted = [&](int criterion) {
    ZEMIQPFSort_var(root)->SetSortCriteria(criterion);
    ObjectList children = Take(Tree(root)->GetStoredChildren(kPhysical));
    // DoQuickSort() reorders the list behind this pointer, so the result is read from `children`.
    ObjectList* list = &children;
    ZEMQPFSortUtilities::DoQuickSort(root, list);
    return Labels(children);
  };
  // While the setting is off, the criterion is stored but the order of creation stays.
  EXPECT_THAT(sorted(ZEMIQPFSort::Numeric), ElementsAre("10 b", "9 c", "100 a"));

  const ZEMIQPFTreeTabSettingAtt2_var settings =
      ZEMInstantiateComponent("ZEMQPFTreeTabSettingCtrl");
  settings->SetDisplayProcessOrder(1);
  EXPECT_THAT(sorted(ZEMIQPFSort::Numeric), ElementsAre("9 c", "10 b", "100 a"));
  // Compared as text, "10 b" precedes "100 a" because a space sorts before the digit 0, and "9 c"
  // comes last because 9 sorts after 1.
  EXPECT_THAT(sorted(ZEMIQPFSort::Alphabetic), ElementsAre("10 b", "100 a", "9 c"));
  EXPECT_THAT(sorted(ZEMIQPFSort::BySortIndex), ElementsAre("100 a", "10 b", "9 c"));
  ZEMIQPFSort_var(root)->SetSortCriteria(7);
  ObjectList children = Take(Tree(root)->GetStoredChildren(kPhysical));
  ObjectList* list = &children;
  EXPECT_EQ(ZEMQPFSortUtilities::DoQuickSort(root, list), S_FALSE);

  // A locked setting refuses the change and keeps its value, so sorting stays on.
  SettingsRepository::Named("TorvaConfig").SetLocked("DisplayProcessOrder", true);
  EXPECT_EQ(settings->SetDisplayProcessOrder(0), E_FAIL);
  EXPECT_THAT(sorted(ZEMIQPFSort::BySortIndex), ElementsAre("100 a", "10 b", "9 c"));
  // The lock must come off before the reset, which would otherwise fail as above and leave sorting
  // on.
  SettingsRepository::Named("TorvaConfig").SetLocked("DisplayProcessOrder", false);
  settings->SetDisplayProcessOrder(0);
  EXPECT_THAT(sorted(ZEMIQPFSort::BySortIndex), ElementsAre("10 b", "9 c", "100 a"));
}

TEST_F(ChildrenTest, ANumericSortReadsANameAsTheFormatOfARealNumberDoes) {
  const auto father = Add("F");
  // Leading white space, a sign, an exponent and a hexadecimal prefix are read, and trailing text
  // is ignored. The values here are 16, 5, -3, 0 for "x", which holds no number, 10, 12 and 11, so
  // the sorted list runs -3, 0, 5, 10, 11, 12, 16.
  for (const char* name : {"0x10", "\n\v5", "-3", "x", "1e1", "\f+12", "\r\t11z"}) {
    Add(name, father);
  }
  const ZEMIQPFTreeTabSettingAtt2_var settings =
      ZEMInstantiateComponent("ZEMQPFTreeTabSettingCtrl");
  settings->SetDisplayProcessOrder(1);
  ZEMIQPFSort_var(father)->SetSortCriteria(ZEMIQPFSort::Numeric);
  ObjectList children = Take(Tree(father)->GetStoredChildren(kPhysical));
  ObjectList* list = &children;
  EXPECT_EQ(ZEMQPFSortUtilities::DoQuickSort(father, list), S_OK);
  EXPECT_THAT(Labels(children), ElementsAre("-3", "x", "\n\v5", "1e1", "\r\t11z", "\f+12", "0x10"));
  settings->SetDisplayProcessOrder(0);
}

// Without a stored criterion, a mapped activity starts out as BySortIndex and an unmapped one as
// NoSort. The inner block ends the mapped mode before the other begins.
TEST_F(ChildrenTest, AnActivityThatTheHostMapsKeepsItsSortCriterionInTheDocument) {
  {
    const ScopedMappingMode mapped(ZEMIActivityDocMapping::Mapped);
    const ZEMIQPFSort_var a = Add("A"), b = Add("B");
    int criterion = 0;
    a->GetSortCriteria(&criterion);
    EXPECT_EQ(criterion, ZEMIQPFSort::BySortIndex);
    a->SetSortCriteria(ZEMIQPFSort::Alphabetic);
    a->SetSortIndex(2.5);
    a->SaveSort();
    // 5 is no criterion that survives: after the reload it reads as NoSort.
    b->SetSortCriteria(5);
    b->SaveSort();
    Reload();
    const auto criterionOf = [](const ZEMIQPFSort_var& sort) {
      int criterion = -1;
      sort->GetSortCriteria(&criterion);
      return criterion;
    };
    // The activities are fetched anew from root after the reload, by position: A is first, B
    // second.
    const ObjectList children = Take(Tree(root)->GetChildren(kPhysical));
    EXPECT_EQ(criterionOf(children[1]), ZEMIQPFSort::Alphabetic);
    EXPECT_EQ(criterionOf(children[2]), ZEMIQPFSort::NoSort);
    double index = 0;
    ZEMIQPFSort_var(children[1])->GetSortIndex(&index);
    EXPECT_EQ(index, 2.5);
  }
  const ScopedMappingMode unmapped(ZEMIActivityDocMapping::NotMapped);
  int criterion = -1;
  ZEMIQPFSort_var(Add("C"))->GetSortCriteria(&criterion);
  EXPECT_EQ(criterion, ZEMIQPFSort::NoSort);
}

// A walk that called itself would need a stack frame for each of the 20,000 levels and could run
// out of stack.
TEST_F(ChildrenTest, ADeepTreeIsWalkedSavedAndRemovedWithoutRecursion) {
  constexpr int kDepth = 20'000;
  const auto top = Add("Top");
  ZEMIQPFAbstractActivity_var bottom = top;
  for (int i = 0; i < kDepth; ++i) bottom = Tree(bottom)->CreateChild(kPhysical);
  Reload();
  // Top and the 20,000 activities below it make 20,001; the type filter leaves out connector
  // nodes.
  EXPECT_EQ(Take(GetAllDescendance(Tree(root).get(), u"PhysicalActivity")).Size(), kDepth + 1);
  Tree(root)->RemoveAllChildren();
  // Root itself is the one activity left, so none of the chain remains behind in the container.
  EXPECT_EQ(ContainerOf(root)->ListMembers<ZEMIQPFActivity>().size(), 1u);
}

}  // namespace
}  // namespace zenthra::test
