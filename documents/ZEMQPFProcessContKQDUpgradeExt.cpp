// The upgrade of blobbed process containers, in which an activity can have another activity as its
// start-up. That one becomes its reference, and its start-up a real one.

#include "platform/features/ZEMSpecObject.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

class ZEMQPFProcessContKQDUpgradeExt : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMQPFProcessContKQDUpgradeExt);

 public:
  HRESULT Upgrade(const ZEMISpecObject_var& feature) {
    if (!Answers<ZEMIQPFActivity>(feature)) return S_OK;
    const ZEMSpecObject_var origin = feature->GetStartUp();
    if (!origin) return E_FAIL;
    if (origin->IsAStartUp()) return S_OK;
    ZEMSpecObject& activity = FeatureOf(feature);
    if (const ZEMSpecObject_var startUp = origin->GetStartUp()) activity.ChangeStartUp(*startUp);
    return activity.PlugToReference(*origin);
  }

  bool CanUndoUpgrade() { return false; }
};

ZEM_IMPLEMENT(ZEMQPFProcessContKQDUpgradeExt, CodeExtension, ZEMBaseUnknown,
              "UpgradeBlobbedProcess_QPFProcessCont");
ZEM_TIE(ZEMISpecUpgrade, ZEMQPFProcessContKQDUpgradeExt);

}  // namespace zenthra
