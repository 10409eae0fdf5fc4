#include "platform/knowledge/Propagation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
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

constexpr std::uint32_t kNone = -1;

/// A relation that a wave has met, as far as exploring it has found.
struct Node {
  ZEMSpecObject* relation = nullptr;
  /// Where it writes, the first of its outputs, and the parameter kept there, once a change of it
  /// has been found while the relation was evaluated. The parameter lives as long as the feature
  /// that holds the output, which moves the structure's stamp as it goes.
  AttributeRef output;
  ZEMIKvoParm* parameter = nullptr;
  /// What it reads, in `Known::inputs`.
  std::uint32_t firstInput = 0;
  std::uint32_t endInput = 0;
  /// Its readers in `Known::readers`, output by output, active or not.
  std::uint32_t firstReader = 0;
  std::uint32_t endReader = 0;
};

/// What a wave asks of each relation that it meets, kept apart from the nodes: a wave reads it for
/// every reader, and packed tight it takes a quarter of their memory.
struct NodeState {
  /// The last wave that took it in.
  std::uint32_t wave = 0;
  enum class Activity : std::uint8_t { Unknown, Active, Inactive } activity = Activity::Unknown;
  /// Whether the readers have been found, and whether they may be used without another look.
  bool isWalked : 1 = false;
  bool isExplored : 1 = false;
  /// Whether its inputs have been read once, and whether what was found is all that it reads.
  bool hasReadInputs : 1 = false;
  bool hasAllInputs : 1 = false;
  bool isDue : 1 = false;
  /// Whether the current wave holds a reference to the relation.
  bool isHeld : 1 = false;
};

/// What waves have found of the relations: who reads what each one writes, and which are active.
/// A plant retimed again and again makes the same wave each time, and the wave of an edit follows a
/// part of the one that executed the plant. All of it holds while neither the structure nor any
/// relation's activity changes, and a wave walks it instead of references and values all over the
/// memory of the model. It holds no reference: a relation that goes moves the structure's stamp,
/// and what is kept is dropped before another relation can have its address.
struct Known {
  /// Each relation has a node and a state at the same place.
  std::vector<Node> nodes;
  std::vector<NodeState> states;
  /// The nodes of the readers, and at the same place in `readOutputs` the output that each reads.
  /// Exploring reads only the nodes: side by side with the outputs, they took six times the memory.
  std::vector<std::uint32_t> readers;
  std::vector<AttributeRef> readOutputs;
  std::vector<AttributeRef> inputs;
  std::uint64_t structure = 0;
  std::uint64_t activities = 0;
  /// The number of the current wave.
  std::uint32_t wave = 0;

  bool Holds() const {
    return structure == StructureStamp() && activities == FollowedValuesStamp();
  }

  void Clear() {
    nodes.clear();
    states.clear();
    readers.clear();
    readOutputs.clear();
    inputs.clear();
    structure = StructureStamp();
    activities = FollowedValuesStamp();
  }
};

struct Step {
  std::uint32_t node;
  bool isExplored;
};

/// What a wave fills as it explores. A plant retimed again and again makes waves of the same size,
/// so the lists are kept, emptied, from one wave to the next: growing them afresh wrote memory that
/// no cache held. What is known of the relations is kept whole, for as long as it holds.
struct WaveLists {
  Known known;
  std::vector<std::uint32_t> finished;
  std::vector<Step> stack;
};

WaveLists& SpareLists() {
  static Immortal<WaveLists> spare;
  return *spare;
}

/// Whether an activity read now may be kept while the stamps stay: not where it may be inherited
/// through a reference that is not loaded, which may load at the next reading.
bool MayKeepActivity(const ZEMSpecObject& relation) {
  const ZEMSpecObject* level = &relation;
  // Built-in features are given their references, and inherit from nothing else.
  while (!level->IsBuiltIn()) {
    const ZEMSpecObject* reference = level->Reference();
    if (!reference) return !level->GetReferenceName();
    level = reference;
  }
  return true;
}

/// The relations that some due ones can reach, in an order in which to evaluate them.
class Wave {
 public:
  Wave(const Wave&) = delete;
  Wave& operator=(const Wave&) = delete;
  /// A wave that begins while another is being explored finds no spare lists, and makes its own.
  Wave()
      : _lists(std::exchange(SpareLists(), {})),
        _known(_lists.known),
        _nodes(_known.nodes),
        _states(_known.states),
        _readers(_known.readers),
        _readOutputs(_known.readOutputs),
        _inputs(_known.inputs),
        _finished(_lists.finished),
        _stack(_lists.stack) {
    if (!_known.Holds()) _known.Clear();
    if (++_known.wave == 0) {
      for (NodeState& state : _states) state.wave = 0;
      _known.wave = 1;
    }
  }

