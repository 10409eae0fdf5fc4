#include "foundation/Notify.h"

#include "foundation/ActivityTree.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIQPFInternalProcessCont.h"
#include "platform/documents/ZEMIContainer.h"
#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"

namespace zenthra {

ZEMIQPFActivityModificationEvents_var CreateActivityEvent(const ZEMBaseUnknown_var& activity) {
  auto* face = As<ZEMIQPFAbstractActivity>(activity);
  return face ? face->GetActivityRoot() : nullptr;
}

ZEMIQPFActivityModificationEvents_var CreateActivityTypeEvent(const ZEMBaseUnknown_var& feature) {
  auto* container = As<ZEMIQPFInternalProcessCont>(ContainerOf(feature));
  if (!container) return nullptr;
  return CreateActivityEvent(container->GetStartUp(ZEMQPFUnicodes::PhysicalActivity));
}

void DispatchOn(ObjectRef root, ZEMQPFActivityNotification&& notification) {
  if (const ZEMIQPFActivityModificationEvents_var events = root.get())
    events->Dispatch(notification);
}

void DispatchOnRootOf(ObjectRef activity, ZEMQPFActivityNotification&& notification) {
  if (const auto events = CreateActivityEvent(activity.get())) events->Dispatch(notification);
}

void Notify(QPFModifyKind kind, ObjectRef activity, ObjectRef son) {
  DispatchOnRootOf(activity, ZEMQPFActivityNotification(kind, activity, son));
}

void NotifyExtended(QPFModifyKind kind, QPFModifyKind extendedKind, ObjectRef activity,
                    ObjectRef son, ObjectRef relation) {
  DispatchOnRootOf(activity,
                   ZEMQPFExtendedNotification(kind, extendedKind, activity, son, relation));
}

}  // namespace zenthra
