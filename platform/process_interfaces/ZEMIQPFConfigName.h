// Lets an application give an activity the name by which it is sorted.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFConfigName);

class ZEMIQPFConfigName : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFConfigName, ZEMBaseUnknown);

 public:
  /// Empty for none: the label serves then.
  virtual ZEMUnicodeString GetConfigName() = 0;
};

}  // namespace zenthra
