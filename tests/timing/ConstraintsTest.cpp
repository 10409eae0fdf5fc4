/*
 * Checks what constraints between activities do to a condition's text, to the lists read from
 * either end and to the notifications sent. Each test builds a small tree of labelled activities
 * under the fixture's root, ties some together and compares the results with literal values. The
 * first group covers constraints that become terms of a condition, the second those on time, kept
 * in one list that extends the root. Notifications gather until Told() returns and clears them, so
 * calling it before a step leaves just that step's own.
 */
#include <optional>

#include "foundation/interfaces/ZEMIQPFConditionMgt.h"
#include "foundation/interfaces/ZEMIQPFStateMgt.h"
#include "platform/knowledge/ZEMIKvoParm.h"
#include "platform/process_interfaces/ZEMIActivityDocMapping.h"
#include "platform/process_interfaces/ZEMIConstraintToPreviousCycle.h"
#include "platform/process_interfaces/ZEMIPcsTimeConstraintsMgt.h"
#include "platform/process_interfaces/ZEMIPcsTimeCstExt.h"
#include "platform/process_interfaces/ZEMIQPFPrecedenceMgt.h"
#include "platform/process_interfaces/ZEMIQPFProcessConstraintsMgt.h"
#include "platform/runtime/ZEMError.h"
#include "tests/support/Mapping.h"
#include "tests/support/Schedule.h"
#include "timing/ZEMKeySetZEMPCSTimeConstraint.h"

namespace zenthra::test {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Constraints : public Schedule {
 protected:
  static HRESULT Wait(const Node& waiting, const Node& awaited, int kind = Precedence_Constraint) {
    return ZEMIQPFProcessConstraintsMgt_var(waiting)->AddConstraint(awaited.get(), kind);
  }

  static std::string ConditionOf(const ZEMIQPFConditionMgt_var& activity) {
    // The caller has to free this string, so the pointer owns it with SysFreeString as its deleter
    // until the copy is made.
    const std::unique_ptr<char16_t, decltype(&SysFreeString)> text(activity->GetCondition(),
                                                                   SysFreeString);
    return ZEMUnicodeString(text.get()).str();
  }

