#include "platform/knowledge/Propagation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "platform/features/StructureStamp.h"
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

struct Member {
  ZEMSpecObject_var relation;
  /// The readers of its outputs, output by output, active or not, up to the next member's.
  std::uint32_t firstReader = 0;
  bool isDue = false;
};

struct Reader {
  AttributeRef output;
  ZEMSpecObject* reader;
};

/// What a wave fills as it explores. A plant retimed again and again makes waves of the same size,
/// so the lists are kept, emptied, from one wave to the next: growing them afresh wrote memory that
/// no cache held.
struct WaveLists {
  std::vector<Member> members;
  std::vector<Reader> readers;
  std::vector<std::uint32_t> finished;
  std::vector<std::pair<ZEMSpecObject*, bool>> stack;
};

WaveLists& SpareLists() {
  static Immortal<WaveLists> spare;
  return *spare;
}

/// The relations that some due ones can reach, in an order in which to evaluate them.
class Wave {
 public:
  Wave(const Wave&) = delete;
  Wave& operator=(const Wave&) = delete;
  /// A wave that begins while another is being explored finds no spare lists, and makes its own.
  explicit Wave(const std::vector<ZEMSpecObject_var>& due)
      : _lists(std::exchange(SpareLists(), {})),
        _members(_lists.members),
        _readers(_lists.readers),
        _finished(_lists.finished),
        _stack(_lists.stack) {
    const std::uint64_t stamp = StructureStamp();
    for (const ZEMSpecObject_var& relation : Reversed(due)) {
      if (!IsAlive(relation)) continue;
      Explore(*relation);
      MarkDue(*relation);
    }
    // Reading a link may have loaded a document meanwhile.
    if (StructureStamp() == stamp) _stamp = stamp;
  }

  ~Wave() {
    _members.clear();
    _readers.clear();
    _finished.clear();
    _stack.clear();
    SpareLists() = std::move(_lists);
  }

  /// False when the relation is not part of this wave.
  bool MarkDue(const ZEMSpecObject& relation) {
    if (!Holds(relation)) return false;
    _members[relation.scratch].isDue = true;
    return true;
  }

  void Run() {
    for (const std::uint32_t index : Reversed(_finished)) {
      const Member& member = _members[index];
      if (!member.isDue || !IsActive(*member.relation)) continue;
      auto* evaluator = As<ZEMIKvoRelation>(member.relation);
      if (!evaluator) continue;
      const ScopedValue running(_running, index);
      evaluator->Evaluate();
    }
  }

  /// Visits the readers of an output of the relation that is being evaluated as they were found
  /// when the wave began, and says whether it could. Walking the references that arrive at a
  /// parameter a second time cost a sixth of a wave, and they stay as they were unless the
  /// structure has changed since.
  template <class Visit>
  bool ForEachKnownReader(AttributeRef parameter, Visit visit) const {
    if (_running == kNone || !_stamp || StructureStamp() != *_stamp) return false;
    const Member& running = _members[_running];
    const std::uint32_t end =
        _running + 1 < _members.size() ? _members[_running + 1].firstReader : Count(_readers);
    std::uint32_t i = running.firstReader;
    while (i < end && _readers[i].output != parameter) ++i;
    if (i == end) return false;
    for (; i < end && _readers[i].output == parameter; ++i) {
      visit(*_readers[i].reader);
    }
    return true;
  }

 private:
  static constexpr std::uint32_t kNone = -1;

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
      const auto index = static_cast<std::uint32_t>(_members.size());
      relation->scratch = index;
      _members.push_back({relation, Count(_readers)});
      _stack.emplace_back(relation, true);
      relation->ForEachAttributeRef(Attribute(Kvo().outputs), [this](AttributeRef output) {
        ForEachReader(output, [&](ZEMSpecObject& reader) {
          _readers.push_back({output, &reader});
          if (!Holds(reader) && IsActive(reader)) _stack.emplace_back(&reader, false);
        });
      });
    }
  }

  static std::uint32_t Count(const std::vector<Reader>& readers) {
    return static_cast<std::uint32_t>(readers.size());
  }

  WaveLists _lists;
  std::vector<Member>& _members;
  std::vector<Reader>& _readers;
  std::vector<std::uint32_t>& _finished;
  std::vector<std::pair<ZEMSpecObject*, bool>>& _stack;
  std::optional<std::uint64_t> _stamp;
  std::uint32_t _running = kNone;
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
  Wave* wave = TheState().wave;
  // A relation of the wave is asked whether it is active when its turn comes.
  const auto makeDue = [wave](ZEMSpecObject& reader) {
    if ((!wave || !wave->MarkDue(reader)) && IsActive(reader)) TheState().due.emplace_back(&reader);
  };
  if (!wave || !wave->ForEachKnownReader(changed, makeDue)) ForEachReader(changed, makeDue);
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
  // The parameters are looked up a batch at a time before any of them is told. Each look-up reads
  // memory all over a large model; side by side, and not between listeners, they wait for it
  // together.
  constexpr std::size_t kBatch = 32;
  auto changed = std::exchange(TheState().changed, {});
  std::array<ZEMIKvoParm_var, kBatch> found;
  for (std::size_t first = 0; first < changed.size(); first += kBatch) {
    const std::size_t count = std::min(kBatch, changed.size() - first);
    for (std::size_t i = 0; i < count; ++i) {
      const auto& [feature, attribute] = changed[first + i];
      found[i] = ZEMIKvoParm::Existing({feature.get(), attribute});
    }
    for (std::size_t i = 0; i < count; ++i) {
      auto& [feature, attribute] = changed[first + i];
      ZEMIKvoParm_var parameter = std::exchange(found[i], {});
      // A listener told meanwhile may have removed the feature, or made the parameter.
      if (!IsAlive(parameter)) parameter = ZEMIKvoParm::Existing({feature.get(), attribute});
      if (parameter) parameter->TellSubscribers();
      // Let go of the feature while it is at hand: after a large wave, it would be read again.
      feature = {};
    }
  }
}

}  // namespace zenthra
