/*
 * Finds the time parameters of an activity, lists its user attributes and migrates stored times.
 * One table pairs each public name with the two attributes that can store the time, and both
 * look-up and migration work from it. The three named getters pass their table name to
 * GetProcessTimeParameter and so share its rules and results. Migration matters to look-up because
 * the newer attribute is consulted only once the older one is empty.
 */
#include "foundation/ActivityParameters.h"

#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/documents/ZEMIContainer.h"
#include "platform/knowledge/ZEMIKvoParm.h"
#include "platform/knowledge/ZEMIKvoRelation.h"
#include "platform/knowledge/ZEMIParmPublisher.h"
#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/runtime/Environment.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

// A further time needs only an entry in kTimes to be found by name and migrated.
struct Time {
  const char* name;
  Attribute::Getter older;
  Attribute::Getter newer;
};

constexpr Time kBeginning{"SpecifiedBeginning", Keys::GetKeyActivitySpecifiedBeginning,
                          Keys::GetKeyActivitynewSpecifiedBeginning};
constexpr Time kCycleTime{"SpecifiedCT", Keys::GetKeyActivitySpecifiedCT,
                          Keys::GetKeyActivitynewSpecifiedCT};
constexpr Time kCalculatedCycleTime{"CalculatedCT", Keys::GetKeyActivityCalculatedCT,
                                    Keys::GetKeyActivitynewCalculatedCT};
constexpr Time kTimes[] = {kBeginning, kCycleTime, kCalculatedCycleTime};

// Does nothing when the older attribute is empty, so a container may mix migrated and unmigrated
// activities.
void Migrate(ZEMSpecObject& activity, const Time& time) {
  const ZEMSpecObject* older = activity.GetSpecObject(time.older);
  // An organisational process has the older attributes only.
  if (!older || !activity.HasAttribute(time.newer)) return;
  if (Answers<ZEMIKvoParm>(older)) {
    ZEMKvoMigr_GetParm(activity, time.older, time.newer);
  } else {
    // The old object is no parameter and has no value to take over, so the time starts again at
    // zero.
    activity.SetDouble(time.newer, 0.0);
    // Without this, look-up would go on choosing the older attribute.
    activity.Unset(time.older);
  }
}

}  // namespace

HRESULT GetProcessTimeParameter(ZEMIQPFActivity* activity, const ZEMUnicodeString& name,
                                ZEMIKvoParm** oParameter) {
  ZEMSpecObject* feature = As<ZEMSpecObject>(activity);
  if (!feature) return E_FAIL;
  const Time* time = std::ranges::find_if(kTimes, [&](auto& known) { return name == known.name; });
  if (time == std::end(kTimes)) return E_INVALIDARG;
  // Whatever the older attribute holds decides the result: if it does not answer as a parameter,
  // the newer one is not tried.
  if (const auto* older = feature->GetSpecObject(time->older)) return QueryInto(older, oParameter);
  const ZEMIKvoParm_var newer = ZEMKvo_GetParm(*feature, time->newer);
  return newer ? QueryInto(newer, oParameter) : E_FAIL;
}

HRESULT GetBeginParam(ZEMIQPFActivity* activity, ZEMIKvoParm** oParameter) {
  return GetProcessTimeParameter(activity, kBeginning.name, oParameter);
}

HRESULT GetCycleTimeParam(ZEMIQPFActivity* activity, ZEMIKvoParm** oParameter) {
  return GetProcessTimeParameter(activity, kCycleTime.name, oParameter);
}

HRESULT GetCalculatedCycleTimeParam(ZEMIQPFActivity* activity, ZEMIKvoParm** oParameter) {
  return GetProcessTimeParameter(activity, kCalculatedCycleTime.name, oParameter);
}

ObjectList* GetActivityAttributes(const ZEMIQPFActivity_var& activity) {
  const ZEMSpecObject* feature = As<ZEMSpecObject>(activity);
  if (!feature) return nullptr;
  // The list mixes all kinds of members, so it is read four times, once for each group.
  const ObjectList members = feature->GetListOfObjects(Attribute("LstKvoParam"));
  ObjectList grouped;
  grouped.AppendAll(Answering<ZEMIKvoParameterSet>(members));
  grouped.AppendAll(Answering<ZEMIKvoRelationSet>(members));
  grouped.AppendAll(Answering<ZEMIKvoParm>(members));
  grouped.AppendAll(Answering<ZEMIKvoRelation>(members));
  return grouped.empty() ? nullptr : HandOut(std::move(grouped));
}

HRESULT MigrationNewLiterals(ZEMBaseUnknown* container, bool) {
  const auto* members = As<ZEMIContainer>(container);
  if (!members || ZEMGetEnvValue("HOV_QPF_NEWLIT") != "1") return E_FAIL;
  for (const auto& activity : Reversed(members->ListMembers<ZEMIQPFAbstractActivity>())) {
    for (const Time& time : kTimes) Migrate(FeatureOf(activity), time);
  }
  return E_FAIL;
}

}  // namespace zenthra
