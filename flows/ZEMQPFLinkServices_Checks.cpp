// The checks that keep links, constraints and assignments from contradicting each other.

#include "flows/ZEMQPFLinkServices.h"
#include "foundation/Behaviors.h"
#include "foundation/ProcessWalks.h"
#include "foundation/ZEMQPFErrors.h"
#include "platform/documents/ZEMIContainer.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"
#include "platform/process_interfaces/ZEMIQPFPrecedenceMgt.h"
#include "platform/process_interfaces/ZEMIQPFResourceManagement.h"
#include "platform/process_interfaces/ZEMQPFProcessConstraintType.h"
#include "platform/products/ZEMIProduct.h"
#include "platform/runtime/Environment.h"
#include "platform/runtime/Fatal.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

ObjectList MustPrecede(ObjectRef activity) {
  auto* precedence = As<ZEMIQPFPrecedenceMgt>(activity);
  return precedence ? Take(precedence->GetPrecedenceActivities()) : ObjectList();
}

ObjectList MustSucceed(ObjectRef activity) {
  ObjectList successors;
  GetMustSucceedActList(activity.get(), &successors);
  return successors;
}

/// What is reached from `starts` in one step or more, without the starts themselves.
template <class Step>
ObjectList Closure(ObjectList starts, Step step) {
  // The list doubles as the work queue: Size() is read anew on each turn, so what is appended gets
  // its own turn. Contains ends the walk on a cycle and keeps a start out of the result even when
  // it is reached again. With steps A to B, B to C and C to A, Closure({A}) gives B and C.
  const int given = starts.Size();
  for (int i = 1; i <= starts.Size(); ++i) {
    for (const ZEMBaseUnknown_var& next : step(starts[i])) {
      if (next && !starts.Contains(next)) starts.Append(next);
    }
  }
  return {starts.begin() + given, starts.end()};
}

ObjectList Along(ObjectRef activity, CFDirection direction, bool atAllLevels) {
  if (!atAllLevels) return PhysicalAlong(activity, direction);
  ObjectList reached = PhysicalAlongAllLevels(activity, direction);
  reached.AppendAll(PhysicalDescendants(activity));
  return reached;
}

/// The product whose behaviour the activity is part of, and its fathers within the resources.
ObjectList OwnersOfBehaviour(const ZEMIQPFAbstractActivity_var& activity) {
  ObjectList owners;
  ZEMBaseUnknown_var extended;
  IsATSA(activity, extended);
  // Climbs from the product that IsATSA fills in. The product named Resource.1 ends the climb and
  // is left out; when no product is filled in, the list stays empty.
  for (ZEMIProduct_var product = extended; product && product->GetInstanceName() != "Resource.1";
       product = product->GetFatherProduct()) {
    owners.Append(product);
  }
  return owners;
}

}  // namespace

// One flag for the whole process, and not a count: a single Desactive call undoes any number of
// Active calls.
int ZEMQPFLinkServices::_QPFMultiCheckLevel = 0;

HRESULT ZEMQPFLinkServices::ActiveMultiLevelPrecedenceCheck() {
  _QPFMultiCheckLevel = 1;
  return S_OK;
}

HRESULT ZEMQPFLinkServices::DesactiveMultiLevelPrecedenceCheck() {
  _QPFMultiCheckLevel = 0;
  return S_OK;
}

HRESULT ZEMQPFLinkServices::IsMultiLevelPrecedenceCheckActivated() {
  return _QPFMultiCheckLevel != 0 ? S_OK : S_FALSE;
}

// The link would put what lies upstream of `from` before what lies downstream of `to`, so it is
// refused when an upstream activity demands a downstream one as its predecessor. With A before B
// and D after C, linking B to C fails if D must precede A. Flows are compared only when both ends
// have the same father; the indirect check at the end runs in either case.
HRESULT ZEMQPFLinkServices::IsLinkOkForPrecedence(const ZEMIQPFFlowMgt_var& from,
                                                  const ZEMIQPFFlowMgt_var& to) {
  if (!from || !to) return InternalError("ValidERR_0005");
  if (!Answers<ZEMIQPFAbstractActivity>(from) || !Answers<ZEMIQPFAbstractActivity>(to)) return S_OK;
  if (FatherActivityOf(from) == FatherActivityOf(to)) {
    std::optional<ObjectList> downstream;
    for (const ZEMBaseUnknown_var& upstream : Along(from, CFBackward, _QPFMultiCheckLevel != 0)) {
      const ObjectList needed = MustPrecede(upstream);
      if (needed.empty()) continue;
      // Walked only once an upstream activity has demands, then kept for the rest of the loop.
      if (!downstream) downstream = Along(to, CFForward, _QPFMultiCheckLevel != 0);
      const ObjectList common = ObjectList::Intersection(needed, *downstream);
      if (!common.empty())
        return InternalError("CFERR_0001", {LabelOf(upstream), LabelOf(common[1])});
    }
  }
  if (IndirectPrecedenceCheck(from, to) != 1) return S_OK;
  return InternalError("CFERR_0002", {LabelOf(from), LabelOf(to)});
}

// Gives 1 when `second` must precede `first`, directly or through others. Null arguments give
// E_FAIL, which is not zero either, so callers have to compare with 1. Equal arguments give 0,
// because Closure leaves out its starts.
int ZEMQPFLinkServices::IndirectPrecedenceCheck(const ZEMIQPFFlowMgt_var& first,
                                                const ZEMIQPFFlowMgt_var& second) {
  if (!first || !second) return E_FAIL;
  return Closure({first}, MustPrecede).Contains(second) ? 1 : 0;
}

