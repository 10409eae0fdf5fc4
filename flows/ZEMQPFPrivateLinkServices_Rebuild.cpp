// Clearing the product flows of a process, and wiring them anew along its control flows.

#include <list>
#include <optional>

#include "flows/NodeKinds.h"
#include "flows/ZEMQPFLinkServices.h"
#include "flows/ZEMQPFPrivateLinkServices.h"
#include "foundation/ActivityTree.h"
#include "foundation/Connectors.h"
#include "foundation/ProcessWalks.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

/// Details are not entered.
ObjectList ChildrenOf(const ZEMIQPFChildManagement_var& parent) {
  if (IsKindOf(parent, ZEMQPFStrings::PhysicalActivity)) return OwnSons(FeatureOf(parent));
  return Take(parent->GetChildren({}));
}

/// A logical node outside the control flows: it is not wired, and moves no sibling in the order.
bool IsIdleNode(const ZEMBaseUnknown_var& child) {
  return IsKindOf(child, ZEMQPFStrings::LogicalActivity) && Neighbours(child, CFForward).empty() &&
         Neighbours(child, CFBackward).empty();
}

bool CarriesOwnProduct(const ZEMSpecObject* input) {
  // A product that reaches the input through a binding does not count as its own.
  return input && input->HasValue(kProductInstance) && !input->GetBindingSource(kProductInstance);
}

// Expects the product flows of `parent` to be gone already. Of three inputs, one with a feeder
// that carries its own product, one with a feeder whose product is bound and one without a feeder,
// the first stays along with its feeder; the other two go, and so does the second feeder. A parent
// that does not answer ZEMIQPFFlowMgt loses its deliveries only.
void ClearConnectors(const ZEMIQPFChildManagement_var& parent) {
  const ObjectList children = ChildrenOf(parent);
  for (const ZEMBaseUnknown_var& child : Reversed(children)) {
    if (IsKindOf(child, ZEMQPFStrings::Deliver)) RemoveObject(child);
  }
  const ZEMIQPFFlowMgt_var flows = parent;
  if (!flows) return;
  ObjectList outputs = flows->GetProductOutputs(nullptr);
  ZEMQPFPrivateLinkServices::DeleteFromList(&outputs);

  ObjectList inputs = flows->GetProductInputs(nullptr);
  IdentitySet kept;
  for (const ZEMBaseUnknown_var& child : Reversed(children)) {
    if (!IsKindOf(child, ZEMQPFStrings::Feeder)) continue;
    const ZEMSpecObject* input = FeatureOf(child).GetSpecObject(kAssociatedConnector);
    if (CarriesOwnProduct(input)) {
      kept.Insert(input);
    } else {
      RemoveObject(child);
    }
  }
  inputs.RemoveIf([&kept](const ZEMBaseUnknown_var& input) { return kept.Contains(input); });
  ZEMQPFPrivateLinkServices::DeleteFromList(&inputs);
}

/// The activities and all that lead to them, each after its predecessors.
struct TopologicalOrder {
  explicit TopologicalOrder(const ObjectList& activities) {
    // An absent entry means not seen, false means begun and true means done. Each activity goes
    // back on the stack beneath its predecessors, so it is appended after them: for A to B to C,
    // starting from C alone gives A, B, C. Meeting one that is begun but not done means that it
    // leads back to itself. Even then the walk ends, and each activity is listed once.
    IdentityMap<bool> finished;
    std::vector<std::pair<ZEMBaseUnknown_var, bool>> pending;
    for (const auto& activity : Reversed(activities)) pending.emplace_back(activity, false);
    while (!pending.empty()) {
      const auto [activity, isExplored] = Pop(pending);
      if (isExplored) {
        finished[activity] = true;
        order.Append(activity);
      } else if (const auto [entry, isNew] = finished.try_emplace(activity, false); isNew) {
        pending.emplace_back(activity, true);
        for (const auto& previous : Neighbours(activity, CFBackward))
          pending.emplace_back(previous, false);
      } else if (!entry->second) {
        hasCycle = true;
      }
    }
  }

  /// Whether no other order is possible.
  bool IsOneChain() const {
    // If each activity is a direct successor of the one before it, no two can change places. An
    // empty order or a single activity counts as a chain too.
    for (int i = 2; i <= order.Size(); ++i) {
      if (!Neighbours(order[i], CFBackward).Contains(order[i - 1])) return false;
    }
    return true;
  }

  ObjectList order;
  bool hasCycle = false;
};

