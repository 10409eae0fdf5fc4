// Reading the requirement that links a resource to an activity.

#include <array>

#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/features/ZEMSpecObject.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFPhysicalRsRq.h"
#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

/// By the stored link type.
constexpr std::array kLinkTypeNames{
    "process_uses_resource",
    "process_running_on_resource",
    "process_manages_resource_viewpoint",
    "process_manages_resource_visualization",
};

}  // namespace

// Reads the attributes of the requirement feature on each call and keeps no data. A call that
// fails still overwrites its output.
class ZEMEQPFPhysicalRsRq : public ZEMIQPFPhysicalRsRq {
  ZEM_COMPONENT(ZEMEQPFPhysicalRsRq);

 public:
  HRESULT GetActivity(ZEMIQPFActivity_var& oActivity) override {
    oActivity = FeatureOf(this).GetSpecObject(Keys::GetKeyPhysicalRsRqPhysicActivity);
    return oActivity ? S_OK : E_FAIL;
  }

  // Gives the first entry of the list that yields an object. If entry 1 yields none and entry 2
  // does, the loop ends after position 2.
  HRESULT GetResource(ZEMBaseUnknown_var& oResource) override {
    const ZEMSpecObject& requirement = FeatureOf(this);
    const int size = requirement.GetListSize(Keys::GetKeyPhysicalRsRqFullFill);
    // Cleared before the loop, which runs only while the output is null; a value left by the
    // caller would end it at once.
    oResource = nullptr;
    for (int position = 1; position <= size && !oResource; ++position) {
      oResource = requirement.GetSpecObject(Keys::GetKeyPhysicalRsRqFullFill, position);
    }
    return oResource ? S_OK : E_FAIL;
  }

  HRESULT GetLinkType(ZEMUnicodeString& oLinkType) override {
    const ZEMSpecObject& requirement = FeatureOf(this);
    const int stored = requirement.GetInteger(Keys::GetKeyPhysicalRsRqLinkType);
    // A stored 0 is a valid type, so HasValue has to tell it from an attribute without a value. A
    // stored 2 gives process_manages_resource_viewpoint, while -1 or 4 gives an empty text and
    // E_FAIL.
    const bool isKnown = requirement.HasValue(Keys::GetKeyPhysicalRsRqLinkType) && stored >= 0 &&
                         stored < std::ssize(kLinkTypeNames);
    oLinkType = isKnown ? kLinkTypeNames[stored] : "";
    return isKnown ? S_OK : E_FAIL;
  }
};

ZEM_IMPLEMENT(ZEMEQPFPhysicalRsRq, Extension, ZEMIQPFPhysicalRsRq, "PhysicalRsRq");
ZEM_BOA(ZEMIQPFPhysicalRsRq, ZEMEQPFPhysicalRsRq);

}  // namespace zenthra
