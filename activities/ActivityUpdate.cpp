/*
 * Carries the platform's update calls from an activity on to its resource requirements, and
 * announces removals. ZEMESpecUpdate treats the feature first and then its requirements from last
 * to first, while ZEMEUpdateActivity looks at a single requirement that points to the activity.
 * Remove sends its notification before the feature lets the component go, and notes the component
 * in removedComponent meanwhile. The life cycle of a control flow asks IsRemoving for it, so that
 * the same removal is not announced twice.
 */
#include "activities/ActivityUpdate.h"

#include "assignments/ZEMQPFResourcesServices.h"
#include "foundation/Notify.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/interfaces/ZEMIQPFResult.h"
#include "platform/process_interfaces/ZEMIPcsSynchronize.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFControlFlow.h"
#include "platform/process_interfaces/ZEMIQPFControlIO.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

// One variable for all fathers, null while nothing is being removed. It is only compared, never
// followed, so it may outlive the component's deletion within a removal.
const ZEMBaseUnknown* removedComponent = nullptr;

template <class Interface>
auto RequirementsLastFirst(ObjectRef activity) {
  ObjectList* requirements = nullptr;
  ZEMQPFResourcesServices::GetAssociatedRsRq(As<ZEMIQPFActivity>(activity), requirements);
  return Reversed(Answering<Interface>(Take(requirements)));
}

/// An activity that is going has left its process already. A flow that it held may join
/// activities that stay, and is told to the process of its target.
ZEMBaseUnknown_var AnnouncerOf(const ZEMSpecObject& father, const ZEMBaseUnknown_var& component) {
  const ZEMIQPFControlFlow_var flow = component;
  // Null unless the component is a flow and the father is going; Remove then announces on the
  // father itself.
  const ZEMIQPFControlIO_var target = flow && father.IsGoing() ? flow->GetControlInput() : nullptr;
  return target ? target->GetActivity() : nullptr;
}

}  // namespace

ZEM_IMPLEMENT(ZEMESpecUpdate, Extension, ZEMBaseUnknown, "Activity", "OrgProcess");
ZEM_TIE(ZEMISpecObject, ZEMESpecUpdate);

ZEMUnicodeString ZEMESpecUpdate::GetDisplayName() {
  auto* activity = As<ZEMIQPFActivity>(this);
  return activity ? activity->GetLabel() : Feature().GetDisplayName();
}

void ZEMESpecUpdate::SetDisplayName(const ZEMUnicodeString& name) {
  if (auto* activity = As<ZEMIQPFActivity>(this)) return activity->SetLabel(name);
  Feature().SetDisplayName(name);
}

void ZEMESpecUpdate::Remove(const ZEMBaseUnknown_var& component, int closing) {
  if (closing == 0) {
    // The notification must come before the removal, while the component can still be asked for
    // its father or its target. An activity names its own father, which need not be this object;
    // for any other component this object counts as the father.
    const ZEMIQPFAbstractActivity_var activity = component;
    const ZEMBaseUnknown_var father =
        activity ? activity->GetFatherActivity().GetImpl() : GetImpl();
    const ZEMBaseUnknown_var announcer = AnnouncerOf(Feature(), component);
    DispatchOnRootOf(announcer ? ObjectRef(announcer) : ObjectRef(this),
                     ZEMQPFActivityNotification(QPFSonModified, father, component));
  }
  // Set whatever the value of closing, though only a zero leads to an announcement. It has to span
  // the call below, in which the component's own life cycle may ask IsRemoving.
  const ScopedValue removing(removedComponent, ObjectRef(component).get());
  Feature().Remove(component, closing);
}

bool ZEMESpecUpdate::IsRemoving(ObjectRef component) {
  return component && component.get() == removedComponent;
}

int ZEMESpecUpdate::Update(ZEMBaseUnknown_var context) {
  // The first result other than 0 ends the update and is returned. With three requirements, the
  // third is updated first; if the second then returns 5, the first is not updated and the caller
  // gets 5.
  if (const int result = Feature().Update(context); result != 0) return result;
  for (const auto& requirement : RequirementsLastFirst<ZEMISpecUpdate>(this)) {
    if (const int result = requirement->Update(context); result != 0) return result;
  }
  return 0;
}

