// The broken assignments of one activity.

#include "assignments/AssignmentTypes.h"
#include "assignments/HOVRsRqUtils.h"
#include "assignments/ZEMPcsBrokenLinksServices.h"
#include "assignments/ZEMQPFResourcesServices.h"
#include "foundation/Notify.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/runtime/Fatal.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

// The getter itself is kept, not its result, so the four uses below pass the same attribute
// without looking up its key here.
constexpr Attribute::Getter kResources = Keys::GetKeyPhysicalRsRqFullFill;

std::vector<ZEMIQPFActivitySpecification_var> SpecificationsWithoutItem(ObjectRef activity) {
  const ZEMSpecObject* feature = As<ZEMSpecObject>(activity);
  if (!feature) return {};
  auto specifications = Answering<ZEMIQPFActivitySpecification>(
      feature->GetListOfObjects(Keys::GetKeyActivityActivitySpecs));
  std::erase_if(specifications, [](const auto& candidate) { return bool(candidate->GetItem()); });
  return specifications;
}

/// Not the rule by which a type is read elsewhere: the commands that show these counts rely on it.
bool CountsAs(ZEMIQPFActivitySpecification& specification, ZEMQPFAssignmentType type) {
  switch (type) {
    case ZEMIQPFItemMgt::AnyAssignment:
      return true;
    case ZEMIQPFItemMgt::Plain:
      // The inner call ends in the operator comparison, so the recursion is one level deep. The
      // types overlap: a Partial assignment that is no first use counts as Plain and as Partial,
      // so the counts of the single types need not add up to AnyAssignment.
      return !ReadFirstUse(specification) && !CountsAs(specification, ZEMIQPFItemMgt::Subtraction);
    case ZEMIQPFItemMgt::FirstUse:
      return ReadFirstUse(specification);
    case ZEMIQPFItemMgt::Subtraction:
    case ZEMIQPFItemMgt::Partial:
    case ZEMIQPFItemMgt::Complete:
    case ZEMIQPFItemMgt::Viewpoint:
    case ZEMIQPFItemMgt::Visualization:
      return ReadOperator(specification) == OperatorOf(type);
    default:
      return false;
  }
}

ObjectList RequirementsOf(ObjectRef activity, ZEMPcsBrokenLinksServices::LinkType linkType) {
  ObjectList* requirements = nullptr;
  HOVRsRqUtils::GetRsRqObject(As<ZEMIQPFActivity>(activity), {}, linkType, requirements);
  return Take(requirements);
}

}  // namespace

int ZEMPcsBrokenLinksServices::GetItemsWithBrokenLinks(const ZEMBaseUnknown_var& activity,
                                                       ZEMQPFAssignmentType type) {
  return static_cast<int>(
      std::ranges::count_if(SpecificationsWithoutItem(activity),
                            [type](auto& broken) { return CountsAs(*broken, type); }));
}

int ZEMPcsBrokenLinksServices::GetResourcesWithBrokenLinks(
    const ZEMIQPFResourceManagement_var& activity, LinkType linkType) {
  int count = 0;
  for (const ZEMSpecObject_var requirement : RequirementsOf(activity, linkType)) {
    // An entry that no longer resolves comes back as null and adds one. Of three entries with one
    // resolved, two are counted.
    for (const auto& resource : requirement->GetListOfObjects(kResources)) count += !resource;
  }
  return count;
}

void ZEMPcsBrokenLinksServices::RemoveItem(const ZEMBaseUnknown_var& activity,
                                           ZEMQPFAssignmentType) {
  ZEM_ASSERT(Answers<ZEMIQPFAbstractActivity>(activity), "NULL_var != hThisAbstractActivity");
  for (const ZEMSpecObject_var specification : SpecificationsWithoutItem(activity)) {
    // The list was made before the first removal, so an entry may have gone in an earlier round.
    if (!IsAlive(specification)) continue;
    const ZEMSpecObject_var input =
        specification->GetSpecObject(Keys::GetKeyActivitySpecificationWorkingOnInput);
    // An input that carries nothing any more goes together with its specification. One that still
    // carries something stays, even though no item came of it.
    if (input && !input->GetSpecObject(Keys::GetKeyProductIOProdInst)) {
      auto* flows = As<ZEMIQPFFlowMgt>(activity);
      ZEM_ASSERT(flows, "NULL_var != hActFlowMgt");
      flows->RemoveProductIO(input);
    }
    // The event names the specification, so it has to go out before the feature is removed.
    NotifyExtended(QPFNoKind, QPFItemUnassigned, activity, {}, specification);
    RemoveFeature(specification);
  }
  // Sent once for the whole activity, even when nothing was lost.
  Notify(QPFItemUnassigned, activity);
}

void ZEMPcsBrokenLinksServices::RemoveResource(const ZEMBaseUnknown_var& activity, LinkType) {
  for (const ZEMSpecObject_var requirement :
       Reversed(RequirementsOf(activity, ZEMIQPFResourceManagement::AllLinkTypes))) {
    // Positions start at 1 and are walked from the end, so a removal moves only entries already
    // seen. With 2 and 3 broken, a forward walk would remove 2, find the old 3 in its place and
    // step past it.
    for (int position = requirement->GetListSize(kResources); position > 0; --position) {
      if (requirement->GetSpecObject(kResources, position)) continue;
      requirement->RemoveElementAt(kResources, position);
      Notify(QPFResourceUnassigned, activity);
    }
    // Asked of each requirement, whether or not it lost a resource in the loop above.
    if (ZEMQPFResourcesServices::IsRsRqFulfilled(requirement.get()) == 0) RemoveObject(requirement);
  }
}

}  // namespace zenthra
