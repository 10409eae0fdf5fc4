/*
 * Gives activities the dispatchers on which changes to them, and the separate events of their
 * views, are announced. Both kinds of event take the same path: Dispatch asks GetDispatcher, which
 * leaves the choice to SharedOrOwn. That yields the extension's own dispatcher, or for an activity
 * type the one of an object that its container names. The feature needed for this choice is looked
 * up at the first request and kept in the extension.
 */
#include "foundation/ZEMExtIQPFActivityModificationEvents.h"

#include <optional>

#include "foundation/ActivityTree.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIQPFActivityModificationEvents.h"
#include "platform/documents/ZEMIContainer.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"
#include "platform/process_interfaces/ZEMIQPFActivityVisuModifEvents.h"
#include "platform/process_interfaces/ZEMIQPFContainer.h"
#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

/// The feature that an extension extends, looked up once: an extension never changes its object.
const ZEMSpecObject* OwnFeature(ObjectRef extension, std::optional<const ZEMSpecObject*>& known) {
  // The optional tells "not yet asked" from "asked, and there is none": a null feature is
  // remembered too and not looked up again.
  if (!known) known = As<ZEMSpecObject>(extension);
  return *known;
}

template <class Events, class Dispatcher>
Dispatcher* SharedOrOwn(ObjectRef activity, const ZEMSpecObject* feature, Dispatcher& own) {
  // Every notification asks: an activity that can be no type is spared the query of one.
  if (feature && !MayBeAType(*feature)) return &own;
  // The type named PhysicalActivity keeps its own dispatcher, which is the one that the other
  // types are led to.
  auto* type = As<ZEMIQPFActivityType>(activity);
  if (!type || type->GetType() == ZEMQPFStrings::PhysicalActivity) return &own;
  auto* container = As<ZEMIQPFContainer>(ContainerOf(activity));
  const Handle<Events> shared = container ? container->GetActivityType({}) : nullptr;
  // The shared object's GetDispatcher comes through this function again. If the container named
  // the activity itself, the call would never end, hence the comparison. Without a container or a
  // shared object the own dispatcher serves.
  return shared && shared != activity.get() ? shared->GetDispatcher() : &own;
}

}  // namespace

ZEM_IMPLEMENT(ZEMExtIQPFActivityModificationEvents, Component, ZEMBaseUnknown);

HRESULT ZEMExtIQPFActivityModificationEvents::Dispatch(ZEMQPFActivityNotification& notification) {
  // Goes through GetDispatcher and not straight to `_dispatcher`, which for an activity type may
  // be the wrong one. Passing `this` tells which extension the notification came from.
  GetDispatcher()->Dispatch(notification, this);
  return S_OK;
}

ZEMQPFActivityNotificationDispatcher* ZEMExtIQPFActivityModificationEvents::GetDispatcher() {
  return SharedOrOwn<ZEMIQPFActivityModificationEvents>(this, OwnFeature(this, _feature),
                                                        _dispatcher);
}

class ZEMIQPFActivityModificationEvents_Activity : public ZEMExtIQPFActivityModificationEvents {
  ZEM_COMPONENT(ZEMIQPFActivityModificationEvents_Activity);
};

ZEM_IMPLEMENT(ZEMIQPFActivityModificationEvents_Activity, Extension, ZEMBaseUnknown, "Activity",
              "OrgProcess");
ZEM_TIE(ZEMIQPFActivityModificationEvents, ZEMIQPFActivityModificationEvents_Activity);

/// The same for the views' own events. The library sends nothing on them.
class ZEMIQPFActivityVisuModifEvents_Activity : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMIQPFActivityVisuModifEvents_Activity);

 public:
  HRESULT Dispatch(ZEMNotification& notification) {
    GetDispatcher()->Dispatch(notification, this);
    return S_OK;
  }

  ZEMQPFActivityVisuNotifDispatcher* GetDispatcher() {
    return SharedOrOwn<ZEMIQPFActivityVisuModifEvents>(this, OwnFeature(this, _feature),
                                                       _dispatcher);
  }

 private:
  // SharedOrOwn hands out the address of this member, so such a pointer is good only as long as
  // the extension lives.
  ZEMQPFActivityVisuNotifDispatcher _dispatcher;
  std::optional<const ZEMSpecObject*> _feature;
};

ZEM_IMPLEMENT(ZEMIQPFActivityVisuModifEvents_Activity, Extension, ZEMBaseUnknown, "Activity",
              "OrgProcess");
ZEM_TIE(ZEMIQPFActivityVisuModifEvents, ZEMIQPFActivityVisuModifEvents_Activity);

}  // namespace zenthra
