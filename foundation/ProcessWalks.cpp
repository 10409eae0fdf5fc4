/*
 * Walks a process down its tree, up through its fathers and along its control flows, with loops
 * and explicit stacks instead of recursion. The walk over descendants guards against cycles by the
 * path to the current node, so a shared child may come more than once; the walk along flows guards
 * by a set of visited activities, so within one set nothing repeats. Exported functions wrap these
 * walks and either hand out a new list or append to the caller's. The constraint functions work
 * from both ends of a relation: what an activity waits for, and what waits for it.
 */
#include "foundation/ProcessWalks.h"

#include "foundation/ActivityTree.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIPcsAbstractActivity.h"
#include "foundation/interfaces/ZEMIQPFStateMgt.h"
#include "platform/documents/ZEMIContainer.h"
#include "platform/knowledge/ZEMIKvoParm.h"
#include "platform/process_interfaces/ZEMIPcsChildMgt.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"
#include "platform/process_interfaces/ZEMIQPFProcessConstraintsMgt.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

// A node without child management counts as a leaf: the list stays empty and no error is raised.
ObjectList StoredChildren(ObjectRef node, ZEMBaseUnknown* filter = nullptr) {
  ObjectList children;
  if (auto* management = As<ZEMIPcsChildMgt>(node)) management->GetChildren(filter, children, "");
  return children;
}

void AppendOfType(const ObjectList& objects, std::string_view type, ObjectList& ioFound) {
  for (const ZEMBaseUnknown_var& object : objects) {
    // An empty type lets every object through.
    if (type.empty() || IsKindOf(object, type)) ioFound.Append(object);
  }
}

/// Appends what lies below each of the nodes in turn. A son shown under itself, further down, is
/// left out there, so that a cycle of entries ends the walk.
void AppendDescendants(const ObjectList& nodes, std::string_view type, ZEMBaseUnknown* filter,
                       ObjectList& ioFound) {
  // A stack, filled in reverse so that the first child is popped first. If A has B and C, B has D,
  // D has F, and C has E, the result from A is B, C, D, F, E: all children of a node, then what
  // lies below each.
  std::vector<std::pair<ZEMBaseUnknown_var, std::size_t>> pending;
  for (const ZEMBaseUnknown_var& node : Reversed(nodes)) pending.emplace_back(node, 0);
  Path path;
  while (!pending.empty()) {
    const auto [node, depth] = Pop(pending);
    if (!path.Enter(node, depth)) continue;
    ObjectList children = StoredChildren(node, filter);
    // Done before the children are listed or pushed, so an ancestor is neither reported nor
    // entered again. A child shared by two branches is on neither's path at the other and is kept
    // in both.
    children.RemoveIf([&path](const ZEMBaseUnknown_var& child) { return path.Contains(child); });
    // The type decides what is listed, not what is entered: children of another type are still
    // pushed below, and their descendants can match.
    AppendOfType(children, type, ioFound);
    for (const ZEMBaseUnknown_var& child : Reversed(children))
      pending.emplace_back(child, depth + 1);
  }
}

// No direction means forward. GetAllActivitiesAlongControlFlow does not use this and gives an
// empty list instead.
CFDirection Given(const CFDirection* direction) { return direction ? *direction : CFForward; }

/// Calls `reach` with each activity that is reached from `start` and is new to `visited`.
template <class Reach>
void WalkFlows(ObjectRef start, CFDirection direction, IdentitySet& visited, Reach reach) {
  std::vector<ZEMBaseUnknown_var> pending{start.get()};
  while (!pending.empty()) {
    const ZEMBaseUnknown_var activity = Pop(pending);
    // An activity is marked when it is popped, not when it is pushed, which keeps the order depth
    // first. It may therefore wait on the stack several times; the later copies are dropped here.
    if (!Answers<ZEMIQPFFlowMgt>(activity) || !visited.Insert(activity)) continue;
    reach(activity);
    PushReversed(pending, Neighbours(activity, direction));
  }
}

