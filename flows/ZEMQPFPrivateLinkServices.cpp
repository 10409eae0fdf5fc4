// Who holds a flow, and who owns an activity.

#include "flows/ZEMQPFPrivateLinkServices.h"

#include "foundation/ActivityTree.h"
#include "foundation/Connectors.h"
#include "foundation/Notify.h"
#include "foundation/ProcessWalks.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIQPFInternalProcessCont.h"
#include "platform/documents/ZEMIContainer.h"
#include "platform/process_interfaces/ZEMIPcsChildMgt.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

// Keeps an object from getting a second father: one that already has a father is refused and stays
// where it is.
HRESULT AdoptOrphan(ObjectRef father, Attribute list, ObjectRef orphan) {
  auto* feature = As<ZEMSpecObject>(father);
  return feature && !FatherOf(orphan) && feature->Append(list, orphan) ? S_OK : E_FAIL;
}

HRESULT AdoptFlow(ObjectRef holder, Attribute list, ObjectRef flow, QPFModifyKind kind) {
  const HRESULT result = AdoptOrphan(holder, list, flow);
  // Announced only after the flow has been appended, so that a listener finds it under its holder.
  if (result == S_OK) Notify(kind, holder, flow);
  return result;
}

HRESULT AggregateFlow(ObjectRef flow, HRESULT (*add)(ObjectRef, const ZEMIQPFActivity_var&),
                      ZEMIQPFActivity_var& oHolder) {
  // S_FALSE, for ends without a common father, is passed on without adding anything. The tests
  // compare with S_OK because SUCCEEDED would let S_FALSE through. The holder is handed back only
  // if both steps worked; otherwise it is null.
  HRESULT result = ZEMQPFPrivateLinkServices::FindFlowHolder(flow, oHolder);
  if (result == S_OK) result = add(flow, oHolder);
  if (result != S_OK) oHolder = nullptr;
  return result;
}

/// Whether an entry of `holder` that shows `shown` would show the holder under itself.
bool ClosesCycle(const ZEMSpecObject* holder, const ZEMSpecObject* shown) {
  return holder && shown && IsOrLiesBelow(*holder, *shown);
}

}  // namespace

HRESULT ZEMQPFPrivateLinkServices::DeleteFromList(ObjectList* ioFeatures) {
  if (!ioFeatures) return E_FAIL;
  for (const auto& feature : Reversed(std::exchange(*ioFeatures, {}))) RemoveFeature(feature);
  return S_OK;
}

HRESULT ZEMQPFPrivateLinkServices::GetSharedFather(ObjectRef a, ObjectRef b,
                                                   ZEMIQPFActivity_var& oFather) {
  oFather = nullptr;
  if (!a || !b) return E_FAIL;
  const ZEMIQPFActivity_var father = FatherActivityOf(a);
  // Two activities that both lack a father do not count as sharing one: the null test comes before
  // the comparison.
  if (!father || father != FatherActivityOf(b)) return S_FALSE;
  oFather = father;
  return S_OK;
}

HRESULT ZEMQPFPrivateLinkServices::FindFlowHolder(ObjectRef flow, ZEMIQPFActivity_var& oHolder) {
  // Whatever is not a control flow is treated as a product flow. If an end is missing,
  // GetSharedFather gives E_FAIL.
  if (IsKindOf(flow, ZEMQPFStrings::ControlFlow)) {
    return GetSharedFather(SourceOfControlFlow(flow), TargetOfControlFlow(flow), oHolder);
  }
  return GetSharedFather(FarActivity(flow, kProductInputs), FarActivity(flow, kProductOutputs),
                         oHolder);
}

HRESULT ZEMQPFPrivateLinkServices::AddToCFSons(ObjectRef flow, const ZEMIQPFActivity_var& holder) {
  return AdoptFlow(holder, Keys::GetKeyPhysicalActivityCFSons, flow, QPFControlFlowCreated);
}

HRESULT ZEMQPFPrivateLinkServices::AddToPFSons(ObjectRef flow, const ZEMIQPFActivity_var& holder) {
  return AdoptFlow(holder, Keys::GetKeyPhysicalActivityPFSons, flow, QPFProductFlowCreated);
}

