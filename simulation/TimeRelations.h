// The five relations that compute the times of a dynamic activity:
//
//   BeginRel    beginning = latest end of the predecessors + specified beginning
//   BeginRelNP  beginning = father's beginning + specified beginning
//   CTRel       cycle time = latest end of the children - beginning
//   CTRelNC     cycle time = specified cycle time
//   EndRel      end = beginning + cycle time
//
// One of the first two and one of the next two is active at a time. Wiring evaluates nothing and
// may be repeated; the execution's switching of the relations evaluates, so many switches belong in
// one Propagation::Hold.

#pragma once

#include <array>
#include <optional>

#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/knowledge/ZEMIKvoRelation.h"
#include "platform/process_interfaces/ZEMIQPFDynamicActivity.h"

namespace zenthra {

/// The attributes of a dynamic activity that hold its relations.
constexpr auto kBeginRel = Keys::GetKeyDynamicActivityBeginRel;
constexpr auto kBeginRelNP = Keys::GetKeyDynamicActivityBeginRelNP;
constexpr auto kCTRel = Keys::GetKeyDynamicActivityCTRel;
constexpr auto kCTRelNC = Keys::GetKeyDynamicActivityCTRelNC;
constexpr auto kEndRel = Keys::GetKeyDynamicActivityEndRel;
constexpr Attribute::Getter kTimeRelations[] = {kBeginRel, kBeginRelNP, kCTRel, kCTRelNC, kEndRel};

/// All of it does nothing for a dynamic activity that is missing, or whose static activity is.
class TimeRelations {
 public:
  explicit TimeRelations(ObjectRef dynamic);

  /// Empty for anything else.
  const ZEMIQPFDynamicActivity_var& Dynamic() const { return _dynamic; }
  /// Its times, each read once: wiring and announcing ask for them again and again.
  const ZEMIKvoParm_var& Beginning() const;
  const ZEMIKvoParm_var& End() const;
  const ZEMIKvoParm_var& CycleTime() const;

  /// Gives each relation its inputs as the process is now, and the father's CTRel this end.
  void Wire() const;
  /// Makes BeginRel follow these dynamic activities.
  void WirePredecessors(const ObjectList& predecessors) const;
  /// Makes BeginRel follow one more, beside those that it follows.
  void AddPredecessor(ObjectRef predecessor) const;
  /// Leaves BeginRel its output alone: with no predecessor left, not even the specified beginning
  /// stays, which comes back with the next predecessor.
  void ClearPredecessors() const;

  /// The relation that one of the five attributes holds, read once.
  const ZEMIKvoRelation_var& GetRelation(Attribute::Getter relation) const;

  /// The dynamic activity whose cycle time takes in this end, and those whose ends this one takes
  /// in. They are still known when the tree of the process has changed already.
  ZEMSpecObject* WiredFather() const;
  ObjectList WiredChildren() const;

 private:
  /// Read once, as the times are.
  const ZEMIKvoParm_var& SpecifiedBeginning() const;
  /// What CTRelNC takes in.
  ZEMIKvoParm_var OwnCycleTime(const ZEMIContainer* execution) const;
  void WireFormula(Attribute::Getter relation, const ZEMUnicodeString& name,
                   const ZEMIKvoParm_var& output, const ObjectList& inputs,
                   const ZEMUnicodeString& body) const;
  void WireFather(const ZEMIQPFDynamicActivity_var& father) const;

  ZEMIQPFDynamicActivity_var _dynamic;
  ZEMSpecObject* _feature = nullptr;
  ZEMSpecObject_var _activity;
  mutable std::optional<ZEMIKvoParm_var> _beginning, _end, _cycleTime, _specifiedBeginning;
  /// In the order of kTimeRelations.
  mutable std::array<std::optional<ZEMIKvoRelation_var>, std::size(kTimeRelations)> _relations;
};

}  // namespace zenthra