  ~Wave() {
    // Only a wave that did not run to its end holds relations still: those that it has finished
    // exploring, and those on the way to them.
    if (_held != 0) {
      for (const std::uint32_t index : _finished) LetGo(index);
      for (const Step& step : _stack) LetGo(step.node);
    }
    _finished.clear();
    _stack.clear();
    SpareLists() = std::move(_lists);
  }

  /// Finds what the due relations reach.
  void Explore(const std::vector<ZEMSpecObject_var>& due) {
    const std::uint64_t stamp = StructureStamp();
    for (const ZEMSpecObject_var& relation : Reversed(due)) {
      if (!IsAlive(relation)) continue;
      Explore(NodeOf(*relation));
      MarkDue(*relation);
    }
    // Reading a link may have loaded a document meanwhile.
    if (StructureStamp() == stamp) _stamp = stamp;
  }

  /// False when the relation is not part of this wave.
  bool MarkDue(const ZEMSpecObject& relation) {
    const std::uint32_t place = relation.relationPlace;
    if (place >= _nodes.size() || _nodes[place].relation != &relation) return false;
    NodeState& state = _states[place];
    if (state.wave != _known.wave) return false;
    state.isDue = true;
    return true;
  }

  /// The relations of a large wave lie all over the memory of the model, and each evaluation
  /// waits on it. So while one runs, the relation twice `kAhead` places further on is asked for,
  /// and the faces and values of the one `kAhead` on, which has come by then: the misses of
  /// several relations overlap. The wave holds every relation of the list until its turn has
  /// passed: letting go of them all at the end read each one once more.
  void Run() {
    for (std::size_t place = _finished.size(); place-- > 0;) {
      if (place >= 2 * kAhead) ZEMSpecObject::Prefetch(*RelationAt(place - 2 * kAhead));
      if (place >= kAhead) RelationAt(place - kAhead)->PrefetchParts();
      const std::uint32_t index = _finished[place];
      const ScopeExit done([&] {
        LetGo(index);
        _finished.pop_back();
      });
      if (!_states[index].isDue || !IsActive(index)) continue;
      auto* evaluator = As<ZEMIKvoRelation>(_nodes[index].relation);
      if (!evaluator) continue;
      const ScopedValue running(_running, index);
      evaluator->Evaluate();
    }
  }

  /// The first output of the relation that is being evaluated, as it was found when the wave began,
  /// unless the structure has changed since. Finding it again read the list and its first edge, all
  /// over the memory of a large model.
  std::optional<AttributeRef> KnownOutput(const ZEMSpecObject& relation) const {
    const Node* running = Running();
    if (!running || running->relation != &relation || !_states[_running].isExplored) {
      return std::nullopt;
    }
    return running->output;
  }

  /// The inputs of the relation that is being evaluated, as they were read at its first evaluation
  /// since the structure last changed. The first reads them as its evaluation would, links and all.
  std::optional<std::span<const AttributeRef>> KnownInputs(const ZEMSpecObject& relation) {
    const Node* running = Running();
    if (!running || running->relation != &relation) return std::nullopt;
    NodeState& state = _states[_running];
    if (!state.hasAllInputs) {
      // What did not all load is read again at each evaluation, as a link may load meanwhile.
      if (state.hasReadInputs) return std::nullopt;
      state.hasReadInputs = true;
      const std::uint32_t first = Count(_inputs);
      const int missing = relation.ForEachAttributeRef(
          Attribute(Kvo().inputs), [&](AttributeRef input) { _inputs.push_back(input); });
      Node& node = _nodes[_running];
      node.firstInput = first;
      node.endInput = Count(_inputs);
      state.hasAllInputs = missing == 0;
    }
    const Node& node = _nodes[_running];
    return std::span(_inputs).subspan(node.firstInput, node.endInput - node.firstInput);
  }

