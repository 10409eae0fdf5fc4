// How an execution builds and switches the relations that compute the times of its dynamic
// activities.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/ProcessWalks.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/features/StructureStamp.h"
#include "platform/knowledge/Propagation.h"
#include "simulation/TimeRelations.h"
#include "simulation/ZEMQPFSimulationContExt.h"

namespace zenthra {
namespace {

template <class Value>
struct Named {
  const char* name;
  Value value;
};

/// The entry of that name, or null.
template <class Value, std::size_t size>
const Value* Find(const Named<Value> (&table)[size], const ZEMUnicodeString& name) {
  const auto* found =
      std::ranges::find_if(table, [&](const auto& entry) { return name == entry.name; });
  return found == std::end(table) ? nullptr : &found->value;
}

constexpr Named<Attribute::Getter> kRelations[] = {{"EndRel", kEndRel},
                                                   {"BeginRel", kBeginRel},
                                                   {"BeginRelNP", kBeginRelNP},
                                                   {"CTRel", kCTRel},
                                                   {"CTRelNC", kCTRelNC}};

constexpr Named<ZEMIKvoParm_var (ZEMIQPFDynamicActivity::*)()> kParameters[] = {
    {"Beginning", &ZEMIQPFDynamicActivity::GetBeginning},
    {"End", &ZEMIQPFDynamicActivity::GetEnd},
    {"CycleTime", &ZEMIQPFDynamicActivity::GetCycleTime}};

/// The relations of one dynamic activity, each read once.
class Relations {
 public:
  explicit Relations(const TimeRelations& relations)
      : _beginRelNP(relations.GetRelation(kBeginRelNP)),
        _beginRel(relations.GetRelation(kBeginRel)),
        _ctRel(relations.GetRelation(kCTRel)),
        _ctRelNC(relations.GetRelation(kCTRelNC)),
        _endRel(relations.GetRelation(kEndRel)) {}
  explicit Relations(ObjectRef dynamic) : Relations(TimeRelations(dynamic)) {}

  /// Deactivates each of the five but those named, which it activates, in this order. Each is
  /// touched once: switching a whole execution runs through here.
  void ActivateOnly(std::initializer_list<const ZEMIKvoRelation_var*> chosen) const {
    for (const auto* relation : {&_beginRelNP, &_beginRel, &_ctRel, &_ctRelNC, &_endRel}) {
      if (!*relation) continue;
      if (std::ranges::find(chosen, relation) != chosen.end()) {
        (*relation)->Activate();
      } else {
        (*relation)->Desactivate();
      }
    }
  }

  /// Of two relations for one time, the one that computes it as the process is wired now.
  struct Choice {
    const ZEMIKvoRelation_var* chosen;
    const ZEMIKvoRelation_var* other;

    /// Activates the one chosen, and deactivates the other.
    void Apply() const {
      if (*other) (*other)->Desactivate();
      if (*chosen) (*chosen)->Activate();
    }
  };

  Choice ForBeginning() const { return Choose(_beginRel, _beginRelNP); }
  Choice ForCycleTime() const { return Choose(_ctRel, _ctRelNC); }
  const ZEMIKvoRelation_var* ForEnd() const { return &_endRel; }

 private:
  /// The first when the wiring gave it inputs beside the dynamic activity's own, else the second.
  static Choice Choose(const ZEMIKvoRelation_var& withOthers, const ZEMIKvoRelation_var& alone) {
    // The first input is the dynamic activity's own: its beginning, specified or computed.
    if (withOthers && withOthers->CountInParameters() > 1) return {&withOthers, &alone};
    return {&alone, &withOthers};
  }

