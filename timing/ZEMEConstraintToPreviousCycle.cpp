// The activities of the previous cycle that an activity waits for.

#include <optional>

#include "platform/process_interfaces/ZEMIConstraintToPreviousCycle.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

// The list and the flag are members of this extension, and no method lets one affect the other.
class ZEMEConstraintToPreviousCycle : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMEConstraintToPreviousCycle);

 public:
  HRESULT GetConstraints(ObjectList& ioActivities) {
    // Unset and empty differ. Before the first set or add this fails; once the last activity is
    // removed it succeeds and appends nothing.
    if (!_previousCycleActivities) return E_FAIL;
    ioActivities.AppendAll(*_previousCycleActivities);
    return S_OK;
  }

  HRESULT SetConstraints(const ObjectList& activities) {
    // Replaces the whole list as given; only AddConstraint keeps duplicates out.
    _previousCycleActivities = activities;
    return S_OK;
  }

  HRESULT AddConstraint(const ZEMBaseUnknown_var& activity) {
    if (!_previousCycleActivities) _previousCycleActivities.emplace();
    if (!_previousCycleActivities->Contains(activity)) _previousCycleActivities->Append(activity);
    return S_OK;
  }

  HRESULT RemoveConstraint(const ZEMBaseUnknown_var& activity) {
    // Removing what is not there is no error, and does not turn an unset list into an empty one.
    if (_previousCycleActivities && activity) _previousCycleActivities->RemoveValue(activity);
    return S_OK;
  }

  unsigned char GetConstraintFlag() { return _constraintFlag; }

  HRESULT SetConstraintFlag(unsigned char flag) {
    _constraintFlag = flag;
    return S_OK;
  }

  /// Activities that wait for each other would otherwise keep each other alive.
  HRESULT ChangeComponentState(ComponentState) override {
    // GetConstraints fails again after this, until activities are set or added; the flag keeps its
    // value.
    _previousCycleActivities.reset();
    return S_OK;
  }

 private:
  std::optional<ObjectList> _previousCycleActivities;
  unsigned char _constraintFlag = 0;
};

ZEM_IMPLEMENT(ZEMEConstraintToPreviousCycle, Extension, ZEMBaseUnknown, "Activity");
ZEM_TIE(ZEMIConstraintToPreviousCycle, ZEMEConstraintToPreviousCycle);

}  // namespace zenthra