  /// Where the wave keeps the parameter of a value that the relation being evaluated has changed,
  /// when that is its first output: found once, it is not looked up again for its subscribers.
  ZEMIKvoParm** KnownParameter(AttributeRef changed) {
    if (!Running() || !_states[_running].isExplored) return nullptr;
    Node& running = _nodes[_running];
    return running.output == changed ? &running.parameter : nullptr;
  }

  /// Makes due the readers of an output of the relation that is being evaluated, as they were found
  /// when the wave began, and says whether it could. Walking the references that arrive at a
  /// parameter a second time cost a sixth of a wave, and they stay as they were unless the
  /// structure has changed since.
  bool MakeKnownReadersDue(AttributeRef parameter, std::vector<ZEMSpecObject_var>& due) {
    const Node* running = Running();
    if (!running) return false;
    std::uint32_t i = running->firstReader;
    const std::uint32_t end = running->endReader;
    while (i < end && _readOutputs[i] != parameter) ++i;
    if (i == end) return false;
    for (; i < end && _readOutputs[i] == parameter; ++i) {
      const std::uint32_t reader = _readers[i];
      if (_states[reader].wave == _known.wave) {
        _states[reader].isDue = true;
      } else if (IsActive(reader)) {
        due.emplace_back(_nodes[reader].relation);
      }
    }
    return true;
  }

 private:
  /// The node of the relation that is being evaluated, while what is known of it holds.
  const Node* Running() const {
    if (_running == kNone || !_stamp || StructureStamp() != *_stamp) return nullptr;
    return &_nodes[_running];
  }

  /// The relation's node, made when there is none.
  std::uint32_t NodeOf(ZEMSpecObject& relation) {
    const std::uint32_t place = relation.relationPlace;
    if (place < _nodes.size() && _nodes[place].relation == &relation) {
      return place;
    }
    return AddNode(relation);
  }

  [[gnu::noinline]] std::uint32_t AddNode(ZEMSpecObject& relation) {
    relation.relationPlace = Count(_nodes);
    _nodes.emplace_back().relation = &relation;
    _states.emplace_back();
    return relation.relationPlace;
  }

  /// Whether the relation is active. A relation that is not held must be one that this wave has
  /// just found, or one kept while the stamps stayed: it is alive.
  bool IsActive(std::uint32_t index) {
    bool holds = _known.Holds();
    return IsActive(index, holds);
  }

  /// The same for a caller that asks of many in a row, and keeps whether what is known holds:
  /// only reading a relation may change that.
  bool IsActive(std::uint32_t index, bool& holds) {
    NodeState& state = _states[index];
    if (holds && state.activity != NodeState::Activity::Unknown) {
      return state.activity == NodeState::Activity::Active;
    }
    const ZEMSpecObject& relation = *_nodes[index].relation;
    const bool isActive = zenthra::IsActive(relation);
    if (holds && MayKeepActivity(relation)) {
      state.activity = isActive ? NodeState::Activity::Active : NodeState::Activity::Inactive;
    }
    holds = _known.Holds();
    return isActive;
  }

  /// Records the readers of each output of the relation, as the references to them now are.
  void FindReaders(std::uint32_t index) {
    const std::uint32_t first = Count(_readers);
    const ZEMSpecObject& relation = *_nodes[index].relation;
    AttributeRef firstOutput;
    const int missing =
        relation.ForEachAttributeRef(Attribute(Kvo().outputs), [&](AttributeRef output) {
          if (!firstOutput) firstOutput = output;
          ForEachReader(output, [&](ZEMSpecObject& reader) {
            _readers.push_back(NodeOf(reader));
            _readOutputs.push_back(output);
          });
        });
    NodeState& state = _states[index];
    const bool holds = _known.Holds();
    // Walked again for an output behind a link that did not load: unless it has loaded now, which
    // moves the stamp, the walk found what it found before.
    if (holds && state.isWalked) {
      _readers.resize(first);
      _readOutputs.resize(first);
      return;
    }
    Node& node = _nodes[index];
    node.output = firstOutput;
    node.parameter = nullptr;
    node.firstReader = first;
    node.endReader = Count(_readers);
    state.isWalked = true;
    // An output behind a link that is not loaded yet may load when it is read again.
    state.isExplored = holds && missing == 0;
  }

