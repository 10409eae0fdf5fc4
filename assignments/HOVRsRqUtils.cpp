/*
 * Finds the requirements of an activity and narrows them by link type and resource, working on the
 * list that the resource services supply.
 */
#include "assignments/HOVRsRqUtils.h"

#include "assignments/ZEMQPFResourcesServices.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/features/ZEMSpecObject.h"

namespace zenthra {

HRESULT HOVRsRqUtils::GetDefaultAssociatedRsRq(const ZEMIQPFActivity* activity,
                                               ObjectList*& oRequirements) {
  return ZEMQPFResourcesServices::GetAssociatedRsRq(activity, oRequirements);
}

HRESULT HOVRsRqUtils::GetRsRqObject(const ZEMIQPFActivity* activity,
                                    const ZEMBaseUnknown_var& resource,
                                    ZEMIQPFResourceManagement::ZEMQPFResourceLinkType linkType,
                                    ObjectList*& oRequirements) {
  std::unique_ptr<ObjectList> all;
  const HRESULT result = GetDefaultAssociatedRsRq(activity, Out(all));
  // Only S_OK goes on to the filter. S_FALSE also ends here, with oRequirements left untouched.
  if (result != S_OK) return result;

  ObjectList selected;
  for (const ZEMSpecObject_var requirement : *all) {
    // The stored link type counts from 0.
    const int stored = requirement->GetInteger(Keys::GetKeyPhysicalRsRqLinkType);
    // Link type 3 keeps a stored 2. Zero and negative values both skip this test and keep all.
    if (linkType > 0 && stored != linkType - 1) continue;
    if (!resource) {
      selected.Append(requirement);
      continue;
    }
    for (const auto& listed : requirement->GetListOfObjects(Keys::GetKeyPhysicalRsRqFullFill)) {
      // The loop goes on after a match, so a requirement that lists the resource twice is selected
      // twice.
      if (listed == resource) selected.Append(requirement);
    }
  }
  oRequirements = HandOut(std::move(selected));
  // An empty list is still handed out with S_FALSE, and the caller owns it.
  return oRequirements->empty() ? S_FALSE : S_OK;
}

}  // namespace zenthra
