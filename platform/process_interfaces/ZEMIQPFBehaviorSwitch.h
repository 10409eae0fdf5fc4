// Answered by a document that has behaviours: whether they take precedences and constraints.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFBehaviorSwitch);

class ZEMIQPFBehaviorSwitch : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFBehaviorSwitch, ZEMBaseUnknown);

 public:
  virtual void SetBehaviorSwitch(bool on) = 0;
  virtual bool GetBehaviorSwitch() = 0;
};

}  // namespace zenthra
