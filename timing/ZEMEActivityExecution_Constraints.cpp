// Precedences, start constraints and end constraints, as terms of the condition.

#include <string>

#include "foundation/Behaviors.h"
#include "foundation/Notify.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/interfaces/ZEMIQPFStateMgt.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"
#include "platform/process_interfaces/ZEMIQPFBehaviorSwitch.h"
#include "platform/process_interfaces/ZEMIQPFPrecedenceMgt.h"
#include "platform/process_interfaces/ZEMIQPFProcessConstraintsMgt.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Walk.h"
#include "timing/IsBehaviorSwitch.h"
#include "timing/PossiblePredecessors.h"
#include "timing/ZEMEActivityExecution.h"

namespace zenthra {
namespace {

// Indexed by the kind found, so the order must be that of the enumeration: precedence 0, start 1,
// end 2.
constexpr const char* kKindNames[] = {"Precedence_Constraint", "Start_Constraint",
                                      "End_Constraint"};

// Listeners hear nothing about an activity that is a behaviour. Only the first activity is tested,
// not the other one.
void NotifyUnlessBehavior(QPFModifyKind kind, ObjectRef activity, ObjectRef other = {}) {
  if (!IsBehavior(activity)) Notify(kind, activity, other);
}

/// The activity that keeps a parameter as its state of that kind.
ZEMIQPFAbstractActivity_var HolderOf(ObjectRef state, ZEMQPFProcessConstraintType kind) {
  const auto* feature = As<ZEMSpecObject>(state);
  if (!feature) return nullptr;
  return feature->FirstPointing(kind == Precedence_Constraint
                                    ? Keys::GetKeyActivityState
                                    : Keys::GetKeyActivityTimeConstraints);
}

/// The first of `states` that is among `terms`.
ZEMIKvoParm_var FirstAmong(const ObjectList& states, const ObjectList& terms) {
  return ObjectList::Intersection(states, terms).FirstOrEmpty();
}

}  // namespace

// The condition for the two interfaces tied below. It holds for anything that is not a behaviour;
// for a behaviour the switch of its document decides, and a document without such a switch counts
// as on.
int IsBehaviorSwitch(ZEMBaseUnknown* object) {
  if (!IsBehavior(object)) return 1;
  auto* behaviorSwitch = As<ZEMIQPFBehaviorSwitch>(ZEMSpecGetObjectDocument(object));
  return !behaviorSwitch || behaviorSwitch->GetBehaviorSwitch();
}

ZEM_TIE(ZEMIQPFPrecedenceMgt, ZEMEActivityExecution);
ZEM_TIE(ZEMIQPFProcessConstraintsMgt, ZEMEActivityExecution);
ZEM_CONDITION("PhysicalActivity", ZEMIQPFPrecedenceMgt, IsBehaviorSwitch);
ZEM_CONDITION("PhysicalActivity", ZEMIQPFProcessConstraintsMgt, IsBehaviorSwitch);

// The names a1, a2 and so on stand for positions in the parameter list, so the whole text is
// written anew at each change. States with the values Executee and Start give a1=="Executee" and
// a2=="Start"; once the first is dropped, Start is a1.
HRESULT ZEMEActivityExecution::WriteTerms(const ObjectList& states, Expected expected) {
  std::string text;
  int position = 0;
  for (const ZEMIKvoParm_var& state : Answering<ZEMIKvoParm>(states)) {
    if (position > 0) text += " and ";
    text += "a" + std::to_string(++position) + "==\"";
    // An execution state may still hold NonExecutee, as GetExecutionStates creates it, so its own
    // value would be the wrong one to wait for.
    text += expected == Expected::Executed ? kExecuted : state->AsString().view();
    text += '"';
  }
  return WriteCondition(text, states);
}

HRESULT ZEMEActivityExecution::KeepTerms(const ObjectList& states, Expected expected) {
  const HRESULT result = WriteTerms(states, expected);
  if (SUCCEEDED(result)) NotifyUnlessBehavior(QPFActivityModified, this);
  return result;
}

// The new state goes last, so the terms already there keep their numbers. On success listeners
// hear first of the modified activity, then of the added precedence; on failure they hear of
// neither.
HRESULT ZEMEActivityExecution::AddTerm(ObjectRef other, ObjectRef state, Expected expected) {
  if (!state) return E_FAIL;
  ObjectList states = ConditionParameters();
  states.Append(state.get());
  const HRESULT result = KeepTerms(states, expected);
  if (SUCCEEDED(result)) NotifyUnlessBehavior(QPFPrecedenceAdded, this, other);
  return result;
}

HRESULT ZEMEActivityExecution::AddConstraint(ZEMIQPFAbstractActivity* other, const int& kind) {
  int present = All_Constraints;
  const bool isOneKind = kind >= Precedence_Constraint && kind < All_Constraints;
  // Only S_FALSE, which means no constraint of any kind yet, lets the call go on: an activity that
  // waits for the end of another cannot be made to wait for its start too. An activity without
  // ZEMIQPFStateMgt gives E_FAIL and also stops here, so otherStates can be used below.
  if (!isOneKind || GetConstraintType(other, &present) != S_FALSE) return E_FAIL;
  const ZEMIQPFStateMgt_var otherStates = other;
  ObjectList* states = otherStates->GetStateParameters(kind);
  if (!states) otherStates->CreateStateParameter(kind, states);
  return AddTerm(other, Take(states).FirstOrEmpty(), Expected::OwnValue);
}

HRESULT ZEMEActivityExecution::RemoveConstraint(ZEMIQPFAbstractActivity* other, const int& kind) {
  const ZEMIQPFStateMgt_var otherStates = other;
  if (!otherStates) return E_FAIL;
  const ObjectList states = Take(otherStates->GetStateParameters(kind));
  // S_FALSE says that the other activity has no state of this kind. A state that exists but is not
  // in the condition gives S_OK further down.
  if (states.empty()) return S_FALSE;
  const ZEMIKvoParm_var state = FirstAmong(states, ConditionParameters());
  if (!state) return S_OK;
  // Sent while the term is still in the condition, and even if the rewriting then fails. The
  // parameters are read again afterwards, so a change made by a listener is not lost.
  NotifyUnlessBehavior(QPFPrecedenceRemoved, this, other);
  ObjectList terms = ConditionParameters();
  terms.RemoveValue(state);
  // When the last term has gone the list is empty, and WriteCondition removes the relation.
  return KeepTerms(terms, Expected::OwnValue);
}

HRESULT ZEMEActivityExecution::GetConstraintType(ZEMIQPFAbstractActivity* other, int* oKind) {
  const ZEMIQPFStateMgt_var otherStates = other;
  if (!otherStates || !oKind) return E_FAIL;
  const ZEMIKvoParm_var state =
      FirstAmong(Take(otherStates->GetStateParameters(All_Constraints)), ConditionParameters());
  if (!state) return S_FALSE;
  *oKind = KindOf(*state);
  return S_OK;
}

HRESULT ZEMEActivityExecution::GetConstraints(const int* kind, ObjectList** ioActivities,
                                              TextList** ioKindNames) {
  if (!kind || !ioActivities) return E_INVALIDARG;
  ObjectList& activities = ListAt(ioActivities);
  TextList* names = ioKindNames ? &ListAt(ioKindNames) : nullptr;
  for (const ZEMIKvoParm_var& state : Answering<ZEMIKvoParm>(ConditionParameters())) {
    const ZEMQPFProcessConstraintType found = KindOf(*state);
    if (*kind != All_Constraints && *kind != found) continue;
    const ZEMIQPFAbstractActivity_var holder = HolderOf(state, found);
    // SetCondition can bring in parameters that are no activity's state. They are passed over
    // before either list grows, so names and activities stay in step.
    if (!holder) continue;
    activities.Append(holder);
    if (names) names->Append(kKindNames[found]);
  }
  return S_OK;
}

// Goes the opposite way from GetConstraints: from the states of this activity to the relations
// that use them, and from each relation to its father, the activity that waits. Nothing filters
// duplicates, so an activity with two such relations is listed twice.
HRESULT ZEMEActivityExecution::GetConstrainedActivities(const int& kind,
                                                        ObjectList** ioActivities) {
  if (!ioActivities) return E_INVALIDARG;
  ObjectList& activities = ListAt(ioActivities);
  for (const ZEMBaseUnknown_var& state : Reversed(Take(GetStateParameters(kind)))) {
    for (const ZEMBaseUnknown_var& relation : Reversed(As<ZEMIKvoParm>(state)->Relations())) {
      if (ZEMSpecObject* holder = FatherOf(relation)) activities.Append(holder);
    }
  }
  return S_OK;
}

HRESULT ZEMEActivityExecution::GetPossibleConstraintActivities(ObjectList** ioActivities) {
  if (!ioActivities) return E_INVALIDARG;
  ListAt(ioActivities).AppendAll(Take(GetPossiblePrecedenceActivities()));
  return S_OK;
}

HRESULT ZEMEActivityExecution::AddPrecedenceConstraint(ZEMIQPFAbstractActivity* other) {
  if (!_disableStartEnd) return AddConstraint(other, Precedence_Constraint);
  const ZEMIQPFStateMgt_var otherStates = other;
  if (!otherStates) return E_FAIL;
  // The state is created if the other activity has none, so a precedence can be set on an activity
  // that never had one.
  return AddTerm(other, Take(otherStates->GetExecutionStates()).FirstOrEmpty(), Expected::Executed);
}

HRESULT ZEMEActivityExecution::RemovePrecedenceConstraint(ZEMIQPFAbstractActivity* other) {
  if (!_disableStartEnd) return RemoveConstraint(other, Precedence_Constraint);
  // Listeners hear of it whether or not there is anything to remove.
  NotifyUnlessBehavior(QPFPrecedenceRemoved, this, other);
  const ZEMIQPFStateMgt_var otherStates = other;
  if (!otherStates) return E_FAIL;
  ObjectList terms = ConditionParameters();
  terms.RemoveValue(Take(otherStates->GetExecutionStates()).FirstOrEmpty());
  return KeepTerms(terms, Expected::Executed);
}

ObjectList* ZEMEActivityExecution::GetPrecedenceActivities() {
  ObjectList activities;
  for (const ZEMIKvoParm_var& state : Answering<ZEMIKvoParm>(ConditionParameters())) {
    // With _disableStartEnd the kind is not tested, but start and end states still drop out:
    // HolderOf then searches the attribute of the execution states, where CreateStateParameter
    // does not put them.
    if (!_disableStartEnd && KindOf(*state) != Precedence_Constraint) continue;
    if (const auto holder = HolderOf(state, Precedence_Constraint)) activities.Append(holder);
  }
  return HandOut(std::move(activities));
}

ObjectList* ZEMEActivityExecution::GetPossiblePrecedenceActivities() {
  ObjectList* constraining = nullptr;
  ObjectList* constrained = nullptr;
  const int all = All_Constraints;
  // Both directions are collected, and for all kinds, because PossiblePredecessors needs them to
  // leave out activities whose waiting would contradict what is there.
  GetConstraints(&all, &constraining, nullptr);
  GetConstrainedActivities(all, &constrained);
  return HandOut(PossiblePredecessors({.activity = this,
                                       .constraining = Take(constraining),
                                       .constrained = Take(constrained),
                                       .precedencesOnly = _disableStartEnd}));
}

}  // namespace zenthra
