// Finding the resource container and the requirements in it.

#include "assignments/ZEMQPFResourcesServices.h"

#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

// The type is looked up by name on the first call only, and that result serves all later calls.
bool IsResourceContainer(const ZEMIContainer& container) {
  static const ZEMMetaClass* const type = fct_FindMetaObject(ZEMQPFStrings::ZEMQPFResourceCont);
  return container.IsAKindOf(type);
}

const ZEMICompoundContainer* CompoundContainerOf(const ZEMDocument* document) {
  return document ? document->GetCompoundContainer() : nullptr;
}

}  // namespace

// The list is emptied before anything can fail, so a caller never sees its old entries. S_FALSE
// passes a SUCCEEDED test; compare with S_OK to learn whether there is a container.
HRESULT ZEMQPFResourcesServices::FindResourceContainer(ZEMDocument* document,
                                                       ObjectList& oContainers) {
  oContainers.RemoveAll();
  const ZEMICompoundContainer* compound = CompoundContainerOf(document);
  if (!compound) return E_FAIL;
  for (const ZEMIContainer_var& container : Reversed(compound->Containers())) {
    if (IsResourceContainer(*container)) oContainers.Append(container);
  }
  return oContainers.empty() ? S_FALSE : S_OK;
}

// Writes oContainer only on S_OK; otherwise the handle keeps what it held.
HRESULT ZEMQPFResourcesServices::GetResourceContainer(ZEMDocument* document,
                                                      const ZEMUnicodeString& userId,
                                                      ZEMIContainer_var& oContainer) {
  const ZEMICompoundContainer* compound = CompoundContainerOf(document);
  if (!compound) return E_FAIL;
  for (const ZEMIContainer_var& container : Reversed(compound->Containers())) {
    const ZEMUnicodeString& id = container->GetUserId();
    // A container whose identifier is still the type name matches whatever identifier is asked
    // for. Since the search starts at the end, it also wins over an earlier exact match: with
    // "Res1" first and such a container after it, asking for "Res1" gives the latter.
    if ((id == userId || id == ZEMQPFStrings::ZEMQPFResourceCont) &&
        IsResourceContainer(*container)) {
      oContainer = container;
      return S_OK;
    }
  }
  return S_FALSE;
}

HRESULT ZEMQPFResourcesServices::GetDefaultResourceContainer(ZEMDocument* document,
                                                             ZEMIContainer_var& oContainer) {
  static const ZEMUnicodeString defaultUserId = ZEMQPFStrings::ResourcesCont;
  return GetResourceContainer(document, defaultUserId, oContainer);
}

// On E_FAIL oRequirements is not written, so there is a list to delete only after S_OK or S_FALSE.
HRESULT ZEMQPFResourcesServices::ListRsRqPointingTo(ZEMIContainer* container,
                                                    ZEMIQPFActivity* activity,
                                                    ObjectList*& oRequirements) {
  const ZEMSpecObject* feature = As<ZEMSpecObject>(activity);
  if (!feature) return E_FAIL;
  ObjectList requirements = feature->ListPointing(Keys::GetKeyPhysicalRsRqPhysicActivity);
  if (container) {
    requirements.RemoveIf([&](const auto& found) { return ContainerOf(found) != container; });
  }
  oRequirements = HandOut(std::move(requirements));
  return oRequirements->empty() ? S_FALSE : S_OK;
}

// S_FALSE has two sources here: no default container, where oRequirements is not written, and a
// container without requirements for the activity, where an empty list is handed out. Set the
// pointer to null before the call to tell them apart.
HRESULT ZEMQPFResourcesServices::GetAssociatedRsRq(const ZEMIQPFActivity* activity,
                                                   ObjectList*& oRequirements) {
  ZEMIContainer_var container;
  const HRESULT found = GetDefaultResourceContainer(ZEMSpecGetObjectDocument(activity), container);
  // Testing with FAILED would let S_FALSE through, and the null container would then widen the
  // search to all containers.
  if (found != S_OK) return found;
  return ListRsRqPointingTo(container.get(), const_cast<ZEMIQPFActivity*>(activity), oRequirements);
}

// The error codes are negative as an int, so they cannot be mistaken for the answers 0 and 1.
int ZEMQPFResourcesServices::IsRsRqFulfilled(ZEMBaseUnknown* requirement) {
  if (!IsKindOf(requirement, ZEMQPFStrings::PhysicalRsRq)) return E_INVALIDARG;
  const ZEMSpecObject* feature = As<ZEMSpecObject>(requirement);
  if (!feature) return E_FAIL;
  return feature->GetListSize(Keys::GetKeyPhysicalRsRqFullFill) > 0 ? 1 : 0;
}

ZEMISpecObject_var GetActivityRoot(const ZEMIContainer_var&) { return nullptr; }

ZEMISpecObject_var GetSessionStartUp(const ZEMUnicodeString&) { return nullptr; }

}  // namespace zenthra