  static Names Possible(const ZEMIQPFPrecedenceMgt_var& activity) {
    return Labels(Take(activity->GetPossiblePrecedenceActivities()));
  }
};

TEST_F(Constraints, AreTheTermsOfTheCondition) {
  const Node t = Add("T"), a = Add("A"), b = Add("B"), c = Add("C");
  Told();
  Wait(t, a), Wait(t, b), Wait(t, c, Start_Constraint);
  EXPECT_THAT(Told(), ElementsAre("3 T", "41 T A", "3 T", "41 T B", "3 T", "41 T C"));
  // Terms are numbered in the order of adding, and the kind picks the awaited state: Executee for
  // a precedence, Start for a start constraint.
  EXPECT_EQ(ConditionOf(t), R"(a1=="Executee" and a2=="Executee" and a3=="Start")");
  EXPECT_EQ(Wait(t, a, Start_Constraint), E_FAIL);
  for (const int noKind : {-1, int{All_Constraints}, 4}) EXPECT_EQ(Wait(a, b, noKind), E_FAIL);
  // T already waits for A, so a flow from T to A would put each before the other.
  EXPECT_EQ(ZEMGetLastError(ZEMIQPFFlowMgt_var(t)->LinkTo(a))->GetMsgId(), "CFERR_0001");

  Told();
  const ZEMIQPFProcessConstraintsMgt_var constraints = t;
  EXPECT_EQ(constraints->RemoveConstraint(b.get(), Precedence_Constraint), S_OK);
  // Removing the same precedence again succeeds but sends nothing, whereas a kind that B was not
  // awaited with gives S_FALSE.
  EXPECT_EQ(constraints->RemoveConstraint(b.get(), Precedence_Constraint), S_OK);
  EXPECT_EQ(constraints->RemoveConstraint(b.get(), End_Constraint), S_FALSE);
  EXPECT_THAT(Told(), ElementsAre("42 T B", "3 T"));
  // The remaining terms close up: C was a3, is a2 now, and becomes a1 once A is deleted.
  EXPECT_EQ(ConditionOf(t), R"(a1=="Executee" and a2=="Start")");
  RemoveObject(a);
  EXPECT_EQ(ConditionOf(t), R"(a1=="Start")");
  RemoveObject(c);
  EXPECT_EQ(ConditionOf(t), "");
}

TEST_F(Constraints, AreListedFromBothEndsAfterALoad) {
  Wait(Add("T"), Add("A"), End_Constraint);
  Wait(Find("T"), Add("B"));
  Reload();
  const int all = All_Constraints;
  std::unique_ptr<ObjectList> activities;
  std::unique_ptr<TextList> kinds;
  ZEMIQPFProcessConstraintsMgt_var(Find("T"))->GetConstraints(&all, Out(activities), Out(kinds));
  EXPECT_THAT(Labels(*activities), ElementsAre("A", "B"));
  EXPECT_THAT(*kinds, ElementsAre("End_Constraint", "Precedence_Constraint"));
  // A is awaited for its end, not as a precedence, and so is missing here.
  EXPECT_THAT(Labels(Take(ZEMIQPFPrecedenceMgt_var(Find("T"))->GetPrecedenceActivities())),
              ElementsAre("B"));
  ZEMIQPFProcessConstraintsMgt_var(Find("A"))->GetConstrainedActivities(all, Out(activities));
  EXPECT_THAT(Labels(*activities), ElementsAre("T"));
}

TEST_F(Constraints, ARefusedExpressionKeepsTheCondition) {
  const Node t = Add("T"), a = Add("A");
  ObjectList states = Take(ZEMIQPFStateMgt_var(a)->GetExecutionStates());
  Wait(t, a);
  EXPECT_EQ(ZEMIQPFConditionMgt_var(t)->SetCondition(u"a2 ==", &states), E_FAIL);
  EXPECT_EQ(ConditionOf(t), R"(a1=="NonExecutee")");
}

TEST_F(Constraints, StateParametersComeLastFirst) {
  const ZEMIQPFStateMgt_var activity = Add("A");
  EXPECT_EQ(activity->GetStateParameters(All_Constraints), nullptr);
  std::unique_ptr<ObjectList> made;
  // Kinds 0, 1 and 2 yield Executee, Start and End, and reading them back reverses that order.
  // Afterwards `made` holds what the last round gave, the parameter for End.
  for (const int kind : {0, 1, 2}) activity->CreateStateParameter(kind, Out(made));
  Names values;
  for (const ZEMIKvoParm_var state : Take(activity->GetStateParameters(All_Constraints))) {
    values.push_back(state->AsString().str());
  }
  EXPECT_THAT(values, ElementsAre("End", "Start", "Executee"));
  EXPECT_EQ(Take(activity->GetStateParameters(End_Constraint)), *made);
}

// Only Free and Before may remain. Station contains T, Inside lies in it, Awaited is awaited
// already and After follows it; the others wait for T or what depends on it, or come after
// something that does. Before stays although the flow already puts it ahead of T.
TEST_F(Constraints, PossiblePredecessorsLeaveOutWhatWouldContradict) {
  const Node station = Add("Station"), t = Add("T", 1, station);
  Add("Inside", 1, t);
  Chain({Add("Before", 1, station), t, Add("After", 1, station)});
  Wait(t, Add("Awaited"));
  // Waits for T through another, and so holds up its father and all that follows that.
  const Node holder = Add("Holder"), follower = Add("Follower");
  Wait(Add("Direct"), t, Start_Constraint);
  Wait(Add("Indirect", 1, holder), Find("Direct"));
  Chain({holder, follower});
  Add("InFollower", 1, follower);
  Wait(Add("WaitsForInside"), Find("Inside"));
  Wait(Add("WaitsForAfter"), Find("After"));
  Add("Free");
  EXPECT_THAT(Possible(t), ElementsAre("Free", "Before"));
  EXPECT_THAT(Possible(root), IsEmpty());
}

TEST_F(Constraints, WithStartAndEndDisabledEveryTermExpectsAnExecution) {
  const ScopedEnvironment precedencesOnly("DISABLE_START_END_CONSTRAINTS", "TRUE");
  const Node a = Add("A"), b = Add("B"), c = Add("C");
  Add("Free");
  const ZEMIQPFPrecedenceMgt_var precedences = b;
  precedences->AddPrecedenceConstraint(a.get());
  // With the variable set, the same activity is taken twice and gets a term for each time.
  precedences->AddPrecedenceConstraint(a.get());
  EXPECT_EQ(ConditionOf(b), R"(a1=="Executee" and a2=="Executee")");
  ZEMIQPFPrecedenceMgt_var(c)->AddPrecedenceConstraint(b.get());
  // B waits for A, and C waits for B, so A waiting for either would close a circle.
  EXPECT_THAT(Possible(a), ElementsAre("Free"));
  Told();
  // Null fails but still sends kind 42, recorded as a lone B because an empty son adds no text.
  EXPECT_EQ(precedences->RemovePrecedenceConstraint(nullptr), E_FAIL);
  EXPECT_EQ(precedences->RemovePrecedenceConstraint(a.get()), S_OK);
  EXPECT_THAT(Told(), ElementsAre("42 B", "42 B A", "3 B"));
  // One removal takes one of the two entries for A, so A is still listed.
  EXPECT_THAT(Take(precedences->GetPrecedenceActivities()), ElementsAre(a));
}

TEST_F(Constraints, AChildIsFoundByTheBeginningOfItsName) {
  Add("New Weld.2");
  const ZEMIQPFConditionMgt_var process = root;
  // The leading New and the ending .2 do not hinder the match, but eld starts in the middle of the
  // word.
  EXPECT_TRUE(process->HasRelatedObjectNamed("Weld"));
  EXPECT_FALSE(process->HasRelatedObjectNamed("eld"));
  EXPECT_FALSE(process->HasRelatedObjectNamed(""));

  // Children of a plain file are not searched. A mapping that knows nothing is asked again.
  const ZEMIQPFConditionMgt_var other = Add("Other");
  Add("Weld", 1, other);
  for (const auto& [mode, found] : {std::pair{int{ZEMIActivityDocMapping::Unknown}, true},
                                    {ZEMIActivityDocMapping::NotMapped, false},
                                    {ZEMIActivityDocMapping::Mapped, false}}) {
    const ScopedMappingMode mapping(mode);
    EXPECT_EQ(other->HasRelatedObjectNamed("Weld"), found) << mode;
  }
}

TEST_F(Constraints, ThoseToThePreviousCycleAreAListWithoutDuplicates) {
  const Node a = Add("A");
  const ZEMIConstraintToPreviousCycle_var cycle = Add("B");
  ObjectList listed;
  EXPECT_EQ(cycle->GetConstraints(listed), E_FAIL);
  // A is added twice and kept once, and B may be constrained to itself.
  for (const auto& each : ObjectList{a, a, cycle}) cycle->AddConstraint(each);
  EXPECT_EQ(cycle->GetConstraints(listed), S_OK);
  EXPECT_THAT(Labels(listed), ElementsAre("A", "B"));
}

class TimeConstraints : public Schedule {
 protected:
  // Looks the activity up at each call, so it also works on the tree that a reload has made.
  ZEMIPcsTimeConstraintsMgt_var Of(const char* label) const { return Find(label); }

