// A type that exists only in memory, and stands for an activity that a catalog offers.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIContainer);
ZEM_DECLARE_HANDLE(ZEMIQPFActivity);

class ZEM_EXPORT ZEMQPFVirtualActivityType : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMQPFVirtualActivityType);

 public:
  ZEMQPFVirtualActivityType(const ZEMIQPFActivity_var& activity, const ZEMUnicodeString& typeName,
                            const ZEMIContainer_var& container);

  ZEMIQPFActivity_var GetActivity();
};

}  // namespace zenthra