int ZEMQPFLinkServices::IndirectConstraintsCheck(const ZEMIQPFFlowMgt_var& first,
                                                 const ZEMIQPFFlowMgt_var& second) {
  if (!first || !second) return E_FAIL;
  const ObjectList starts = WithAncestors(first);
  // An ancestor of `first` is answered here, because the climb below could reach it from a
  // constraint inside it and return 1.
  if (starts.Locate(second) > 1) return 0;
  IdentitySet outside;
  const auto constraining = [](ObjectRef activity) {
    return ConstraintsOf(activity, All_Constraints);
  };
  for (ZEMBaseUnknown_var level : Closure(starts, constraining)) {
    // Climbing finds a `second` that merely contains a constraining activity: if X constrains
    // `first` and lies in Q, asking for Q gives 1. A level that was inserted before ends the
    // climb, since its fathers have been compared already.
    for (; level && outside.Insert(level); level = FatherActivityOf(level)) {
      if (level == second) return 1;
    }
  }
  return 0;
}

ObjectList* ZEMQPFLinkServices::ListPossiblePreviousUnderRoot(
    const ZEMIQPFAbstractActivity_var& activity, const ZEMIQPFActivityRoot_var& root) {
  if (activity == root || !Answers<ZEMIQPFChildManagement>(root)) return HandOut(ObjectList());
  ZEM_ASSERT(Answers<ZEMIQPFFlowMgt>(activity), "NULL_var != hThisFlowMgt");
  IdentitySet excluded(ConstraintsOf(activity, All_Constraints));
  // Follows a successor only if it names the awaited activity as its own predecessor. With B
  // waiting for A and C for B, the candidates for A lose both B and C, since either would close a
  // loop.
  const auto waiting = [](ObjectRef awaited) {
    ObjectList successors = MustSucceed(awaited);
    successors.RemoveIf(
        [&](const auto& other) { return !MustPrecede(other).Contains(awaited.get()); });
    return successors;
  };
  for (const ZEMBaseUnknown_var& successor : Closure({activity}, waiting))
    excluded.Insert(successor);

  if (ZEMGetEnvValue("DISABLE_CYCLICLOOP_CLEANUP") != "TRUE") {
    // Also leaves out what must succeed an activity downstream of this one, and what the control
    // flow reaches from there. Closure returns its finds without the starts, so they are appended
    // to keep both.
    ObjectList later;
    for (const auto& downstream : PhysicalAlong(activity, CFForward))
      later.AppendAll(MustSucceed(downstream));
    later.AppendAll(Closure(later, [](ObjectRef each) { return Neighbours(each, CFForward); }));
    for (const ZEMBaseUnknown_var& each : later) excluded.Insert(each);
  }
  ObjectList candidates = PhysicalDescendants(root);
  candidates.RemoveIf(
      [&](const ZEMBaseUnknown_var& candidate) { return excluded.Contains(candidate); });
  return HandOut(std::move(candidates));
}

ObjectList* ZEMQPFLinkServices::GetPossiblePreviousBehaviors(const ZEMIQPFActivityRoot_var& root) {
  const ZEMIContainer* container = ContainerOf(root);
  ObjectList roots =
      container ? container->ListMembers(ZEMIQPFActivityRoot::MetaObject()) : ObjectList();
  // Null means that no roots were found at all; a list that the filter below empties is still
  // handed out, as an empty one.
  if (roots.empty()) return nullptr;
  roots.RemoveIf(
      [&](const auto& other) { return other == root || MustPrecede(other).Contains(root); });
  return HandOut(std::move(roots));
}

ObjectList* ZEMQPFLinkServices::ListPossiblePreviousTSAs(
    const ZEMIQPFAbstractActivity_var& activity) {
  if (!activity) return nullptr;
  // The activities of a behaviour answer for their constraints only while the switch is on.
  SetBehaviorSwitch(activity, true);
  // Runs on every way out, exceptions included, so the switch does not stay on after the call.
  const ScopeExit switchOff([&] { SetBehaviorSwitch(activity, false); });
  ObjectList candidates;
  for (const auto& root : Take(GetPossiblePreviousBehaviors(activity->GetActivityRoot()))) {
    candidates.AppendAll(Take(ListPossiblePreviousUnderRoot(activity, root)));
  }
  return candidates.empty() ? nullptr : HandOut(std::move(candidates));
}

bool ZEMQPFLinkServices::IsResourceAssignmentCyclic(const ZEMIQPFAbstractActivity_var& activity,
                                                    const ZEMBaseUnknown_var& resource) {
  return OwnersOfBehaviour(activity).Contains(resource);
}

// True means a cycle: a product that owns `behaviour` is already used under `activity`, as a
// resource or as an attached or detached item. Without ZEMIQPFResourceManagement the answer is
// false, and items are not looked at.
bool ZEMQPFLinkServices::CheckCyclicResourceAssignment(
    const ZEMIQPFAbstractActivity_var& activity, const ZEMIQPFAbstractActivity_var& behaviour) {
  auto* resources = As<ZEMIQPFResourceManagement>(activity);
  auto* items = As<ZEMIQPFItemMgt>(activity);
  return resources && std::ranges::any_of(OwnersOfBehaviour(behaviour), [&](const auto& owner) {
           ObjectList users;
           resources->SubActivitiesForResource(owner, &users,
                                               ZEMIQPFResourceManagement::AllLinkTypes);
           if (const auto* item = items ? As<ZEMIQPFItem>(owner) : nullptr) {
             items->SubActivitiesForItem(item, &users, ZEMIQPFItemMgt::Detach);
             items->SubActivitiesForItem(item, &users, ZEMIQPFItemMgt::Attach);
           }
           return !users.empty();
         });
}

}  // namespace zenthra
