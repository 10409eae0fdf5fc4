#include "timing/PossiblePredecessors.h"

#include <vector>

#include "flows/ZEMQPFLinkServices.h"
#include "foundation/Behaviors.h"
#include "foundation/ProcessWalks.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/process_interfaces/ZEMIPcsChildMgt.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFPrecedenceMgt.h"
#include "platform/process_interfaces/ZEMQPFProcessConstraintType.h"
#include "platform/runtime/Fatal.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

/// Walks forward along the control flows from many starts, and gives each activity once in all.
class Downstream {
 public:
  /// The physical activities from `start` on that no earlier call has given.
  ObjectList NewFrom(ObjectRef start) {
    const CFDirection direction = CFForward;
    ObjectList found, remaining;
    GetOneAfterOneActivityAlongControlFlow(start, &direction, found, _visited, remaining,
                                           ZEMQPFUnicodes::PhysicalActivity);
    return found;
  }

 private:
  ObjectList _visited;
};

/// Tells whether an activity is, or lies below, one of a set. No stretch is climbed twice.
class Subtrees {
 public:
  explicit Subtrees(IdentitySet tops) : _inside(std::move(tops)) {}

  bool Contains(ObjectRef activity) {
    ObjectList climbed;
    ZEMBaseUnknown_var level = activity.get();
    for (; level && !_inside.Contains(level) && !_outside.Contains(level);
         level = FatherActivityOf(level)) {
      climbed.Append(level);
    }
    const bool isInside = level && _inside.Contains(level);
    for (const ZEMBaseUnknown_var& each : climbed) (isInside ? _inside : _outside).Insert(each);
    return isInside;
  }

 private:
  IdentitySet _inside;
  IdentitySet _outside;
};

/// The activities, and all their ancestors, each once.
ObjectList WithAncestors(const ObjectList& activities) {
  ObjectList all;
  IdentitySet seen;
  for (ZEMBaseUnknown_var level : activities) {
    for (; level && seen.Insert(level); level = FatherActivityOf(level)) all.Append(level);
  }
  return all;
}

/// Of `starts` and what they wait for, those that wait for a target, directly or through others.
template <class WaitsFor, class IsTarget>
IdentitySet WaitingFor(const ObjectList& starts, WaitsFor waitsFor, IsTarget isTarget) {
  IdentityMap<ObjectList> waiters;
  std::vector<ZEMBaseUnknown_var> pending(starts.begin(), starts.end());
  for (IdentitySet explored; !pending.empty();) {
    const ZEMBaseUnknown_var activity = Pop(pending);
    if (!explored.Insert(activity)) continue;
    for (const ZEMBaseUnknown_var& awaited : waitsFor(activity)) {
      waiters[awaited].Append(activity);
      pending.push_back(awaited);
    }
  }
  for (const auto& [awaited, its] : waiters) {
    if (isTarget(awaited)) PushReversed(pending, its);
  }
  IdentitySet waiting;
  while (!pending.empty()) {
    const ZEMBaseUnknown_var activity = Pop(pending);
    if (waiting.Insert(activity)) PushReversed(pending, waiters[activity]);
  }
  return waiting;
}

class Candidates {
 public:
  Candidates(ObjectRef activity, ObjectRef root)
      : _activity(activity.get()), _left(PhysicalDescendants(root)) {}

  ObjectList& Left() { return _left; }

  void Drop(const ObjectList& activities) {
    const IdentitySet dropped(activities);
    _left.RemoveIf([&](const ZEMBaseUnknown_var& each) { return dropped.Contains(each); });
  }

  /// Those that the activity precedes already.
  void DropWaitingByPrecedence() {
    const auto precedences = [](ObjectRef activity) {
      auto* management = As<ZEMIQPFPrecedenceMgt>(activity);
      return Take(management ? management->GetPrecedenceActivities() : nullptr);
    };
    const IdentitySet waiting =
        WaitingFor(_left, precedences, [this](const auto& each) { return each == _activity; });
    _left.RemoveIf([&](const ZEMBaseUnknown_var& each) { return waiting.Contains(each); });
  }

  /// Those that wait for the activity or for something in it, themselves or through an ancestor;
  /// and with each, on every level above it, what cannot be done before it.
  void DropWaitingByConstraint() {
    Subtrees inActivity(IdentitySet(ObjectList{_activity}));
    Subtrees waiting(WaitingFor(
        WithAncestors(_left), [](ObjectRef each) { return ConstraintsOf(each, All_Constraints); },
        [&](ObjectRef each) { return inActivity.Contains(each); }));
    ObjectList held = _left;
    held.RemoveIf([&](const ZEMBaseUnknown_var& each) { return !waiting.Contains(each); });

    const ObjectList levels = WithAncestors(held);
    const ZEMIQPFActivity_var father = FatherActivityOf(_activity);
    ObjectList dropped = levels;
    Downstream downstream;
    for (const ZEMBaseUnknown_var& level : levels) {
      if (!FatherActivityOf(level)) continue;
      for (const ZEMBaseUnknown_var& later : downstream.NewFrom(level)) {
        dropped.Append(later);
        if (later != father) dropped.AppendAll(ChildrenOf(later));
      }
    }
    Drop(dropped);
  }

  /// What comes after anything that waits for the activity or for one of its successors.
  void DropAfterWaiters() {
    ObjectList waiters, dropped;
    for (const ZEMBaseUnknown_var& later : PhysicalAlong(_activity, CFForward)) {
      GetMustSucceedActList(later, &waiters);
    }
    Downstream downstream;
    for (const ZEMBaseUnknown_var& waiter : waiters) dropped.AppendAll(downstream.NewFrom(waiter));
    Drop(dropped);
  }

 private:
  static ObjectList ChildrenOf(ObjectRef activity) {
    ObjectList children;
    if (auto* parent = As<ZEMIPcsChildMgt>(activity)) parent->GetChildren(nullptr, children, "");
    return children;
  }

  ZEMBaseUnknown_var _activity;
  ObjectList _left;
};

ObjectList InOwnProcess(const PredecessorQuery& query, ObjectRef root) {
  const ZEMIQPFAbstractActivity_var& activity = query.activity;
  Candidates candidates(activity, root);
  candidates.Drop(PhysicalDescendants(activity));
  candidates.Drop(WithAncestors({activity}));
  candidates.Drop(query.constraining);
  candidates.Drop(WithAncestors(query.constrained));
  candidates.Drop(PhysicalAlongAllLevels(activity, CFForward));
  ZEM_ASSERT(Answers<ZEMIQPFFlowMgt>(activity), "NULL_var != hThisFlowMgt");
  if (query.precedencesOnly) {
    candidates.DropWaitingByPrecedence();
  } else {
    candidates.DropWaitingByConstraint();
  }
  candidates.DropAfterWaiters();
  return std::move(candidates.Left());
}

}  // namespace

ObjectList PossiblePredecessors(const PredecessorQuery& query) {
  const ZEMIQPFActivityRoot_var root = query.activity->GetActivityRoot();
  ObjectList possible = root && root != query.activity ? InOwnProcess(query, root) : ObjectList();
  if (IsBehavior(root)) {
    possible.AppendAll(Take(ZEMQPFLinkServices::ListPossiblePreviousTSAs(query.activity)));
  }
  return possible;
}

}  // namespace zenthra
