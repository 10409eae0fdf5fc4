/*
 * Connects the times of a dynamic activity to the events that announce their changes, and restores
 * the relations that the activity holds. Restoring subscribes first and then restores; code that
 * has just wired the relations calls the subscribing part alone.
 */
#include "foundation/ProcessWalks.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/interfaces/ZEMIQPFActivityEvents.h"
#include "platform/knowledge/ZEMIKvoRelation.h"
#include "platform/process_interfaces/ZEMIQPFDynamicActivity.h"

namespace zenthra {
namespace {

/// Every dynamic activity answers its events, whose face is the one that the parameter tells.
template <void (ZEMIQPFActivityEvents::*send)()>
void SendOnChange(ZEMIQPFActivityEvents* events, const ZEMIKvoParm_var& time) {
  // A missing time is passed over alone; the others are still subscribed.
  if (!time || !events) return;
  time->SubscribeThrough(
      *events, [](ZEMBaseUnknown& face) { (static_cast<ZEMIQPFActivityEvents&>(face).*send)(); });
}

}  // namespace

void AnnounceChangesOfTimes(const ZEMIQPFDynamicActivity_var& activity) {
  // The activity is used unchecked, so it must not be null.
  const ZEMIKvoParm_var cycleTime = activity->GetCycleTime();
  const ZEMIKvoParm_var beginning = activity->GetBeginning();
  AnnounceChangesOfTimes(activity, cycleTime, beginning, activity->GetEnd());
}

void AnnounceChangesOfTimes(const ZEMIQPFDynamicActivity_var& activity,
                            const ZEMIKvoParm_var& cycleTime, const ZEMIKvoParm_var& beginning,
                            const ZEMIKvoParm_var& end) {
  auto* events = As<ZEMIQPFActivityEvents>(activity);
  // The event numbers do not follow the order of the arguments: 20 stands for the cycle time, 19
  // for the beginning and 21 for the end, as in QPFModifyKind.
  SendOnChange<&ZEMIQPFActivityEvents::SendEvent20>(events, cycleTime);
  SendOnChange<&ZEMIQPFActivityEvents::SendEvent19>(events, beginning);
  SendOnChange<&ZEMIQPFActivityEvents::SendEvent21>(events, end);
}

HRESULT RestoreDynamicActivity(const ZEMIQPFDynamicActivity_var& activity) {
  const auto* feature = As<ZEMSpecObject>(activity);
  if (!IsAlive(feature)) return S_FALSE;
  AnnounceChangesOfTimes(activity);
  for (const auto key : {Keys::GetKeyDynamicActivityEndRel, Keys::GetKeyDynamicActivityBeginRel,
                         Keys::GetKeyDynamicActivityBeginRelNP, Keys::GetKeyDynamicActivityCTRel,
                         Keys::GetKeyDynamicActivityCTRelNC}) {
    // An activity need not hold all five relations; an absent one is skipped.
    if (auto* relation = As<ZEMIParmRestore>(feature->GetSpecObject(key))) relation->Restore();
  }
  return S_OK;
}

}  // namespace zenthra
