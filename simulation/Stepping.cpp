#include "simulation/Stepping.h"

#include <deque>
#include <ranges>
#include <vector>

#include "foundation/ProcessWalks.h"
#include "foundation/ZEMQPFErrors.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIDynamicActivityMgt.h"
#include "platform/knowledge/ZEMIKvoParm.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFExecutionMgt.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFSwitch.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Walk.h"
#include "simulation/TimeRelations.h"
#include "simulation/ZEMEExecution.h"
#include "simulation/ZEMQPFSimulationContExt.h"

namespace zenthra {
namespace {

/// One that another process owns may have been mirrored in that process's execution already.
ZEMBaseUnknown_var GetOrCreateDynamicActivity(ZEMIContainer& execution, ObjectRef activity) {
  auto* known = As<ZEMIQPFAbstractActivity>(activity);
  auto* simulation = ZEMQPFSimulationContExt::Of(&execution);
  ZEMBaseUnknown_var dynamic = known && simulation ? simulation->FirstMirrorOf(known) : nullptr;
  if (!dynamic) {
    As<ZEMIDynamicActivityMgt>(&execution)
        ->CreateDynamicActivity(As<ZEMIQPFAbstractActivity>(activity), Out(dynamic));
  }
  return dynamic;
}

/// The branch taken before; else the one that the switch's rule names. `oAsked` is the switch
/// when its rule was asked.
HRESULT PassSwitch(const ZEMIContainer& execution, ZEMBaseUnknown_var& ioActivity,
                   ZEMBaseUnknown_var& oAsked) {
  if (const ZEMBaseUnknown_var taken = FindTakenNeighbour(execution, ioActivity)) {
    ioActivity = taken;
    return S_OK;
  }
  oAsked = ioActivity;
  ZEMIKvoParm_var output;
  const HRESULT result = As<ZEMIQPFSwitch>(ioActivity)->GetCurrentOutput(Out(output));
  const bool hasOutput = SUCCEEDED(result) && output;
  const ObjectList branches = Neighbours(ioActivity, CFForward);
  if (hasOutput && branches.empty()) return DeadEndAt(ioActivity);
  const int position = hasOutput ? output->AsInteger() : 0;
  if (position < 1 || position > branches.Size()) {
    return InternalError("ValidERR_0004", {LabelOf(ioActivity)});
  }
  ioActivity = branches[position];
  return S_OK;
}

/// Past switches, and then past or-joins. A switch behind an or-join so enters the front itself.
/// `oLast` is the last node passed, unless it is a switch that took a branch taken before.
HRESULT PassLogicalNodes(const ZEMIContainer& execution, ZEMBaseUnknown_var& ioActivity,
                         ZEMBaseUnknown_var& oLast) {
  IdentitySet passed;
  while (Answers<ZEMIQPFSwitch>(ioActivity)) {
    if (!passed.Insert(ioActivity)) return BrokenProcess();
    const HRESULT result = PassSwitch(execution, ioActivity, oLast);
    if (FAILED(result)) return result;
  }
  while (IsOfType(ioActivity, ZEMQPFStrings::OrIn)) {
    if (!passed.Insert(ioActivity)) return BrokenProcess();
    oLast = ioActivity;
    const ObjectList next = Neighbours(ioActivity, CFForward);
    if (next.empty()) return DeadEndAt(ioActivity);
    ioActivity = next[1];
  }
  return S_OK;
}

/// A detailing process is not stepped: it only gets an execution of the same identifier.
HRESULT MirrorDetail(const ZEMIContainer& execution, const ZEMIContainer& detail) {
  const ZEMIQPFExecutionMgt_var owner = detail.FirstMember(ZEMIQPFActivityRoot::MetaObject());
  const auto id = SimuIdOf(&execution);
  if (!owner || !id) return BrokenProcess();
  ZEMIQPFExecution_var mirror;
  owner->CreateExecution(id->c_str(), Out(mirror), true, nullptr);
  return S_OK;
}

/// One step of a front. It pauses at each sub-process that has to be run through.
class Step {
 public:
  Step(ZEMIContainer& execution, ObjectList front)
      : _execution(&execution), _front(std::move(front)) {}

  /// Goes on to the next sub-process; without one, the step is complete.
  HRESULT Continue(ZEMBaseUnknown_var& oSubProcess) {
    while (!oSubProcess && (!_successors.empty() || _position < _front.Size())) {
      const HRESULT result =
          _successors.empty() ? BeginEntry() : Reach(Pop(_successors), oSubProcess);
      if (FAILED(result)) return result;
    }
    return S_OK;
  }

