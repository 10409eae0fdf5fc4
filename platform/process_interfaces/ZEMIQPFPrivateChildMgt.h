// Lets an application show other children than an activity stores.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFPrivateChildMgt);

class ZEMIQPFPrivateChildMgt : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFPrivateChildMgt, ZEMBaseUnknown);

 public:
  /// A new list, or null.
  virtual ZEMListValZEMBaseUnknown_var* GetPrivateChildren(const ZEMUnicodeString& type) = 0;
};

}  // namespace zenthra
