// Assigning and unassigning a resource by the kinds that scripts pass.

#include "assignments/ZEMQPFItemServices.h"
#include "assignments/ZEMQPFResourcesServices.h"
#include "foundation/Reassignment.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/process_interfaces/ZEMIQPFResourceManagement.h"
#include "platform/scripting/ZEMIAResource.h"

namespace zenthra {
namespace {

using Resources = ZEMIQPFResourceManagement;
using Selected = ZEMQPFItemServices;

/// One way of holding a resource: by a link of some type, or as an item of some type.
struct Way {
  int kind;
  // What GetAssignmentType reports for a resource held in this way; UnassignResource compares
  // against it.
  Selected::EnumSelectedObject state;
  // Rows for items leave this at its zero value, and IsLink depends on that being AllLinkTypes.
  Resources::ZEMQPFResourceLinkType linkType = {};
  ZEMQPFAssignmentType itemType = {};

  bool IsLink() const { return linkType != Resources::AllLinkTypes; }
};

// Both operations are driven by this table, so a further kind needs a row here as well as its
// enumerator. In the rows for links the item type is not used.
constexpr Way kWays[] = {
    {ZEMQPFResourcesServices::kUses, Selected::UsedResource, Resources::Process_Uses_Resource},
    {ZEMQPFResourcesServices::kRunsOn, Selected::RunningOnResource,
     Resources::Process_Runs_On_Resource},
    {ZEMQPFResourcesServices::kAttaches, Selected::AttachedResource, {}, ZEMIQPFItemMgt::Attach},
    {ZEMQPFResourcesServices::kDetaches, Selected::DetachedResource, {}, ZEMIQPFItemMgt::Detach},
};

// Kinds are matched by value, not used as an index, because they have gaps: 3 and 4 find no row
// and give null, which both callers turn into S_FALSE.
const Way* FindWay(int kind) {
  const Way* way = std::ranges::find(kWays, kind, &Way::kind);
  return way == std::end(kWays) ? nullptr : way;
}

}  // namespace

// The resource is handed out only after the assignment has succeeded; on any other result
// oResource is not written.
HRESULT ZEMQPFResourcesServices::AssignResource(ZEMIQPFResourceManagement_var& activity,
                                                ZEMIAResource* resource, const int& kind,
                                                ZEMIAResource** oResource) {
  const Way* way = FindWay(kind);
  if (!way || !activity) return S_FALSE;
  if (Selected::GetAssignmentType(resource, activity) != Selected::UnassignedResource) {
    return S_FALSE;
  }
  if (way->IsLink()) {
    // A link passes any result other than S_OK on to the caller, whereas a failed item is always
    // reported as S_FALSE.
    const HRESULT result = activity->AddResource(resource, way->linkType, true);
    if (result != S_OK) return result;
  } else if (FAILED(AssignItem(resource, activity, way->itemType))) {
    return S_FALSE;
  }
  QueryInto(resource, oResource);
  return S_OK;
}

HRESULT ZEMQPFResourcesServices::UnassignResource(ZEMIQPFResourceManagement_var& activity,
                                                  ZEMIAResource* resource, const int& kind,
                                                  ZEMIAResource** oResource) {
  const Way* way = FindWay(kind);
  // The way must be the one in which the resource is held now. Passing kDetaches for an attached
  // resource does not undo the attachment: the states differ, and S_FALSE comes back with nothing
  // changed.
  if (!way || Selected::GetAssignmentType(resource, activity) != way->state) return S_FALSE;
  if (way->IsLink()) {
    activity->RemoveResource(resource, way->linkType);
  } else {
    ZEMIQPFItemMgt_var(activity)->RemoveItem(resource, way->itemType);
  }
  QueryInto(resource, oResource);
  return S_OK;
}

}  // namespace zenthra
