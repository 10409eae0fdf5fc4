// A physical activity's resources. Each assignment is one "PhysicalRsRq" in the document's resource
// container, which names the activity and the resource.

#include "activities/ZEMQPFPhysicalActivity.h"
#include "assignments/HOVRsRqUtils.h"
#include "assignments/ZEMQPFResourcesServices.h"
#include "flows/ZEMQPFLinkServices.h"
#include "foundation/ActivityTree.h"
#include "foundation/Behaviors.h"
#include "foundation/Notify.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

using LinkType = ZEMQPFPhysicalActivity::LinkType;

constexpr Attribute::Getter kResources = Keys::GetKeyPhysicalRsRqFullFill;

std::vector<ZEMSpecObject_var> RequirementsOf(ObjectRef activity) {
  ObjectList* requirements = nullptr;
  ZEMQPFResourcesServices::GetAssociatedRsRq(As<ZEMIQPFActivity>(activity), requirements);
  return Answering<ZEMSpecObject>(Take(requirements));
}

/// Link types are stored counting from 0, and 0 asks for all of them. A negative one matches none.
bool HasLinkType(const ZEMSpecObject& requirement, int linkType) {
  // Link type 3 matches a stored 2. For -1 the stored value would have to be -2, which AddResource
  // cannot write, since it stores nothing below 0.
  return linkType == 0 || requirement.GetInteger(Keys::GetKeyPhysicalRsRqLinkType) == linkType - 1;
}

// Tests the activity's own resources only, not those of its sons. An activity without resource
// management uses none.
bool Uses(ObjectRef activity, ObjectRef resource, LinkType linkType) {
  auto* resources = As<ZEMIQPFResourceManagement>(activity);
  return resources &&
         Take(resources->GetResources(ZEMQPFUnicodes::Resource, linkType)).Contains(resource.get());
}

/// The physical sons of an activity or of its detail. Pushed in this order, the last is popped
/// first.
ObjectList SonsOf(ObjectRef activity) {
  const ZEMSpecObject* holder = ChildHolder(FeatureOf(activity));
  return holder ? OwnSons(*holder, ZEMQPFStrings::PhysicalActivity) : ObjectList();
}

}  // namespace

// The arguments and the container are checked before the requirement is made, so a call refused
// there creates nothing. No earlier assignment is looked for: assigning a resource twice makes two
// requirements, and GetResources then lists it twice.
HRESULT ZEMQPFPhysicalActivity::AddResource(const ZEMBaseUnknown_var& resource, LinkType linkType,
                                            bool checkCycle) {
  if (IsBehavior(this) || !IsAlive(As<ZEMILinkableObject>(resource))) return E_FAIL;
  if (checkCycle && ZEMQPFLinkServices::IsResourceAssignmentCyclic(this, resource)) return E_FAIL;
  ObjectList containers;
  ZEMQPFResourcesServices::FindResourceContainer(Feature().GetDocument(), containers);
  if (containers.empty()) return E_FAIL;
  // The list counts from 1, so this index is the last container; the test for an empty list keeps
  // it from being 0.
  const ZEMSpecObject_var requirement =
      FindBuiltInStartUp(kProcessCatalog, ZEMQPFStrings::PhysicalRsRq)
          ->Instanciate({}, containers[containers.Size()]);
  if (!requirement) return E_FAIL;

  requirement->Append(kResources, resource);
  requirement->SetSpecObject(Keys::GetKeyPhysicalRsRqPhysicActivity, this);
  // Link type 3 is stored as 2. For 0 the difference would be -1 and is raised to 0, so it is
  // stored just like link type 1.
  requirement->SetInteger(Keys::GetKeyPhysicalRsRqLinkType, std::max(linkType - 1, 0));
  NotifyExtended(QPFResourceAssigned, QPFResourceAssigned, this, resource, requirement);
  Notify(QPFLinksModified, this);
  Notify(QPFResourceAssigned, this, resource);
  return S_OK;
}

// Removes every entry of the resource from the requirements of this activity, whatever their link
// type, as that argument is not used. An empty handle removes all resources. The result is S_OK
// even when nothing matched.
HRESULT ZEMQPFPhysicalActivity::RemoveResource(const ZEMBaseUnknown_var& resource, LinkType) {
  for (const ZEMSpecObject_var& requirement : Reversed(RequirementsOf(this))) {
    // Runs from the end, because a removal moves up the entries behind it: with three entries,
    // removing position 2 turns 3 into 2, and that one has already been looked at.
    for (int position = requirement->GetListSize(kResources); position >= 1; --position) {
      const ZEMSpecObject_var assigned = requirement->GetSpecObject(kResources, position);
      if (resource && assigned != resource) continue;
      requirement->RemoveElementAt(kResources, position);
      NotifyExtended(QPFResourceUnassigned, QPFResourceUnassigned, this, assigned, requirement);
      Notify(QPFResourceUnassigned, this, assigned);
    }
    // Comes after the notifications, which still pass the requirement. One that was empty from the
    // start is removed here too.
    if (requirement->GetListSize(kResources) == 0) RemoveObject(requirement);
  }
  return S_OK;
}