/// Reads the list from the front, and sends each predecessor that it has passed to the back. The
/// order that results is relied on; on a cycle this would never end.
ObjectList MovePredecessorsBack(const ObjectList& activities) {
  std::list<ZEMBaseUnknown_var> list(activities.begin(), activities.end());
  IdentitySet listed(activities);
  // Splicing a std::list leaves its iterators valid, so the stored positions and `current` survive
  // the moves. For A to B listed as A, B, reading B finds A already passed and moves it to the
  // end, giving B, A. A is then read again, which sends its own predecessors behind it in turn. A
  // predecessor still ahead in the list stays where it is.
  IdentityMap<std::list<ZEMBaseUnknown_var>::iterator> passed;
  for (auto current = list.begin(); current != list.end(); ++current) {
    for (const ZEMBaseUnknown_var& previous : Reversed(Neighbours(*current, CFBackward))) {
      if (auto moved = passed.extract(previous)) {
        list.splice(list.end(), list, moved.mapped());
      } else if (listed.Insert(previous)) {
        list.push_back(previous);
      }
    }
    passed.emplace(*current, current);
  }
  return {list.begin(), list.end()};
}

}  // namespace

HRESULT ZEMQPFPrivateLinkServices::SortActitivtyList(ObjectList* ioActivities) {
  if (!ioActivities) return E_FAIL;
  ioActivities->RemoveIf([](const auto& activity) { return !Answers<ZEMIQPFFlowMgt>(activity); });
  const TopologicalOrder sorted(*ioActivities);
  // A cycle must take this branch, since MovePredecessorsBack would not end on it. A chain has
  // just one possible order, so reversing the sorted one is enough: A and C out of A to B to C
  // become C, B, A.
  if (sorted.hasCycle || sorted.IsOneChain()) {
    const Reversed lastFirst(sorted.order);
    *ioActivities = ObjectList(lastFirst.begin(), lastFirst.end());
  } else {
    *ioActivities = MovePredecessorsBack(*ioActivities);
  }
  return S_OK;
}

HRESULT ZEMQPFPrivateLinkServices::ClearProductFlows(ZEMIQPFChildManagement* parent) {
  if (!parent) return E_FAIL;
  // An activity's flows go before its children are cleared, and its connectors after.
  std::vector<std::pair<ZEMIQPFChildManagement_var, bool>> pending{{parent, false}};
  IdentitySet entered;
  while (!pending.empty()) {
    const auto [activity, childrenAreClear] = Pop(pending);
    if (childrenAreClear) {
      ClearConnectors(activity);
      continue;
    }
    if (!entered.Insert(activity)) continue;
    ObjectList flows = FeatureOf(activity).GetListOfObjects(Keys::GetKeyPhysicalActivityPFSons);
    DeleteFromList(&flows);
    // Pushed before the children, so it is popped after all of them have been cleared.
    pending.emplace_back(activity, true);
    for (const auto& child : Answering<ZEMIQPFChildManagement>(ChildrenOf(activity))) {
      pending.emplace_back(child, false);
    }
  }
  return S_OK;
}

// Relies on the predecessors having their outputs by now, so the order in which activities are
// passed in matters.
HRESULT ZEMQPFPrivateLinkServices::RebuildProductFlows(ZEMIQPFFlowMgt* activity) {
  if (!activity) return E_FAIL;
  for (const ZEMBaseUnknown_var& previous : Reversed(Neighbours(activity, CFBackward))) {
    ObjectList outputs;
    ZEMQPFLinkServices::PreviousProductOutputList(previous, outputs);
    ZEMQPFLinkServices::WireProducts(outputs, {activity});
  }
  return S_OK;
}

HRESULT ZEMQPFPrivateLinkServices::RebuildProductFlows(ZEMIQPFChildManagement* parent) {
  if (!parent) return E_FAIL;
  std::vector<ZEMBaseUnknown_var> pending;
  IdentitySet entered;
  const auto pushChildren = [&](const ZEMIQPFChildManagement_var& father) {
    ObjectList children = father && entered.Insert(father) ? ChildrenOf(father) : ObjectList();
    // Without them the rest is often one chain, which is cheap to sort.
    children.RemoveIf(IsIdleNode);
    SortActitivtyList(&children);
    // The sorted list has successors first, and the stack is read from its end, so predecessors
    // are wired first. For A to B the list is B, A: A is popped and wired, then what lies inside
    // A, and only then B.
    std::ranges::copy(children, std::back_inserter(pending));
  };
  pushChildren(parent);
  while (!pending.empty()) {
    const ZEMBaseUnknown_var child = Pop(pending);
    if (CanReceiveProducts(child) && !IsExactly(child, ZEMQPFStrings::Deliver)) {
      RebuildProductFlows(As<ZEMIQPFFlowMgt>(child));
    }
    pushChildren(child);
  }
  return S_OK;
}

HRESULT ZEMQPFPrivateLinkServices::RebuildProductFlows(ZEMIQPFActivityRoot* root) {
  auto* children = As<ZEMIQPFChildManagement>(root);
  // A root that is null or has no child management fails in the clearing step. The whole tree is
  // cleared before any wiring starts, as clearing later would remove new flows.
  return SUCCEEDED(ClearProductFlows(children)) ? RebuildProductFlows(children) : E_FAIL;
}

}  // namespace zenthra
