#include "platform/knowledge/Propagation.h"

#include <vector>

#include "platform/knowledge/KnowledgeAttributes.h"
#include "platform/knowledge/ZEMIKvoRelation.h"
#include "platform/runtime/Immortal.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

bool IsActive(const ZEMSpecObject& relation) {
  return relation.GetBoolean(Attribute(Kvo().active));
}

/// The relations that read the parameter, active or not: whether one is active is asked last,
/// where it still matters.
template <class Visit>
void ForEachReader(AttributeRef parameter, Visit visit) {
  const AttributeId inputs = Kvo().inputs;
  parameter.feature->ForEachIncoming(
      [&](const Edge& edge) {
        return edge.attribute == inputs && edge.targetAttribute == parameter.attribute;
      },
      [&](const Edge& edge) { visit(*edge.source); });
}

/// The relations that some due ones can reach, in an order in which to evaluate them.
class Wave {
 public:
  explicit Wave(const std::vector<ZEMSpecObject_var>& due) {
    for (const ZEMSpecObject_var& relation : Reversed(due)) {
      if (!IsAlive(relation)) continue;
      Explore(*relation);
      MarkDue(*relation);
    }
  }

  /// False when the relation is not part of this wave.
  bool MarkDue(const ZEMSpecObject& relation) {
    if (!Holds(relation)) return false;
    _members[relation.scratch].isDue = true;
    return true;
  }

  bool IsDue(const ZEMSpecObject& relation) const {
    return Holds(relation) && _members[relation.scratch].isDue;
  }

  void Run() {
    for (const std::uint32_t index : Reversed(_finished)) {
      const auto& [relation, isDue] = _members[index];
      if (!isDue || !IsActive(*relation)) continue;
      if (auto* evaluator = As<ZEMIKvoRelation>(relation)) evaluator->Evaluate();
    }
  }

 private:
  struct Member {
    ZEMSpecObject_var relation;
    bool isDue = false;
  };

  bool Holds(const ZEMSpecObject& relation) const {
    return relation.scratch < _members.size() &&
           _members[relation.scratch].relation.get() == &relation;
  }

  /// Depth first: a relation finishes after all that depend on it.
  void Explore(ZEMSpecObject& start) {
    _stack.emplace_back(&start, false);
    while (!_stack.empty()) {
      const auto [relation, isExplored] = Pop(_stack);
      if (isExplored) _finished.push_back(relation->scratch);
      if (isExplored || Holds(*relation)) continue;
      relation->scratch = static_cast<std::uint32_t>(_members.size());
      _members.push_back({relation});
      _stack.emplace_back(relation, true);
      relation->ForEachAttributeRef(Attribute(Kvo().outputs), [this](AttributeRef output) {
        ForEachReader(output, [this](ZEMSpecObject& reader) {
          if (!Holds(reader) && IsActive(reader)) _stack.emplace_back(&reader, false);
        });
      });
    }
  }

  std::vector<Member> _members;
  std::vector<std::uint32_t> _finished;
  std::vector<std::pair<ZEMSpecObject*, bool>> _stack;
};

struct State {
  std::vector<ZEMSpecObject_var> due;
  std::vector<std::pair<ZEMSpecObject_var, AttributeId>> changed;
  Wave* wave = nullptr;
  int holds = 0;
};

State& TheState() {
  static Immortal<State> state;
  return *state;
}

void MakeDue(ZEMSpecObject& relation) {
  State& state = TheState();
  if (!state.wave || !state.wave->MarkDue(relation)) state.due.emplace_back(&relation);
}

}  // namespace

struct PropagationStart {
  PropagationStart() { ZEMSpecObject::SetValueWatcher(&Propagation::OnValueChanged); }
};

static const PropagationStart kStart;

void Propagation::Hold(const std::function<void()>& changes) {
  {
    const ScopedValue held(TheState().holds, TheState().holds + 1);
    changes();
  }
  Settle();
}

void Propagation::Schedule(ZEMSpecObject& relation) {
  MakeDue(relation);
  Settle();
}

void Propagation::OnValueChanged(AttributeRef changed) {
  const Wave* wave = TheState().wave;
  ForEachReader(changed, [wave](ZEMSpecObject& reader) {
    if (!(wave && wave->IsDue(reader)) && IsActive(reader)) MakeDue(reader);
  });
  TheState().changed.emplace_back(changed.feature, changed.attribute);
  Settle();
}

void Propagation::Settle() {
  State& state = TheState();
  if (state.holds > 0 || state.wave) return;
  while (!state.due.empty()) {
    Wave wave(std::exchange(state.due, {}));
    const ScopedValue running(state.wave, &wave);
    wave.Run();
  }
  TellSubscribers();
}

void Propagation::TellSubscribers() {
  for (const auto& [feature, attribute] : std::exchange(TheState().changed, {})) {
    const ZEMIKvoParm_var parameter = ZEMIKvoParm::Existing({feature.get(), attribute});
    if (parameter) parameter->TellSubscribers();
  }
}

}  // namespace zenthra
