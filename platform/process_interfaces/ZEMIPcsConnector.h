// Any input or output of an activity.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsConnector);

class ZEMIPcsConnector : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsConnector, ZEMBaseUnknown);

 public:
  /// The node that stands for it inside the activity; E_FAIL when there is none.
  virtual HRESULT GetLogicalActivity(ZEMBaseUnknown** oLogicalActivity) = 0;
};

}  // namespace zenthra
