// The dynamic activities of one execution.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIDynamicActivityMgt);
ZEM_DECLARE_HANDLE(ZEMIQPFAbstractActivity);

class ZEMIDynamicActivityMgt : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIDynamicActivityMgt, ZEMBaseUnknown, "9EECB91B-C1DC-11D3-BD03-006094EB3053");

 public:
  /// Makes one more, with its times. For an activity of another process it is made in the execution
  /// of the same identifier there.
  virtual HRESULT CreateDynamicActivity(ZEMIQPFAbstractActivity* activity,
                                        ZEMBaseUnknown** oDynamicActivity) = 0;
  /// Makes one more for each descendant. E_FAIL for a dynamic activity.
  virtual HRESULT CreateDescendantDynamicActivities(ZEMBaseUnknown* activity,
                                                    ZEMBaseUnknown* context) = 0;
  virtual HRESULT RemoveDynamicActivity(ZEMBaseUnknown* dynamicActivity) = 0;
  /// Those that stand for the activity, oldest first, as a new list.
  virtual ZEMListValZEMBaseUnknown_var* GetDynamicActivities(ZEMIQPFAbstractActivity* activity) = 0;
};

ZEM_FORWARDER(ZEMIDynamicActivityMgt, (CreateDynamicActivity, 2),
              (CreateDescendantDynamicActivities, 2), (RemoveDynamicActivity, 1),
              (GetDynamicActivities, 1));

}  // namespace zenthra
