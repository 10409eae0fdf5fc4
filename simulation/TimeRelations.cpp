/*
 * Connects the time parameters of one dynamic activity through relation objects, so that a change
 * of one time can flow on to its father and successors. Wire creates CTRelNC and EndRel when they
 * are missing, while the other three relations only get new inputs if they exist already.
 * Parameters and relations are cached on first use, so an instance shows the state at its first
 * reading and suits one short piece of work. The wired links can also be read backwards, from an
 * end to the father that uses it and from a father to its children.
 */
#include "simulation/TimeRelations.h"

#include <algorithm>

#include "foundation/ProcessWalks.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/knowledge/ZEMIKvoParmFactory.h"
#include "simulation/DynamicActivities.h"

namespace zenthra {
namespace {

// Equal inputs are left alone, so wiring again without a change in the process does not touch the
// relation. A missing relation is passed over, which lets callers hand in the result of
// GetRelation untested.
void SetInputs(const ZEMIKvoRelation_var& relation, const ObjectList& inputs) {
  if (relation && relation->InParameters() != inputs) relation->ReplaceInputs(inputs);
}

// Gives the index into _relations, for example 2 for kCTRel. A getter outside kTimeRelations would
// give 5, one past the last slot, so callers may pass only the five constants.
std::size_t PlaceOf(Attribute::Getter relation) {
  return static_cast<std::size_t>(std::ranges::find(kTimeRelations, relation) -
                                  std::begin(kTimeRelations));
}

}  // namespace

TimeRelations::TimeRelations(ObjectRef dynamic)
    : _dynamic(dynamic.get()),
      _feature(_dynamic ? As<ZEMSpecObject>(dynamic) : nullptr),
      _activity(StaticActivityOf(_feature)) {}

// The optional tells "not read yet" from "read and found empty", so an absent relation is looked
// up only once. Without a static activity the answer is empty, and _feature is not touched.
const ZEMIKvoRelation_var& TimeRelations::GetRelation(Attribute::Getter relation) const {
  std::optional<ZEMIKvoRelation_var>& known = _relations[PlaceOf(relation)];
  if (!known) known = _activity ? _feature->GetSpecObject(relation) : nullptr;
  return *known;
}

// Dereferences _dynamic, so callers first make sure that there is an activity, as Wire and
// WiredFather do.
const ZEMIKvoParm_var& TimeRelations::Beginning() const {
  if (!_beginning) _beginning = _dynamic->GetBeginning();
  return *_beginning;
}

const ZEMIKvoParm_var& TimeRelations::End() const {
  if (!_end) _end = _dynamic->GetEnd();
  return *_end;
}

const ZEMIKvoParm_var& TimeRelations::CycleTime() const {
  if (!_cycleTime) _cycleTime = _dynamic->GetCycleTime();
  return *_cycleTime;
}

const ZEMIKvoParm_var& TimeRelations::SpecifiedBeginning() const {
  if (!_specifiedBeginning) {
    _specifiedBeginning = ZEMKvoMigr_GetParm(*_activity, Keys::GetKeyActivitySpecifiedBeginning,
                                             Keys::GetKeyActivitynewSpecifiedBeginning);
  }
  return *_specifiedBeginning;
}

ZEMIKvoParm_var TimeRelations::OwnCycleTime(const ZEMIContainer* execution) const {
  // A second dynamic activity of the same activity has no children, and yet counts for the father
  // as the first does: it takes the first one's cycle time, and so ends when that one ends.
  ZEMSpecObject* first = FirstDynamicIn(execution, _activity);
  if (first && first != _dynamic) return As<ZEMIQPFDynamicActivity>(first)->GetCycleTime();
  return ZEMKvoMigr_GetParm(*_activity, Keys::GetKeyActivitySpecifiedCT,
                            Keys::GetKeyActivitynewSpecifiedCT);
}

void TimeRelations::Wire() const {
  if (!_activity) return;
  const ZEMIContainer* execution = _feature->Container();
  // Made once: the formulas of every dynamic activity share their names and bodies.
  static const ZEMUnicodeString ownName = "relCTNC", ownBody = "a1";
  static const ZEMUnicodeString endName = "EndRel", endBody = "a1 + a2";
  const ZEMIKvoParm_var& cycleTime = CycleTime();
  WireFormula(kCTRelNC, ownName, cycleTime, {OwnCycleTime(execution)}, ownBody);
  WireFather(FirstDynamicIn(execution, FatherActivityOf(_activity)));
  WirePredecessors(DynamicsOfAll(execution, Neighbours(_activity, CFBackward)));
  WireFormula(kEndRel, endName, End(), {Beginning(), cycleTime}, endBody);
}

// An existing relation keeps its name, body and output, and only its inputs are brought up to
// date. The body names the inputs by position: for EndRel a1 is the beginning and a2 the cycle
// time, so 10 and 5 give an end of 15.
void TimeRelations::WireFormula(Attribute::Getter relation, const ZEMUnicodeString& name,
                                const ZEMIKvoParm_var& output, const ObjectList& inputs,
                                const ZEMUnicodeString& body) const {
  if (const ZEMIKvoRelation_var existing = GetRelation(relation))
    return SetInputs(existing, inputs);
  const ZEMIKvoParmFactory_var factory = _feature->Container();
  const ZEMIKvoRelation_var formula =
      factory->CreateFormula(name, {}, {}, output, inputs, body, nullptr);
  if (!formula) return;
  formula->SetUserAccess(NoDelete);
  // GetRelation has just cached this slot as empty, so it must be overwritten. When the feature
  // does not take the formula, the slot is cleared and the next call reads the attribute again.
  std::optional<ZEMIKvoRelation_var>& known = _relations[PlaceOf(relation)];
  if (_feature->SetSpecObject(relation, formula)) {
    known = formula;
  } else {
    known.reset();
  }
}

void TimeRelations::WireFather(const ZEMIQPFDynamicActivity_var& father) const {
  SetInputs(GetRelation(kBeginRelNP), father
                                          ? ObjectList{SpecifiedBeginning(), father->GetBeginning()}
                                          : ObjectList{SpecifiedBeginning()});
  // The former father is found through the wiring, not the process tree, which may have changed
  // already. This end then moves from the old CTRel to the new one. Either father may be null,
  // since GetRelation then gives an empty relation.
  ZEMSpecObject* former = WiredFather();
  if (father == former) return;
  const ZEMIKvoParm_var& end = End();
  if (const auto left = TimeRelations(former).GetRelation(kCTRel)) left->Suppress(end);
  if (const auto joined = TimeRelations(father).GetRelation(kCTRel)) {
    joined->Add(end, ZEMIKvoArg::In);
  }
}

// Each entry must be a dynamic activity, as its end is read without a test. Two predecessors with
// separate ends give three inputs, the specified beginning being the first.
void TimeRelations::WirePredecessors(const ObjectList& predecessors) const {
  if (!_activity) return;
  ObjectList inputs;
  inputs.Reserve(predecessors.Size() + 1);
  inputs.Append(SpecifiedBeginning());
  for (const ZEMBaseUnknown_var& predecessor : predecessors) {
    inputs.Append(As<ZEMIQPFDynamicActivity>(predecessor)->GetEnd());
  }
  inputs.RemoveDuplicates();
  SetInputs(GetRelation(kBeginRel), inputs);
}

void TimeRelations::AddPredecessor(ObjectRef predecessor) const {
  const ZEMIKvoRelation_var relation = GetRelation(kBeginRel);
  auto* dynamic = As<ZEMIQPFDynamicActivity>(predecessor);
  if (!relation || !dynamic) return;
  ObjectList inputs = relation->InParameters();
  // ClearPredecessors leaves an empty list, so the specified beginning has to be put back before
  // the first end. Adding a predecessor that is already there changes nothing, because its end is
  // dropped as a duplicate.
  if (inputs.empty()) inputs.Append(SpecifiedBeginning());
  inputs.Append(dynamic->GetEnd());
  inputs.RemoveDuplicates();
  SetInputs(relation, inputs);
}

void TimeRelations::ClearPredecessors() const { SetInputs(GetRelation(kBeginRel), {}); }

ZEMSpecObject* TimeRelations::WiredFather() const {
  if (!_activity) return nullptr;
  const ZEMIKvoParm_var& parameter = End();
  const AttributeRef end = parameter ? parameter->Storage() : AttributeRef();
  if (!end) return nullptr;
  ZEMSpecObject* father = nullptr;
  end.feature->ForEachIncoming(
      [&](const Edge& edge) { return edge.targetAttribute == end.attribute; },
      [&](const Edge& edge) {
        ZEMSpecObject* holder = edge.source->Father();
        // Other relations use this end too, such as the BeginRel of a successor. Only one that its
        // holder keeps as CTRel marks a father. If several match, the last one visited is
        // returned.
        if (holder && holder->GetSpecObject(kCTRel) == edge.source) father = holder;
      });
  return father;
}

ObjectList TimeRelations::WiredChildren() const {
  ObjectList children;
  const ZEMIKvoRelation_var relation = GetRelation(kCTRel);
  if (!relation) return children;
  for (const ZEMIKvoParm_var& input : Answering<ZEMIKvoParm>(relation->InParameters())) {
    ZEMSpecObject* child = input->Storage().feature;
    // CTRel also takes in the beginning of this same activity, which must not be counted as a
    // child.
    if (_dynamic != child && Answers<ZEMIQPFDynamicActivity>(child)) children.Append(child);
  }
  return children;
}

}  // namespace zenthra