ObjectList Along(ObjectRef start, CFDirection direction, std::string_view type) {
  ObjectList found;
  IdentitySet visited;
  WalkFlows(start, direction, visited, [&](const ZEMBaseUnknown_var& activity) {
    if (IsKindOf(activity, type)) found.Append(activity);
  });
  return found;
}

/// Where one arrives by going back along the last flow of each activity, at most `steps` times.
ZEMBaseUnknown_var HeadOfChain(ZEMBaseUnknown_var activity, std::size_t steps) {
  // The activities already passed, counted from 1 as these lists are; Locate gives 0 for one that
  // is not there.
  ObjectList path;
  for (std::size_t step = 0; step < steps; ++step) {
    const ObjectList previous = Neighbours(activity, CFBackward);
    if (previous.empty()) break;
    // Back at a passed activity, the rest of the steps would only go round, so the end is
    // computed. With X, Y, Z passed, X met again and 5 steps allowed, step is 3, entered 1 and
    // cycle 3: (5 - 3) % 3 = 2 gives path[3], Z, just where five single steps would end.
    if (const int entered = path.Locate(activity); entered != 0) {
      const std::size_t cycle = path.Size() - entered + 1;
      return path[entered + static_cast<int>((steps - step) % cycle)];
    }
    path.Append(std::exchange(activity, previous[previous.Size()]));
  }
  return activity;
}

}  // namespace

ZEMIQPFActivity_var FatherActivityOf(ObjectRef activity) {
  auto* face = As<ZEMIQPFAbstractActivity>(activity);
  return face ? face->GetFatherActivity() : nullptr;
}

ObjectList WithAncestors(ObjectRef activity) {
  ObjectList line;
  IdentitySet passed;
  // The set ends the climb where the fathers lead back to a level already listed.
  for (ZEMBaseUnknown_var level = activity.get(); level && passed.Insert(level);
       level = FatherActivityOf(level)) {
    line.Append(level);
  }
  return line;
}

ZEMUnicodeString LabelOf(ObjectRef activity) {
  auto* face = As<ZEMIQPFAbstractActivity>(activity);
  return face ? face->GetLabel() : ZEMUnicodeString();
}

ObjectList Neighbours(ObjectRef activity, CFDirection direction) {
  auto* flows = As<ZEMIQPFFlowMgt>(activity);
  if (!flows) return {};
  // Any value other than CFForward is taken as backward.
  return direction == CFForward ? flows->GetNextActivities(ZEMQPFUnicodes::Activity)
                                : flows->GetPreviousActivities(ZEMQPFUnicodes::Activity);
}

ObjectList PhysicalAlong(ObjectRef start, CFDirection direction) {
  return Along(start, direction, ZEMQPFStrings::PhysicalActivity);
}

ObjectList PhysicalDescendants(ObjectRef node) {
  ObjectList found;
  AppendDescendants({node.get()}, ZEMQPFStrings::PhysicalActivity, nullptr, found);
  return found;
}

ObjectList PhysicalAlongAllLevels(ObjectRef start, CFDirection direction) {
  ObjectList found;
  for (const ZEMBaseUnknown_var& level : WithAncestors(start)) {
    ObjectList reached = PhysicalAlong(level, direction);
    found.AppendAll(reached);
    // Each level stays in the result but is not descended into. If S lies under F, and G with its
    // son H follows F, the physical activities come as S, F, G, H; entering F too would bring S
    // again, with siblings that need not follow it.
    reached.RemoveValue(level);
    AppendDescendants(reached, ZEMQPFStrings::PhysicalActivity, nullptr, found);
  }
  return found;
}

