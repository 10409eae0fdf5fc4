/*
 * Recognises behaviours by the type of their activity, derives from it which assignments they
 * refuse, and reaches the behaviours of a document. BehaviorRefusesItem starts with the test of
 * BehaviorRefusesType, so a caller with an item needs only the former. IsATSA tests the root, so
 * it also holds for activities inside a behaviour.
 */
#include "foundation/Behaviors.h"

#include "flows/ZEMQPFLinkServices.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFBehaviorSwitch.h"

namespace zenthra {

bool IsBehavior(ObjectRef object) {
  auto* activity = As<ZEMIQPFAbstractActivity>(object);
  return activity && activity->GetType() == kBehaviorType;
}

bool BehaviorRefusesType(ObjectRef activity, ZEMQPFAssignmentType type) {
  return type != ZEMIQPFItemMgt::Plain && IsBehavior(activity);
}

bool BehaviorRefusesItem(ObjectRef activity, ObjectRef item, ZEMQPFAssignmentType type) {
  if (BehaviorRefusesType(activity, type)) return true;
  // Only attaching or detaching an actual item can still be refused.
  if (!item || (type != ZEMIQPFItemMgt::Attach && type != ZEMIQPFItemMgt::Detach)) return false;
  // Goes by container rather than by type, which also covers the inner activities that IsBehavior
  // does not recognise.
  const ZEMIContainer* container = ContainerOf(activity);
  return container && container->GetUserId() == kBehaviorContainer &&
         ZEMQPFLinkServices::IsResourceAssignmentCyclic(activity.get(), item.get());
}

ObjectList* GetBehaviorContRoots(ZEMDocument* document) {
  const ZEMIContainer* container =
      IsAlive(document) ? document->FindContainer(kBehaviorContainer) : nullptr;
  // Without the container the caller still gets a list, an empty one.
  return HandOut(container ? container->ListMembers(ZEMIQPFActivityRoot::MetaObject())
                           : ObjectList());
}

bool IsATSA(const ZEMIQPFAbstractActivity_var& activity, ZEMBaseUnknown_var& oExtended) {
  const ZEMIQPFActivityRoot_var root = activity ? activity->GetActivityRoot() : nullptr;
  if (!IsBehavior(root)) return false;
  const ZEMSpecObject* extension = FatherOf(root);
  // Otherwise oExtended keeps its former value although the result is true, so a caller should
  // pass it in empty.
  if (extension && extension->GetExtended()) oExtended = extension->GetExtended();
  return true;
}

HRESULT SetBehaviorSwitch(const ZEMBaseUnknown_var& object, bool on) {
  auto* behaviorSwitch = As<ZEMIQPFBehaviorSwitch>(ZEMSpecGetObjectDocument(object));
  if (!behaviorSwitch) return E_FAIL;
  behaviorSwitch->SetBehaviorSwitch(on);
  return S_OK;
}

}  // namespace zenthra