  /// Depth first: a relation finishes after all that depend on it.
  void Explore(std::uint32_t start) {
    _stack.push_back({start, false});
    while (!_stack.empty()) {
      const auto [index, isExplored] = Pop(_stack);
      if (isExplored) _finished.push_back(index);
      if (isExplored || _states[index].wave == _known.wave) continue;
      _states[index].wave = _known.wave;
      _states[index].isDue = false;
      Hold(index);
      _stack.push_back({index, true});
      bool holds = _known.Holds();
      if (!_states[index].isExplored || !holds) {
        FindReaders(index);
        holds = _known.Holds();
      }
      const Node& node = _nodes[index];
      for (std::uint32_t i = node.firstReader; i < node.endReader; ++i) {
        const std::uint32_t reader = _readers[i];
        if (_states[reader].wave != _known.wave && IsActive(reader, holds)) {
          _stack.push_back({reader, false});
        }
      }
    }
  }

  /// What keeps the relation alive while the wave may evaluate it: an evaluation may remove others.
  void Hold(std::uint32_t index) {
    _states[index].isHeld = true;
    _nodes[index].relation->AddRef();
    ++_held;
  }

  void LetGo(std::uint32_t index) {
    NodeState& state = _states[index];
    if (!state.isHeld) return;
    state.isHeld = false;
    --_held;
    _nodes[index].relation->Release();
  }

  static constexpr std::size_t kAhead = 4;

  const ZEMSpecObject* RelationAt(std::size_t place) const {
    return _nodes[_finished[place]].relation;
  }

  template <class List>
  static std::uint32_t Count(const List& list) {
    return static_cast<std::uint32_t>(list.size());
  }

  WaveLists _lists;
  Known& _known;
  std::vector<Node>& _nodes;
  std::vector<NodeState>& _states;
  std::vector<std::uint32_t>& _readers;
  std::vector<AttributeRef>& _readOutputs;
  std::vector<AttributeRef>& _inputs;
  std::vector<std::uint32_t>& _finished;
  std::vector<Step>& _stack;
  /// The number of relations that the wave holds.
  std::size_t _held = 0;
  std::optional<std::uint64_t> _stamp;
  std::uint32_t _running = kNone;
};

/// A value that has changed, whose subscribers are told once the relations have settled.
struct Change {
  ZEMSpecObject_var feature;
  AttributeId attribute;
  /// Its parameter as the wave found it, if it did: valid while the feature is alive.
  ZEMIKvoParm* parameter;
};

struct State {
  std::vector<ZEMSpecObject_var> due;
  std::vector<Change> changed;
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
  PropagationStart() {
    ZEMSpecObject::SetValueWatcher(&Propagation::OnValueChanged);
    // What the waves keep of the relations holds while no activity changes.
    FollowValues(Kvo().active);
  }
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

std::optional<AttributeRef> Propagation::OutputOf(const ZEMSpecObject& relation) {
  const Wave* wave = TheState().wave;
  return wave ? wave->KnownOutput(relation) : std::nullopt;
}

std::optional<std::span<const AttributeRef>> Propagation::InputsOf(const ZEMSpecObject& relation) {
  Wave* wave = TheState().wave;
  return wave ? wave->KnownInputs(relation) : std::nullopt;
}

void Propagation::OnValueChanged(AttributeRef changed) {
  State& state = TheState();
  Wave* wave = state.wave;
  if (!wave || !wave->MakeKnownReadersDue(changed, state.due)) {
    // A relation of the wave is asked whether it is active when its turn comes.
    ForEachReader(changed, [&](ZEMSpecObject& reader) {
      if ((!wave || !wave->MarkDue(reader)) && IsActive(reader)) state.due.emplace_back(&reader);
    });
  }
  ZEMIKvoParm* parameter = nullptr;
  if (ZEMIKvoParm** known = wave ? wave->KnownParameter(changed) : nullptr) {
    // The feature has just been written, and its parameters are at hand.
    if (!*known) *known = ZEMIKvoParm::Existing(changed);
    parameter = *known;
  }
  state.changed.push_back({changed.feature, changed.attribute, parameter});
  Settle();
}

void Propagation::Settle() {
  State& state = TheState();
  if (state.holds > 0 || state.wave) return;
  while (!state.due.empty()) {
    Wave wave;
    wave.Explore(std::exchange(state.due, {}));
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
      const auto& [feature, attribute, parameter] = changed[first + i];
      found[i] = parameter && IsAlive(feature) ? parameter
                                               : ZEMIKvoParm::Existing({feature.get(), attribute});
    }
    for (std::size_t i = 0; i < count; ++i) {
      auto& [feature, attribute, known] = changed[first + i];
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
