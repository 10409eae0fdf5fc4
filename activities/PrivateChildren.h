// An application may show other children than an activity stores.

#pragma once

#include "platform/process_interfaces/ZEMIQPFPrivateChildMgt.h"
#include "platform/runtime/Environment.h"

namespace zenthra {

/// ZEMIQPFChildManagement::GetChildrenWithPrivate of any implementation.
template <class Activity>
ObjectList* PrivateOrStoredChildren(Activity& activity, const ZEMUnicodeString& type) {
  auto* application = As<ZEMIQPFPrivateChildMgt>(&activity);
  return application ? application->GetPrivateChildren(type) : activity.GetStoredChildren(type);
}

/// ZEMIQPFChildManagement::GetChildren of any implementation.
template <class Activity>
ObjectList* ShownChildren(Activity& activity, const ZEMUnicodeString& type) {
  return IsSwitchOn("KRZ_PLM_NO_PRIVATE_CHILD") ? activity.GetStoredChildren(type)
                                                : PrivateOrStoredChildren(activity, type);
}

}  // namespace zenthra
