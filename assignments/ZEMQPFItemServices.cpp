/*
 * Classifies a selected object as item or resource, and gathers the items an activity uses. The
 * classification starts from the selection path, looks at the father of the selected element and
 * then at the context that lists the product; for a resource, the activity's own assignments and
 * links refine the answer. The gathering is a depth-first walk with an explicit stack, where each
 * step either reports an item or opens an activity into further steps. Neither part keeps state
 * between calls.
 */
#include "assignments/ZEMQPFItemServices.h"

#include "activities/ZEMQPFVirtualItem.h"
#include "documents/ZEMQPFContextsServices.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/frame/ZEMPathElement.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"
#include "platform/process_interfaces/ZEMIQPFResourceManagement.h"
#include "platform/products/ZEMIProduct.h"
#include "platform/runtime/Fatal.h"
#include "platform/runtime/Walk.h"
#include "platform/scripting/ZEMIAResource.h"

namespace zenthra {
namespace {

/// One step of the search for used items: an item to report, or an activity to go into.
struct Lead {
  // At most one of the two is set. Both are empty when an activity has no Stop node, and the
  // search passes over such a lead.
  ZEMIQPFItem_var item;
  ZEMBaseUnknown_var activity;
};

/// Where the used items of an activity come from, in the order in which they are reported.
std::vector<Lead> LeadsOf(const ZEMBaseUnknown_var& activity) {
  std::vector<Lead> leads;
  if (auto* items = As<ZEMIQPFItemMgt>(activity)) {
    for (const auto& item :
         Take(items->GetItems(ZEMQPFUnicodes::Item, ZEMIQPFItemMgt::Processed))) {
      // A virtual item stands for the result of another activity. It is not reported itself: the
      // search goes into that activity and finds the real items there.
      auto* result = As<ZEMQPFVirtualItem>(item);
      leads.push_back(result ? Lead{{}, result->GetActivity()} : Lead{item, {}});
    }
  }
  if (auto* children = As<ZEMIQPFChildManagement>(activity)) {
    leads.push_back({{}, Take(children->GetChildren(ZEMQPFUnicodes::Stop)).FirstOrEmpty()});
  }
  if (auto* flows = As<ZEMIQPFFlowMgt>(activity)) {
    // Each of these brings its own predecessors when it is opened, so the search reaches all
    // activities upstream.
    for (const auto& previous : flows->GetPreviousActivities(ZEMQPFUnicodes::Activity)) {
      leads.push_back({{}, previous});
    }
  }
  return leads;
}

}  // namespace

int ZEMQPFItemServices::DetermineItemOrResource(const ZEMPathElement& path,
                                                const ZEMIQPFActivity_var&) {
  // A copy, because walking up moves the position inside the path and the caller's path is
  // constant.
  ZEMPathElement cursor(path);
  cursor.InitToLeafElement();
  cursor.NextFatherElement();  // The leaf itself.
  const ZEMBaseUnknown_var father = cursor.NextFatherElement();
  if (!father || IsKindOf(father, "HOVState")) return Neither;
  // Below these fathers the answer is Item without a look at the contexts.
  if (IsKindOf(father, "HOVMfgAssy") || IsKindOf(father, "BIWFeature")) return Item;

  const ZEMIProduct_var product = path.FindElement<ZEMIProduct>();
  if (!product) return Neither;
  switch (ZEMQPFContextsServices::SearchInContexts(product, ZEMSpecGetObjectDocument(product))) {
    case ZEMQPFContextsServices::InProductContext:
      return Item;
    case ZEMQPFContextsServices::InResourceContext:
      return Resource;
    default:
      return Neither;
  }
}

ZEMQPFItemServices::EnumSelectedObject ZEMQPFItemServices::GetSelectionType(
    ZEMIAResource* object, ZEMIQPFResourceManagement_var& activity) {
  if (!IsAlive(object)) return Neither;
  // The cast holds because the function returns only the values 0 to 2 of the enumeration.
  return static_cast<EnumSelectedObject>(DetermineItemOrResource(ZEMPathElement(object), activity));
}

ZEMQPFItemServices::EnumSelectedObject ZEMQPFItemServices::GetAssignmentType(
    ZEMIAResource* object, ZEMIQPFResourceManagement_var& activity) {
  const EnumSelectedObject selected = GetSelectionType(object, activity);
  if (selected != Resource) return selected;
  auto* items = As<ZEMIQPFItemMgt>(activity);
  if (!items || !Answers<ZEMIQPFItem>(object)) return UnassignedResource;

  const auto isItem = [&](ZEMQPFAssignmentType type) {
    return Take(items->GetItems(ZEMQPFUnicodes::Item, type)).Contains(object);
  };
  const auto isLinked = [&](ZEMIQPFResourceManagement::ZEMQPFResourceLinkType type) {
    return Take(activity->GetResources(ZEMQPFUnicodes::Resource, type)).Contains(object);
  };
  // The order decides when several apply: a resource that is both attached and used is reported as
  // AttachedResource.
  if (isItem(ZEMIQPFItemMgt::Attach)) return AttachedResource;
  if (isItem(ZEMIQPFItemMgt::Detach)) return DetachedResource;
  if (isLinked(ZEMIQPFResourceManagement::Process_Uses_Resource)) return UsedResource;
  if (isLinked(ZEMIQPFResourceManagement::Process_Runs_On_Resource)) return RunningOnResource;
  return UnassignedResource;
}

HRESULT ZEMQPFItemServices::GetUsedItem(const ZEMIQPFAbstractActivity_var& activity,
                                        ObjectList* ioItems, const ZEMUnicodeString& type) {
  if (!activity) return S_OK;
  IdentitySet visited;
  std::vector<Lead> pending{{{}, activity}};
  while (!pending.empty()) {
    const Lead lead = Pop(pending);
    // Flows may run in circles. An activity met again fails this test, has no item either, and is
    // dropped, so the search ends.
    if (lead.activity && visited.Insert(lead.activity)) {
      // The stack gives back the last entry first, so leads A, B, C go in as C, B, A. A comes off
      // first, and all that A leads to is reported before B.
      PushReversed(pending, LeadsOf(lead.activity));
    } else if (lead.item && (type == ZEMQPFUnicodes::Item || lead.item->IsSubTypeOf(type))) {
      // A null list matters only once there is an item to report.
      ZEM_ASSERT(ioItems, "oItemList");
      ioItems->Append(lead.item);
    }
  }
  // Several activities may process the same item. This also removes duplicates the caller's list
  // had before the call.
  if (ioItems) ioItems->RemoveDuplicates();
  return S_OK;
}

}  // namespace zenthra