ObjectList InFlowOrder(const ObjectList& sons, std::string_view type) {
  ObjectList found;
  IdentitySet visited;
  // Sons not yet reached, which bounds the way back to a head. Visited activities are unique, so
  // the count cannot fall below zero.
  std::size_t remaining = sons.Size();
  for (const ZEMBaseUnknown_var& son : sons) {
    if (visited.Contains(son)) continue;
    // For sons given as C, A, B with flows A to B to C, the head found from C is A, the walk gives
    // A, B, C, and the other two are then skipped. In a closed cycle the step limit decides which
    // activity counts as the head, so changing it changes the order.
    WalkFlows(HeadOfChain(son, remaining + 1), CFForward, visited, [&](const auto& activity) {
      if (sons.Contains(activity)) --remaining;
      if (IsKindOf(activity, type)) found.Append(activity);
    });
  }
  return found;
}

ObjectList ConstraintsOf(ObjectRef activity, int kind) {
  // Each constraint is a term of the activity's condition, so one without a condition has none.
  // A link asks this of every new activity: the query would make its execution for nothing.
  const auto* feature = As<ZEMSpecObject>(activity);
  if (feature && !feature->GetSpecObject(Keys::GetKeyActivityCondition)) return {};
  ObjectList constraining;
  ObjectList* list = &constraining;
  if (auto* constraints = As<ZEMIQPFProcessConstraintsMgt>(activity)) {
    constraints->GetConstraints(&kind, &list, nullptr);
  }
  return constraining;
}

ObjectList* GetAllDescendance(ZEMIQPFChildManagement* node, const char16_t* type,
                              ZEMBaseUnknown* filter) {
  // Null in, null out, whereas GetAllDescendanceByName returns an empty list for a null node.
  if (!node) return nullptr;
  ObjectList found;
  AppendDescendants({node}, ZEMUnicodeString(type), filter, found);
  return HandOut(std::move(found));
}

ObjectList* GetAllDescendanceByName(ZEMIQPFChildManagement* node, const char16_t* type,
                                    ZEMBaseUnknown*) {
  // Only this first level comes from GetChildren; the levels below come in stored order. The
  // filter argument is ignored.
  const ObjectList children = node ? Take(node->GetChildren({})) : ObjectList();
  ObjectList found;
  AppendOfType(children, ZEMUnicodeString(type), found);
  AppendDescendants(children, ZEMUnicodeString(type), nullptr, found);
  return HandOut(std::move(found));
}

HRESULT GetTopLevelPhysicalActivities(ZEMIPcsAbstractActivity* activity, ObjectList* ioActivities) {
  if (!activity || !ioActivities) return E_INVALIDARG;
  ZEMBaseUnknown_var root;
  // The search starts at the root of the process, whichever of its activities is passed.
  if (const HRESULT result = activity->GetActivityRoot(Out(root)); FAILED(result)) return result;
  IdentitySet seen;
  std::vector<ZEMBaseUnknown_var> pending{root};
  while (!pending.empty()) {
    const ZEMBaseUnknown_var node = Pop(pending);
    if (!seen.Insert(node)) continue;
    // Item management is the mark of a physical activity here. Such a node is listed and not
    // entered, so physical activities nested in it do not appear.
    if (Answers<ZEMIQPFItemMgt>(node)) {
      ioActivities->Append(node);
    } else {
      std::ranges::copy(StoredChildren(node), std::back_inserter(pending));
    }
  }
  return S_OK;
}

HRESULT GetOneAfterOneActivityAlongControlFlow(const ZEMIQPFFlowMgt_var& start,
                                               const CFDirection* direction, ObjectList& ioFound,
                                               ObjectList& ioVisited, ObjectList& ioRemaining,
                                               const ZEMUnicodeString& type) {
  // A copy for fast lookup; the walk appends to ioVisited itself, so that a following call passes
  // over what this one reached. A start that is already visited changes none of the lists.
  IdentitySet visited(ioVisited);
  IdentitySet reached;
  WalkFlows(start, Given(direction), visited, [&](const ZEMBaseUnknown_var& activity) {
    ioVisited.Append(activity);
    reached.Insert(activity);
    if (IsKindOf(activity, type)) ioFound.Append(activity);
  });
  // Erase tests and takes out at once, so one reached activity removes one entry.
  ioRemaining.RemoveIf([&](const ZEMBaseUnknown_var& activity) { return reached.Erase(activity); });
  return S_OK;
}

