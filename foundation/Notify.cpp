#include "foundation/Notify.h"

#include <algorithm>
#include <unordered_map>

#include "foundation/ActivityTree.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIQPFInternalProcessCont.h"
#include "platform/documents/ZEMIContainer.h"
#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/runtime/Walk.h"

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

Departures::Departures(ZEMSpecObject& activity) {
  IdentitySet seen;
  std::vector<ZEMSpecObject_var> pending{&activity};
  while (!pending.empty()) {
    const ZEMSpecObject_var each = Pop(pending);
    if (!seen.Insert(each)) continue;
    _owned.push_back({each, &RootOf(*each)});
    for (const ZEMSpecObject_var son : OwnSons(*each)) pending.push_back(son);
  }
}

void Departures::Announce() const {
  // What has left, with the process that it has left.
  std::unordered_map<const ZEMSpecObject*, const ZEMSpecObject*> leftFrom;
  for (const Owned& owned : _owned) {
    if (IsAlive(owned.activity) && IsAlive(owned.root) && &RootOf(*owned.activity) != owned.root)
      leftFrom.emplace(owned.activity.get(), owned.root.get());
  }
  for (const Owned& owned : _owned) {
    if (!leftFrom.contains(owned.activity.get())) continue;
    const bool goesWithAFather =
        std::ranges::any_of(ShowingFathers(*owned.activity), [&](const ZEMBaseUnknown_var& father) {
          const auto left = leftFrom.find(As<ZEMSpecObject>(father));
          return left != leftFrom.end() && left->second == owned.root.get();
        });
    if (!goesWithAFather) {
      DispatchOn(owned.root, ZEMQPFActivityNotification(QPFActivityInserted, owned.activity));
    }
  }
}

}  // namespace zenthra