  HRESULT Tie(const char* master, const char* slave, int type) const {
    return Of(master)->AddTimeConstraint(Find(slave).get(), &type);
  }

  Names Others(const char* label, int type) const {
    std::unique_ptr<ObjectList> others;
    const HRESULT result = Of(label)->GetTimeConstraints(Out(others), &type);
    // E_FAIL has to come with no list at all, and S_OK with one; callers see the former as no
    // names.
    EXPECT_EQ(result, others ? S_OK : E_FAIL);
    return others ? Labels(*others) : Names();
  }

  void SetUp() override {
    for (const char* label : {"A", "B", "C"}) Add(label);
    Told();
  }
};

TEST_F(TimeConstraints, AreSeenAndRemovedFromEitherEnd) {
  const int type = 1;
  EXPECT_EQ(Tie("A", "B", type), S_OK);
  // Once A is the master of B, the reverse pair of that type is invalid, as is an activity tied to
  // itself, and neither attempt sends a notification.
  EXPECT_EQ(Tie("B", "A", type), E_INVALIDARG);
  EXPECT_EQ(Tie("A", "A", type), E_INVALIDARG);
  EXPECT_THAT(Told(), ElementsAre("44 A B"));
  Reload();
  int role = 0;
  // S_FALSE is no miss here: the constraint exists, and the role shows that B is its slave.
  EXPECT_EQ(Of("B")->HasTimeConstraint(Find("A").get(), &type, &role), S_FALSE);
  EXPECT_EQ(role, ZEMIPcsTimeConstraintsMgt::Slave);
  EXPECT_EQ(Of("B")->RemoveTimeConstraint(Find("A").get(), &type), S_OK);
  EXPECT_EQ(Of("B")->RemoveTimeConstraint(Find("A").get(), &type), S_FALSE);
  EXPECT_THAT(Told(), ElementsAre("45 A B"));
  EXPECT_THAT(Others("A", type), IsEmpty());
  EXPECT_EQ(Tie("A", "B", type), S_OK);
}

TEST_F(TimeConstraints, OfOtherTypesAreStoredButFailAndThoseOfADeletedActivityAreHidden) {
  // Type 7 reports failure and sends nothing, yet the constraint is stored, as the list for B
  // shows below.
  EXPECT_EQ(Tie("A", "B", 7), E_FAIL);
  Tie("A", "B", 2), Tie("C", "B", 2);
  EXPECT_THAT(Told(), ElementsAre("46 A B", "46 C B"));
  EXPECT_THAT(Others("B", 7), ElementsAre("A"));
  RemoveObject(Find("A"));
  EXPECT_THAT(Others("B", 2), ElementsAre("C"));

  const ZEMIPcsTimeCstExt_var list = FeatureOf(root).ListExtensions()[1];
  int index = 0;
  // The pair is asked for as B and C but was tied as C and B, hence S_FALSE with a valid index.
  // That is 3 because the two constraints of the deleted A still hold places 1 and 2.
  EXPECT_EQ(list->FindConstraint(Find("B").get(), Find("C").get(), 2, &index), S_FALSE);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(list->RemoveConstraint(4), E_INVALIDARG);
  // Position 0 stands for the whole list, whose container is left with a single feature.
  EXPECT_EQ(list->RemoveConstraint(0), S_OK);
  EXPECT_EQ(ContainerOf(list)->CountFeatures(), 1u);
}

TEST_F(TimeConstraints, AnElementThatIsNoConstraintLeavesTheListAndLives) {
  Tie("A", "B", 1);
  Told();
  const ZEMIPcsTimeCstExt_var list = FeatureOf(root).ListExtensions()[1];
  ZEMSpecObject& extension = FeatureOf(list);
  const auto relations = ZEMKeySetZEMPCSTimeConstraint::GetKeyZEMPCSTIMECSTEXT_Relations;
  ASSERT_TRUE(extension.Append(relations, Find("C")));

  EXPECT_EQ(list->RemoveConstraint(3), E_INVALIDARG);
  EXPECT_EQ(list->RemoveConstraint(-1), E_INVALIDARG);
  EXPECT_EQ(extension.GetListSize(relations), 2);
  // The result is the same as for a position outside the list, but the element does leave it,
  // without being deleted and without a notification.
  EXPECT_EQ(list->RemoveConstraint(2), E_INVALIDARG);
  EXPECT_EQ(extension.GetListSize(relations), 1);
  EXPECT_TRUE(Find("C"));
  EXPECT_THAT(Told(), IsEmpty());
  EXPECT_EQ(list->RemoveConstraint(1), S_OK);
  EXPECT_THAT(Told(), ElementsAre("45 A B"));
}

}  // namespace
}  // namespace zenthra::test