ObjectList* GetActivitiesAlongControlFlow(ZEMIQPFAbstractActivity* start, ZEMIQPFActivity* parent,
                                          const CFDirection* direction, const char16_t* type) {
  // With a start, the parent is ignored; without one, the direction is, because InFlowOrder runs
  // forward.
  if (start) return HandOut(Along(start, Given(direction), ZEMUnicodeString(type)));
  const auto* feature = As<ZEMSpecObject>(parent);
  return HandOut(feature ? InFlowOrder(OwnSons(*feature), ZEMUnicodeString(type)) : ObjectList());
}

ObjectList* GetAllActivitiesAlongControlFlow(ZEMIQPFAbstractActivity* start, ZEMIQPFActivity*,
                                             const CFDirection* direction, const char16_t*) {
  return HandOut(direction ? PhysicalAlongAllLevels(start, *direction) : ObjectList());
}

HRESULT GetMustSucceedActList(const ZEMIQPFActivity_var& activity, ObjectList* ioActivities) {
  if (!activity || !ioActivities) return E_FAIL;
  auto* states = As<ZEMIQPFStateMgt>(activity);
  if (!states) return S_OK;
  const ObjectList parameters = Take(states->GetStateParameters(All_Constraints));
  // Goes from the activity's state parameters to the relations on them, and from each relation to
  // the feature that holds it. One that holds several such relations is appended several times.
  for (const auto& parameter : Reversed(Answering<ZEMIKvoParm>(parameters))) {
    for (const ZEMBaseUnknown_var& relation : Reversed(parameter->Relations())) {
      if (ZEMSpecObject* constrained = FatherOf(relation)) ioActivities->Append(constrained);
    }
  }
  return S_OK;
}

void RemovePrecedenceRelations(const ZEMIQPFActivity_var& activity) {
  auto* constraints = As<ZEMIQPFProcessConstraintsMgt>(activity);
  if (!constraints) return;
  // Runs over a list of its own, so removing constraints does not disturb the loop.
  for (const ZEMBaseUnknown_var& other : Reversed(ConstraintsOf(activity, All_Constraints))) {
    constraints->RemoveConstraint(As<ZEMIQPFAbstractActivity>(other), All_Constraints);
  }
  ObjectList constrained;
  // Collected in full before the first removal, so that the relations are not changed while they
  // are being read.
  GetMustSucceedActList(activity, &constrained);
  for (const auto& other : Reversed(Answering<ZEMIQPFProcessConstraintsMgt>(constrained))) {
    other->RemoveConstraint(activity.get(), All_Constraints);
  }
}

HRESULT GetFeatContainer(const ZEMIQPFAbstractActivity_var& activity,
                         ZEMIContainer_var& oContainer) {
  // For anything but a feature the result is still S_OK and oContainer keeps its former value.
  if (Answers<ZEMSpecObject>(activity)) oContainer = ContainerOf(activity);
  return S_OK;
}

HRESULT FilteredChildForActivity(ZEMBaseUnknown* parent, ZEMBaseUnknown* activity, ZEMBaseUnknown*,
                                 ZEMBaseUnknown** oEntry) {
  if (!parent || !activity || !oEntry) return E_FAIL;
  *oEntry = nullptr;
  const auto* father = As<ZEMSpecObject>(parent);
  if (!father || !father->HasValue(Keys::GetKeyPhysicalActivitySons)) return S_FALSE;
  const auto* son = As<ZEMSpecObject>(activity);
  // Searches the entries that show the son, not the sons of the parent. If none belongs to the
  // parent the result is S_OK with a null entry, so callers have to test the entry too.
  for (const ZEMBaseUnknown_var& entry : son ? son->GetCfgFather() : ObjectList()) {
    if (FatherOf(entry) == father) return QueryInto(entry, oEntry);
  }
  return S_OK;
}

}  // namespace zenthra