/// A resource whose document is missing is listed nowhere, as an item of such a document is: the
/// broken-link services count it and remove it.
ObjectList* ZEMQPFPhysicalActivity::GetResources(const ZEMUnicodeString&, LinkType linkType) {
  ObjectList resources;
  for (const ZEMSpecObject_var& requirement : RequirementsOf(this)) {
    if (!HasLinkType(*requirement, linkType)) continue;
    for (const ZEMBaseUnknown_var& resource : requirement->GetListOfObjects(kResources)) {
      if (resource) resources.Append(resource);
    }
  }
  return HandOut(std::move(resources));
}

int ZEMQPFPhysicalActivity::GetNumberOfResources(LinkType linkType) {
  return Take(GetResources(ZEMQPFUnicodes::Resource, linkType)).Size();
}

HRESULT ZEMQPFPhysicalActivity::GetResourceRequirements(ObjectList*& oRequirements) {
  return ZEMQPFResourcesServices::GetAssociatedRsRq(As<ZEMIQPFActivity>(this), oRequirements);
}

HRESULT ZEMQPFPhysicalActivity::GetRsRqObjects(const ZEMBaseUnknown_var& resource, int linkType,
                                               ObjectList*& oRequirements) {
  return HOVRsRqUtils::GetRsRqObject(As<ZEMIQPFActivity>(this), resource,
                                     static_cast<LinkType>(linkType), oRequirements);
}

// Searches this activity and the physical sons below it, and stops at the first that uses the
// resource. S_FALSE is a success code too, so callers must compare with S_OK instead of using
// SUCCEEDED.
HRESULT ZEMQPFPhysicalActivity::HasResourceAssigned(ZEMBaseUnknown* resource, LinkType linkType) {
  IdentitySet seen;
  std::vector<ZEMBaseUnknown_var> pending{this};
  while (!pending.empty()) {
    const ZEMBaseUnknown_var activity = Pop(pending);
    // An activity reached by two ways is looked at once, and a loop among the sons cannot keep the
    // search running.
    if (!seen.Insert(activity)) continue;
    if (Uses(activity, resource, linkType)) return S_OK;
    std::ranges::copy(SonsOf(activity), std::back_inserter(pending));
  }
  return S_FALSE;
}

HRESULT ZEMQPFPhysicalActivity::SubActivitiesForResource(const ZEMBaseUnknown_var& resource,
                                                         ObjectList* ioActivities,
                                                         LinkType linkType) {
  if (!ioActivities) return E_FAIL;
  // The caller's list may already hold activities. With 2 before and 2 after, nothing was found
  // and the result is S_FALSE.
  const int before = ioActivities->Size();
  Path path;
  std::vector<std::pair<ZEMBaseUnknown_var, std::size_t>> pending{{this, 0}};
  while (!pending.empty()) {
    const auto [activity, depth] = Pop(pending);
    if (!path.Enter(activity, depth)) continue;
    if (Uses(activity, resource, linkType)) ioActivities->Append(activity);
    for (const auto& son : SonsOf(activity)) pending.emplace_back(son, depth + 1);
  }
  return ioActivities->Size() > before ? S_OK : S_FALSE;
}

// Lists only activities where the descent ends: those without physical children and those at the
// given depth. With depth 1, a parent that has children is left out even if it uses the resource
// itself, and its children are tested instead. With 0 just this activity is tested; a negative
// depth never equals a level and so sets no limit.
ObjectList* ZEMQPFPhysicalActivity::GetActivitiesUsingResource(const ZEMBaseUnknown_var& resource,
                                                               int depth) {
  ObjectList users;
  Path path;
  std::vector<std::pair<ZEMIQPFChildManagement_var, int>> pending{{this, 0}};
  while (!pending.empty()) {
    const auto [activity, level] = Pop(pending);
    if (!path.Enter(activity, level)) continue;
    ObjectList children;
    if (level != depth)
      children = Take(activity->GetStoredChildren(ZEMQPFUnicodes::PhysicalActivity));
    if (children.empty() && Uses(activity, resource, LinkType::AllLinkTypes))
      users.Append(activity);
    // Pushed in reverse so that the first child is popped first, which keeps the users in the
    // order of the children.
    for (const auto& child : Reversed(Answering<ZEMIQPFChildManagement>(children))) {
      pending.emplace_back(child, level + 1);
    }
  }
  return HandOut(std::move(users));
}

}  // namespace zenthra
