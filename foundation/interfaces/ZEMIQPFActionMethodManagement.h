// The method by which an activity is carried out.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFActionMethodManagement);
ZEM_DECLARE_HANDLE(ZEMIQPFActivity);

class ZEMIQPFActionMethodManagement : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFActionMethodManagement, ZEMBaseUnknown,
                "7FCE7F24-3C8A-0000-0280-020B5B000000");

 public:
  virtual void SetActionMethod(ZEMIQPFActivity_var method) = 0;
};

ZEM_FORWARDER(ZEMIQPFActionMethodManagement, (SetActionMethod, 1));

}  // namespace zenthra
