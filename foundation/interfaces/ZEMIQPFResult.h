// An exit for applications that compute the result of an activity.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFResult);

class ZEMIQPFResult : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFResult, ZEMBaseUnknown, "805F5FD5-C1FF-0000-0280-020B5B000000");

 public:
  /// Called when the activity is built, and when the item of one of its outputs is resolved.
  virtual HRESULT Build() = 0;
};

ZEM_FORWARDER(ZEMIQPFResult, (Build, 0));

}  // namespace zenthra
