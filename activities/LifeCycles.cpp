// What goes along with an activity, a control flow or an entry of the tree.
//
// Each is removed in two phases. While it has a father, it asks that father to remove it; the
// father detaches it and calls `remove` again, which then cleans up and deletes.

#include <algorithm>

#include "activities/ActivityUpdate.h"
#include "flows/ZEMQPFPrivateLinkServices.h"
#include "foundation/ActivityTree.h"
#include "foundation/Connectors.h"
#include "foundation/Notify.h"
#include "foundation/ProcessWalks.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/features/ZEMSpecObjectExt.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFResourceManagement.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

namespace {

/// An activity that another process took in, and that is now shown only elsewhere, goes back to
/// the process of a father that shows it. Else a copy of the process that no longer shows it
/// would take it along. So does one that its process let go of but that a father still shows.
/// Says whether it went.
bool StayInAShowingProcess(ZEMSpecObject& activity) {
  ZEMSpecObject* process = nullptr;
  for (const ZEMSpecObject_var father : ShowingFathers(activity)) {
    ZEMSpecObject& showing = ProcessOf(*father);
    if (&showing == activity.Father()) return false;
    if (!process && !father->IsGoing() && !showing.IsGoing()) process = &showing;
  }
  if (!process) return false;
  activity.ChangeFather(*process, Keys::GetKeyPhysicalActivityAggregated);
  ZEMQPFPrivateLinkServices::AggregateSonsUnder(&activity, process);
  return true;
}

bool InOneProcess(const ObjectList& activities) {
  if (activities.empty()) return true;
  const ZEMSpecObject* first = &ProcessOf(FeatureOf(activities[1]));
  return std::ranges::all_of(
      activities, [first](const ZEMSpecObject_var& each) { return &ProcessOf(*each) == first; });
}

}  // namespace

class ZEMELifeCycleObject_Activity : public ZEMSpecLifeCycleObjectExt {
  ZEM_COMPONENT(ZEMELifeCycleObject_Activity);

 public:
  void remove(int closing) override {
    const ZEMSpecObject_var activity = this;
    if (closing != 0 || activity->IsGoing() || activity->IsBuiltIn())
      return activity->remove(closing);
    // In a library, whatever has no father passes for a type, even a child that has just lost it.
    if (activity->IsAStartUp()) return RemoveType(*activity);

    const ObjectList entries = activity->GetCfgFather();
    // An activity that is shown under several fathers stays, and stays in a process: the father
    // that asked for its removal has let go of it, and takes it back unless it finds a place
    // here. Only where they all show it is known to be that process.
    if (entries.Size() == 1) RemoveObject(entries[1]);
    if (entries.Size() > 1 && !activity->Father() && InOneProcess(ShowingFathers(*activity))) {
      StayInAShowingProcess(*activity);
    }
    if (!entries.empty()) return;
    if (activity->Father()) return RemoveFeature(activity);
    Disconnect(*activity);
    activity->remove(0);
  }

 private:
  static void RemoveType(ZEMSpecObject& feature) {
    if (const ZEMIQPFActivityType_var type = &feature) {
      for (const auto& subType : Take(type->GetSubType(&feature, 1))) RemoveObject(subType);
    }
    feature.remove(0);
  }

  static void Disconnect(ZEMSpecObject& activity) {
    if (auto* flows = As<ZEMIQPFFlowMgt>(&activity)) {
      flows->RemoveAllControlFlows();
      flows->RemoveAllProductFlows();
    }
    RemovePrecedenceRelations(&activity);
    if (auto* resources = As<ZEMIQPFResourceManagement>(&activity)) {
      resources->RemoveResource(nullptr, ZEMIQPFResourceManagement::Process_Uses_Resource);
    }
  }
};

ZEM_IMPLEMENT(ZEMELifeCycleObject_Activity, DirectExtension, LifeCycleObject, "Activity");
ZEM_BOA(LifeCycleObject, ZEMELifeCycleObject_Activity);