int ZEMESpecUpdate::Build() {
  // The result is built ahead of the feature, but only the feature's outcome is returned.
  if (auto* result = As<ZEMIQPFResult>(this)) result->Build();
  return Feature().Build();
}

bool ZEMESpecUpdate::IsUpToDate(ZEMBaseUnknown_var context) {
  if (!Feature().IsUpToDate()) return false;
  for (const auto& requirement : RequirementsLastFirst<ZEMISpecUpdate>(this)) {
    // A requirement for which the service gives anything but 1 cannot make the activity out of
    // date, whatever its own state.
    const bool matters = ZEMQPFResourcesServices::IsRsRqFulfilled(requirement.get()) == 1;
    if (matters && !requirement->IsUpToDate(context)) return false;
  }
  return true;
}

void ZEMESpecUpdate::SetUpToDate(bool upToDate) {
  Feature().SetUpToDate(upToDate);
  // Unlike IsUpToDate, this does not ask whether a requirement is fulfilled: those that are passed
  // over there are marked here too.
  for (const auto& requirement : RequirementsLastFirst<ZEMISpecObject>(this)) {
    requirement->SetUpToDate(upToDate);
  }
}

ZEM_IMPLEMENT(ZEMEUpdateActivity, Extension, ZEMBaseUnknown, "Activity");
ZEM_TIE(ZEMISpecUpdate, ZEMEUpdateActivity);

ZEMISpecUpdate_var ZEMEUpdateActivity::GetPhysicalRsRq() const {
  return FeatureOf(this).FirstPointing(Keys::GetKeyPhysicalRsRqPhysicActivity);
}

bool ZEMEUpdateActivity::IsUpToDate(ZEMBaseUnknown_var context) {
  if (!ZEMSpecUpdateExt::IsUpToDate(context)) return false;
  // An activity to which no requirement points is judged by its own state alone.
  const ZEMISpecUpdate_var requirement = GetPhysicalRsRq();
  return !requirement || requirement->IsUpToDate(context);
}

void ZEMEUpdateActivity::SetUpToDate(bool upToDate) {
  // Specifications are marked first, from last to first, then the activity, then its requirement.
  // Without item management the first step falls away and the other two still run.
  if (auto* items = As<ZEMIQPFItemMgt>(this)) {
    const ObjectList all = items->GetActivitySpecification({}, {}, ZEMIQPFItemMgt::AnyAssignment);
    for (const auto& specification : Reversed(Answering<ZEMISpecObject>(all))) {
      specification->SetUpToDate(upToDate);
    }
  }
  ZEMSpecUpdateExt::SetUpToDate(upToDate);
  if (const ZEMISpecUpdate_var requirement = GetPhysicalRsRq()) requirement->SetUpToDate(upToDate);
}

class ZEMESynchronizePA : public ZEMIPcsSynchronize {
  ZEM_COMPONENT(ZEMESynchronizePA);

 public:
  HRESULT Synchronize() override {
    ZEMISpecObject_var(this)->Synchronize();
    return S_OK;
  }

  // The answer is given twice, as 1 or 0 in oResult, which may be null, and as S_OK or S_FALSE.
  // Both codes pass SUCCEEDED, so a caller that relies on the return value must compare it with
  // S_OK.
  HRESULT IsSynchronized(int* oResult) override {
    const bool synchronized = FeatureOf(this).IsSynchronized();
    if (oResult) *oResult = synchronized ? 1 : 0;
    return synchronized ? S_OK : S_FALSE;
  }
};

ZEM_IMPLEMENT(ZEMESynchronizePA, DirectExtension, ZEMIPcsSynchronize, "PhysicalActivity");
ZEM_BOA(ZEMIPcsSynchronize, ZEMESynchronizePA);

}  // namespace zenthra