  ObjectList TakeNewFront() { return std::move(_reached); }

  /// The logical node, if any, that was passed on the way to the sub-process last found.
  const ZEMBaseUnknown_var& PassedNode() const { return _passed; }

 private:
  HRESULT BeginEntry() {
    const ZEMSpecObject* activity = StaticActivityOf(_front[++_position]);
    if (!Answers<ZEMIQPFFlowMgt>(activity)) return S_OK;
    PushReversed(_successors, Neighbours(activity, CFForward));
    return _successors.empty() ? DeadEndAt(activity) : S_OK;
  }

  HRESULT Reach(ZEMBaseUnknown_var activity, ZEMBaseUnknown_var& oSubProcess) {
    _passed = nullptr;
    HRESULT result = PassLogicalNodes(*_execution, activity, _passed);
    if (result == S_OK && IsOfType(activity, ZEMQPFStrings::AndIn)) result = Join(activity);
    if (result != S_OK) return result;

    const ZEMIQPFChildManagement_var children = activity;
    if (children && children->GetNumberOfChildren({}) != 0) {
      if (const ZEMIContainer_var detail = children->GetDetailContainer()) {
        result = MirrorDetail(*_execution, *detail);
      } else {
        oSubProcess = activity;
      }
    }
    if (const auto dynamic = GetOrCreateDynamicActivity(*_execution, activity)) {
      _reached.Append(dynamic);
    }
    return result;
  }

  /// S_OK when the present entry takes an "AndIn"; S_FALSE when it waits, or another has taken it.
  HRESULT Join(ObjectRef node) {
    if (_front.Size() == 1) {
      const auto hasRun = [this](const auto& each) { return FirstDynamicIn(_execution, each); };
      return std::ranges::all_of(Neighbours(node, CFBackward), hasRun)
                 ? S_OK
                 : InternalError("ValidERR_0008");
    }
    if (_position == 1 && IsFrontExactly(Neighbours(node, CFBackward))) return S_OK;
    if (!IsOfType(StaticActivityOf(_reached.FirstOrEmpty()), ZEMQPFStrings::AndIn)) {
      _reached.Append(_front[_position]);
    }
    return S_FALSE;
  }

  bool IsFrontExactly(const ObjectList& activities) const {
    if (activities.Size() != _front.Size()) return false;
    IdentitySet present;
    for (const ZEMBaseUnknown_var& entry : _front) present.Insert(StaticActivityOf(entry));
    return std::ranges::all_of(activities,
                               [&](const auto& each) { return present.Contains(each); });
  }

  ZEMIContainer* _execution;
  ObjectList _front;
  int _position = 0;
  std::vector<ZEMBaseUnknown_var> _successors;  ///< Those of the present entry that are left.
  ObjectList _reached;
  ZEMBaseUnknown_var _passed;
};

/// Tells a run that will never end: one that reaches nothing new for longer than it takes to cross
/// what it has seen, or whose front grows without measure, as on a loop that forks.
class Progress {
 public:
  bool Continues(const ObjectList& front) {
    const std::size_t known = _seen.size();
    for (const ZEMBaseUnknown_var& entry : front) _seen.Insert(entry);
    _idleSteps = _seen.size() == known ? _idleSteps + 1 : 0;
    return !front.empty() && _idleSteps <= 2 * _seen.size() &&
           static_cast<std::size_t>(front.Size()) <= _seen.size() + kMaxDuplicates;
  }

 private:
  static constexpr std::size_t kMaxDuplicates = 1 << 16;