class ZEMELifeCycleObject_ControlFlow : public ZEMSpecLifeCycleObjectExt {
  ZEM_COMPONENT(ZEMELifeCycleObject_ControlFlow);

 public:
  void remove(int closing) override {
    const ZEMSpecObject_var flow = this;
    if (closing == 0 && flow->Father()) return RemoveFeature(flow);
    if (closing == 0) {
      if (!ZEMESpecUpdate::IsRemoving(flow)) AnnounceUnheld(*flow);
      RemoveUnusedEnd(*flow, kControlOutputs);
      RemoveUnusedEnd(*flow, kControlInputs);
    }
    flow->remove(closing);
  }

 private:
  /// No activity holds a flow between children of an organisational process, so none announces
  /// that it goes. Else an execution of the target's process would go on following it.
  static void AnnounceUnheld(const ZEMSpecObject& flow) {
    ZEMSpecObject* target = TargetOfControlFlow(&flow);
    DispatchOnRootOf(target,
                     ZEMQPFActivityNotification(QPFSonModified, FatherActivityOf(target), &flow));
  }

  /// A connector goes with its last flow, unless it is one of, or is stood for by, a start or stop.
  static void RemoveUnusedEnd(ZEMSpecObject& flow, const Side& side) {
    const ZEMSpecObject_var connector = flow.GetSpecObject(side.nearEnd);
    const ZEMSpecObject* activity = FatherOf(connector);
    if (!activity || IsExactly(activity, ZEMQPFStrings::Start) ||
        IsExactly(activity, ZEMQPFStrings::Stop) || connector->FirstPointing(side.nearEnd, &flow) ||
        connector->FirstPointing(kAssociatedConnector)) {
      return;
    }
    flow.SetSpecObject(side.nearEnd, {});
    RemoveFeature(connector);
  }
};

ZEM_IMPLEMENT(ZEMELifeCycleObject_ControlFlow, DirectExtension, LifeCycleObject, "ControlFlow");
ZEM_BOA(LifeCycleObject, ZEMELifeCycleObject_ControlFlow);

class ZEMELifeCycleObject_FilteredChild : public ZEMSpecLifeCycleObjectExt {
  ZEM_COMPONENT(ZEMELifeCycleObject_FilteredChild);

 public:
  void remove(int closing) override {
    const ZEMSpecObject_var entry = this;
    if (closing == 0 && entry->Father()) return RemoveFeature(entry);
    const ZEMSpecObject_var shown = closing == 0 ? entry->GetSpecObject(kRelatedTo) : nullptr;
    // Deep in a tree the entry itself may go only later, so it lets go of the activity now.
    if (shown) entry->SetSpecObject(kRelatedTo, {});
    entry->remove(closing);
    if (!shown) return;
    if (!shown->FirstPointing(kRelatedTo)) return RemoveObject(shown);
    if (shown->IsGoing()) return;
    // Shown under one father again, the activity counts for it. Its process may not have heard of
    // the entry, which was in another. One that has lost its process too, which was going, is
    // told to that of its father.
    const Departures departures(*shown);
    const bool hasMoved = StayInAShowingProcess(*shown);
    ZEMSpecObject* father = OnlyShowingFather(*shown);
    if (hasMoved || father) {
      DispatchOnRootOf(shown->Father() ? shown.get() : father,
                       ZEMQPFActivityNotification(QPFActivityInserted, shown));
    }
    // The processes that it and what it takes along leave, and the others that show them, are told
    // too, as on an insertion: these may still be shown there.
    if (hasMoved) departures.Announce();
  }
};

ZEM_IMPLEMENT(ZEMELifeCycleObject_FilteredChild, DirectExtension, ZEMSpecLifeCycleObjectExt,
              "FilteredChild");
ZEM_BOA(LifeCycleObject, ZEMELifeCycleObject_FilteredChild);

}  // namespace zenthra
