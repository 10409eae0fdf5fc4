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
  // Every change sends one: the root is held for the dispatch, and its events are only looked at.
  auto* face = As<ZEMIQPFAbstractActivity>(activity);
  if (!face) return;
  const ZEMIQPFActivityRoot_var root = face->GetActivityRoot();
  if (auto* events = As<ZEMIQPFActivityModificationEvents>(root)) events->Dispatch(notification);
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
  // For what has left a process: that one, and the others that show it, but the one it has joined.
  using Roots = std::vector<ZEMSpecObject_var>;
  std::unordered_map<const ZEMSpecObject*, Roots> toTell;
  for (const Owned& owned : _owned) {
    if (!IsAlive(owned.activity) || !IsAlive(owned.root)) continue;
    const ZEMSpecObject* joined = &RootOf(*owned.activity);
    if (joined == owned.root) continue;
    Roots roots{owned.root};
    for (const ZEMSpecObject_var father : ShowingFathers(*owned.activity)) {
      ZEMSpecObject* showing = &RootOf(*father);
      if (showing != joined && std::ranges::find(roots, showing) == roots.end()) {
        roots.emplace_back(showing);
      }
    }
    toTell.emplace(owned.activity.get(), std::move(roots));
  }
  // Whether the activity is owned in the process, or shown under one that is.
  const auto isShownIn = [](ZEMSpecObject& activity, const ZEMSpecObject* root) {
    return &RootOf(activity) == root ||
           std::ranges::any_of(ShowingFathers(activity), [&](const ZEMBaseUnknown_var& father) {
             return &RootOf(FeatureOf(father)) == root;
           });
  };
  const ZEMSpecObject* moved = _owned.front().activity.get();
  for (const Owned& owned : _owned) {
    const auto told = toTell.find(owned.activity.get());
    if (told == toTell.end()) continue;
    const ObjectList fathers = ShowingFathers(*owned.activity);
    for (const ZEMSpecObject_var& root : told->second) {
      // What belonged to the moved activity alone, which was no process of its own or has now
      // joined another, goes along with it.
      if (root == moved && owned.activity != moved) continue;
      // Told of a father that it still shows, the process follows it to what lies below.
      const bool goesWithAFather = std::ranges::any_of(fathers, [&](const ZEMBaseUnknown_var& f) {
        const auto father = toTell.find(As<ZEMSpecObject>(f));
        return father != toTell.end() &&
               std::ranges::find(father->second, root) != father->second.end() &&
               isShownIn(FeatureOf(f), root.get());
      });
      if (!goesWithAFather) {
        DispatchOn(root, ZEMQPFActivityNotification(QPFActivityInserted, owned.activity));
      }
    }
  }
}

}  // namespace zenthra