  IdentitySet _seen;
  std::size_t _idleSteps = 0;
};

bool IsAtStop(const ObjectList& front) {
  return IsOfType(StaticActivityOf(front.FirstOrEmpty()), ZEMQPFStrings::Stop);
}

enum class Goal { OneStep, Stop };

/// A logical node passed on the way into a sub-process has a dynamic activity of its own while
/// the sub-process runs. Its listeners see it come and go.
ZEMBaseUnknown_var StandIn(ZEMIContainer& execution, ObjectRef node) {
  ZEMBaseUnknown_var dynamic;
  if (node) {
    As<ZEMIDynamicActivityMgt>(&execution)
        ->CreateDynamicActivity(As<ZEMIQPFAbstractActivity>(node), Out(dynamic));
  }
  return dynamic;
}

void Dismiss(ZEMIContainer& execution, ZEMBaseUnknown_var& ioStandIn) {
  if (!ioStandIn) return;
  const ZEMSpecObject_var father = TimeRelations(ioStandIn).WiredFather();
  const ZEMBaseUnknown_var dynamic = std::exchange(ioStandIn, {});
  As<ZEMIDynamicActivityMgt>(&execution)->RemoveDynamicActivity(dynamic.get());
  ZEMQPFSimulationContExt::UpdateCycleTimeRelations(father);
}

HRESULT Advance(ZEMIContainer& execution, ObjectList& ioFront, Goal goal) {
  struct Level {
    Step step;
    ZEMBaseUnknown_var subProcess = {};
    Progress progress = {};
    ZEMBaseUnknown_var standIn = {};
  };
  std::deque<Level> levels{{Step(execution, ioFront)}};
  // Those that the levels run through. One that is reached again inside itself, as through an
  // activity that is also a child of its own sub-process, would be run within itself for ever.
  IdentitySet running;
  const ScopeExit dismissAll([&] {
    for (Level& level : levels | std::views::reverse) Dismiss(execution, level.standIn);
  });
  for (;;) {
    Level& level = levels.back();
    ZEMBaseUnknown_var subProcess;
    ObjectList front;
    ZEMBaseUnknown_var standIn;
    HRESULT result = level.step.Continue(subProcess);
    if (SUCCEEDED(result) && subProcess) {
      if (running.Insert(subProcess)) {
        standIn = StandIn(execution, level.step.PassedNode());
        result = EnterSubProcess(execution, subProcess, front);
      } else {
        result = BrokenProcess();
      }
    }
    if (FAILED(result)) {
      Dismiss(execution, standIn);
      return result;
    }
    if (subProcess) {
      levels.push_back({Step(execution, std::move(front)), subProcess, {}, std::move(standIn)});
      continue;
    }

    front = level.step.TakeNewFront();
    const bool isOutermost = levels.size() == 1;
    if (isOutermost && (goal == Goal::OneStep || IsAtStop(front))) {
      ioFront = std::move(front);
      return S_OK;
    }
    if (IsAtStop(front)) {
      Dismiss(execution, level.standIn);
      running.Erase(level.subProcess);
      levels.pop_back();
    } else if (level.progress.Continues(front)) {
      level.step = Step(execution, std::move(front));
    } else {
      return BrokenProcess();
    }
  }
}

}  // namespace

HRESULT EnterSubProcess(ZEMIContainer& execution, ObjectRef activity, ObjectList& ioFront) {
  GetOrCreateDynamicActivity(execution, activity);
  auto* children = As<ZEMIQPFChildManagement>(activity);
  if (!children) return InternalError("ValidERR_0002", {LabelOf(activity)});
  const auto start = Take(children->GetChildren(ZEMQPFUnicodes::Start)).FirstOrEmpty();
  if (!start) return InternalError("ValidERR_0001", {LabelOf(activity)});
  const ZEMBaseUnknown_var dynamic = GetOrCreateDynamicActivity(execution, start);
  ioFront = dynamic ? ObjectList{dynamic} : ObjectList();
  return S_OK;
}

HRESULT StepFront(ZEMIContainer& execution, ObjectList& ioFront) {
  return Advance(execution, ioFront, Goal::OneStep);
}

HRESULT RunToStop(ZEMIContainer& execution, ObjectList& ioFront) {
  return IsAtStop(ioFront) ? S_OK : Advance(execution, ioFront, Goal::Stop);
}

ZEMBaseUnknown_var FindTakenNeighbour(const ZEMIContainer& execution, ObjectRef node) {
  const bool isSwitch = IsOfType(node, ZEMQPFStrings::Switch);
  const char* type = isSwitch ? ZEMQPFStrings::Switch : ZEMQPFStrings::OrIn;
  if (!IsOfType(node, type)) return nullptr;
  IdentitySet passed;
  for (std::vector<ZEMBaseUnknown_var> pending{node.get()}; !pending.empty();) {
    const ZEMBaseUnknown_var activity = Pop(pending);
    if (!IsOfType(activity, type)) {
      if (FirstDynamicIn(&execution, activity)) return activity;
    } else if (passed.Insert(activity)) {
      PushReversed(pending, Neighbours(activity, isSwitch ? CFForward : CFBackward));
    }
  }
  return nullptr;
}

bool IsOfType(ObjectRef activity, const char* type) {
  auto* known = As<ZEMIQPFAbstractActivity>(activity);
  return known && known->GetType() == type;
}

HRESULT DeadEndAt(ObjectRef activity) {
  return InternalError("ValidERR_0003", {LabelOf(activity)});
}

HRESULT BrokenProcess() { return InternalError("ValidERR_0005"); }

}  // namespace zenthra