  ZEMIKvoRelation_var _beginRelNP, _beginRel, _ctRel, _ctRelNC, _endRel;
};

/// Its father's listeners learn of it.
void TellFather(ZEMSpecObject* father) {
  if (father) NotifyAboutDynamic(QPFDynamicActivityRestored, father);
}

/// From now on it announces the changes of its times; and its father's listeners learn of it.
/// Gives that father, or null.
ZEMSpecObject* Publish(const TimeRelations& relations) {
  const ZEMIKvoParm_var& cycleTime = relations.CycleTime();
  const ZEMIKvoParm_var& beginning = relations.Beginning();
  AnnounceChangesOfTimes(relations.Dynamic(), cycleTime, beginning, relations.End());
  ZEMSpecObject* father = relations.WiredFather();
  TellFather(father);
  return father;
}

/// All five are deactivated, as DeactivateRelations does, but those chosen, which are activated.
void Update(const Relations& relations) {
  relations.ActivateOnly(
      {relations.ForBeginning().chosen, relations.ForCycleTime().chosen, relations.ForEnd()});
}

}  // namespace

HRESULT ZEMQPFSimulationContExt::BuildTimeRelations(ObjectRef dynamic, Activation activation) {
  const TimeRelations relations(dynamic);
  if (!relations.Dynamic()) return E_INVALIDARG;
  if (activation == WithoutActivation) {
    relations.Wire();
  } else {
    Propagation::Hold([&] {
      relations.Wire();
      UpdateRelations(dynamic);
      UpdateCycleTimeRelations(relations.WiredFather());
    });
  }
  Publish(relations);
  return S_OK;
}

ZEMQPFSimulationContExt::Told ZEMQPFSimulationContExt::BuildTimeRelationsOfAll(
    const ObjectList& dynamics, const ObjectList& others) {
  // The relations that wiring found are switched as they are, without reaching each dynamic
  // activity once more, unless a listener that heard of the wiring has changed a feature since.
  const std::uint64_t heard = ListenersChangeStamp();
  std::vector<Relations> wired;
  wired.reserve(dynamics.Size());
  Told told;
  told.fathers.reserve(dynamics.Size());
  for (const ZEMBaseUnknown_var& dynamic : dynamics) {
    const TimeRelations relations(dynamic);
    if (!relations.Dynamic()) continue;
    relations.Wire();
    told.fathers.push_back({As<ZEMSpecObject>(dynamic), Publish(relations)});
    wired.emplace_back(relations);
  }
  Propagation::Hold([&] {
    for (const ZEMBaseUnknown_var& other : others) UpdateRelations(other);
    if (ListenersChangeStamp() == heard) {
      for (const Relations& relations : wired) Update(relations);
    } else {
      for (const ZEMBaseUnknown_var& dynamic : dynamics) UpdateRelations(dynamic);
    }
  });
  told.stamp = StructureStamp();
  return told;
}

void ZEMQPFSimulationContExt::Announce(const ObjectList& dynamics, const Told& told) {
  // The fathers told then are still wired while no feature has come, gone or been linked since.
  // They were told in the order of the dynamic activities, which a walk in the same order meets.
  const bool holds = told.stamp == StructureStamp();
  std::size_t next = 0;
  for (const ZEMBaseUnknown_var& dynamic : dynamics) {
    const bool isKnown = holds && next < told.fathers.size() &&
                         told.fathers[next].dynamic == As<ZEMSpecObject>(dynamic);
    TellFather(isKnown ? told.fathers[next++].father : TimeRelations(dynamic).WiredFather());
  }
}

void ZEMQPFSimulationContExt::UpdateRelations(ObjectRef dynamic) { Update(Relations(dynamic)); }

HRESULT ZEMQPFSimulationContExt::DeactivateRelations(ObjectRef dynamic) {
  if (!dynamic) return E_FAIL;
  Relations(dynamic).ActivateOnly({});
  return S_OK;
}

HRESULT ZEMQPFSimulationContExt::UpdateBeginRelations(ObjectRef dynamic) {
  if (!dynamic) return E_FAIL;
  Relations(dynamic).ForBeginning().Apply();
  return S_OK;
}

void ZEMQPFSimulationContExt::UpdateCycleTimeRelations(ObjectRef dynamic) {
  Relations(dynamic).ForCycleTime().Apply();
}

void ZEMQPFSimulationContExt::UpdateEndRelation(ObjectRef dynamic) {
  const Relations relations(dynamic);
  if (const ZEMIKvoRelation_var& end = *relations.ForEnd()) end->Activate();
}

HRESULT ZEMQPFSimulationContExt::GetParameter(ObjectRef dynamic, const ZEMUnicodeString& name,
                                              ZEMIKvoParm_var& oParameter) {
  oParameter = nullptr;
  const auto* read = Find(kParameters, name);
  if (!read) return E_INVALIDARG;
  if (auto* known = As<ZEMIQPFDynamicActivity>(dynamic)) oParameter = (known->**read)();
  return oParameter ? S_OK : E_FAIL;
}

HRESULT ZEMQPFSimulationContExt::GetRelation(ObjectRef dynamic, const ZEMUnicodeString& name,
                                             ZEMIKvoRelation_var& oRelation) {
  oRelation = nullptr;
  const Attribute::Getter* key = Find(kRelations, name);
  if (!key) return E_INVALIDARG;
  if (const auto* feature = As<ZEMSpecObject>(dynamic)) oRelation = feature->GetSpecObject(*key);
  return oRelation ? S_OK : E_FAIL;
}

}  // namespace zenthra