HRESULT ZEMQPFPrivateLinkServices::AggregateControlFlow(ObjectRef flow,
                                                        ZEMIQPFActivity_var& oHolder) {
  return AggregateFlow(flow, AddToCFSons, oHolder);
}

HRESULT ZEMQPFPrivateLinkServices::AggregateProductFlow(ObjectRef flow,
                                                        ZEMIQPFActivity_var& oHolder) {
  return AggregateFlow(flow, AddToPFSons, oHolder);
}

void ZEMQPFPrivateLinkServices::CollectFilteredDescendants(ObjectRef activity,
                                                           ObjectList& ioActivities) {
  // The stack replaces recursion, and `ioActivities` also serves as the record of what was
  // visited. An activity that the caller has already listed is therefore not entered, and what
  // lies below it is not collected through it. With sons A and B, and C under B, an empty list
  // becomes B, C, A.
  std::vector<ZEMBaseUnknown_var> pending;
  const auto pushSons = [&pending](ObjectRef father) {
    const auto* feature = As<ZEMSpecObject>(father);
    if (feature) std::ranges::copy(OwnSons(*feature), std::back_inserter(pending));
  };
  pushSons(activity);
  while (!pending.empty()) {
    const ZEMBaseUnknown_var son = Pop(pending);
    if (!Answers<ZEMIQPFAbstractActivity>(son) || ioActivities.Contains(son)) continue;
    ioActivities.Append(son);
    pushSons(son);
  }
}

HRESULT ZEMQPFPrivateLinkServices::AggregateSonsUnder(ObjectRef source, ObjectRef target) {
  auto* owner = As<ZEMSpecObject>(target);
  if (!source || !owner) return E_FAIL;
  ObjectList below;
  // The whole list is gathered before the first move, because changing fathers during the walk
  // would alter the tree being walked. Reading it backwards moves a collected B, C, A in the order
  // A, C, B.
  CollectFilteredDescendants(source, below);
  for (const auto& activity : Reversed(Answering<ZEMSpecObject>(below))) {
    if (activity->Father() != owner)
      activity->ChangeFather(*owner, Keys::GetKeyPhysicalActivityAggregated);
  }
  return S_OK;
}

HRESULT ZEMQPFPrivateLinkServices::AggregateSonsOfChildMgt(ObjectRef source, ObjectRef target) {
  // A target that does not answer ZEMIPcsChildMgt becomes null here, and AggregateSonsUnder then
  // gives E_FAIL.
  return AggregateSonsUnder(source, As<ZEMIPcsChildMgt>(target));
}

ObjectList* ZEMQPFPrivateLinkServices::ListFilteredChildrenOf(ObjectRef activity) {
  if (!Answers<ZEMIQPFInternalProcessCont>(ContainerOf(activity))) return nullptr;
  return HandOut(FeatureOf(activity).GetCfgFather());
}

HRESULT ZEMQPFPrivateLinkServices::SetRelatedTo(ObjectRef entry, ObjectRef activity) {
  auto* feature = As<ZEMSpecObject>(entry);
  const auto* shown = As<ZEMSpecObject>(activity);
  // An entry that has no father yet passes the cycle test, as there is no holder to compare with.
  // AddToSons makes the same test when the entry is put under a holder, so the rule holds
  // whichever of the two calls comes first.
  if (!feature || !activity || ClosesCycle(feature->Father(), shown)) return E_FAIL;
  return feature->SetSpecObject(kRelatedTo, activity) ? S_OK : E_FAIL;
}

HRESULT ZEMQPFPrivateLinkServices::AddToSons(ObjectRef entry, ObjectRef activity) {
  const auto* feature = As<ZEMSpecObject>(entry);
  // An entry that shows nothing yet passes; SetRelatedTo tests it once it is given an activity.
  if (feature && ClosesCycle(As<ZEMSpecObject>(activity), feature->GetSpecObject(kRelatedTo))) {
    return E_FAIL;
  }
  return AdoptOrphan(activity, Keys::GetKeyPhysicalActivitySons, entry);
}

}  // namespace zenthra
