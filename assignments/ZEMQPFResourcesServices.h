// The resource requirements of activities, and the container in which they live.
//
// Unless an operation says otherwise, S_FALSE means that nothing was found or that the request was
// refused.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

class ZEMDocument;
class ZEMIAResource;
class ZEMIQPFActivity;
ZEM_DECLARE_HANDLE(ZEMIContainer);
ZEM_DECLARE_HANDLE(ZEMIQPFResourceManagement);
ZEM_DECLARE_HANDLE(ZEMISpecObject);

class ZEM_EXPORT ZEMQPFResourcesServices {
 public:
  ZEMQPFResourcesServices() = delete;

  /// The ways of assigning a resource, as scripts number them.
  enum AssignmentKind : int { kUses = 1, kRunsOn = 2, kAttaches = 5, kDetaches = 6 };

  /// The document's resource containers, the last first. E_FAIL without a document.
  static HRESULT FindResourceContainer(ZEMDocument* document,
                                       ZEMListValZEMBaseUnknown_var& oContainers);

  /// The last one with that user identifier, or that was never given one.
  static HRESULT GetResourceContainer(ZEMDocument* document, const ZEMUnicodeString& userId,
                                      ZEMIContainer_var& oContainer);
  static HRESULT GetDefaultResourceContainer(ZEMDocument* document, ZEMIContainer_var& oContainer);

  /// The requirements of the activity in a container, or in all for null, oldest first. The caller
  /// deletes the list, which may be handed out even when it is empty.
  static HRESULT ListRsRqPointingTo(ZEMIContainer* container, ZEMIQPFActivity* activity,
                                    ZEMListValZEMBaseUnknown_var*& oRequirements);

  /// The same in the default resource container of the activity's document.
  static HRESULT GetAssociatedRsRq(const ZEMIQPFActivity* activity,
                                   ZEMListValZEMBaseUnknown_var*& oRequirements);

  /// 1 when the requirement lists a resource and 0 when not: the reverse of S_OK and S_FALSE.
  /// E_INVALIDARG for anything but a requirement.
  static int IsRsRqFulfilled(ZEMBaseUnknown* requirement);

  /// Assigns a resource that the activity does not hold in any of the four ways. On S_OK the
  /// resource is handed out with a reference.
  static HRESULT AssignResource(ZEMIQPFResourceManagement_var& activity, ZEMIAResource* resource,
                                const int& kind, ZEMIAResource** oResource);

  /// The reverse, for a resource that the activity holds in that very way.
  static HRESULT UnassignResource(ZEMIQPFResourceManagement_var& activity, ZEMIAResource* resource,
                                  const int& kind, ZEMIAResource** oResource);

  /// For a root container that is being initialised. There is nothing to drop: attribute keys
  /// outlive every document, and containers are looked up at each call.
  static void ReleaseResourceContainerCache() {}
};

/// Other libraries link against these two. Both give an empty handle.
ZEM_EXPORT ZEMISpecObject_var GetActivityRoot(const ZEMIContainer_var& container);
ZEM_EXPORT ZEMISpecObject_var GetSessionStartUp(const ZEMUnicodeString& name);

}  // namespace zenthra
