// Anything that can be assigned to an activity: a product, a feature, another activity's result.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFActivityRoot);
ZEM_DECLARE_HANDLE(ZEMIQPFItem);

class ZEMIQPFItem : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFItem, ZEMBaseUnknown);

 public:
  virtual ZEMUnicodeString GetType() = 0;
  virtual bool IsSubTypeOf(const ZEMUnicodeString& type) = 0;
  virtual ZEMUnicodeString GetLabel() = 0;

  /// Whether an activity of the process works on the item.
  virtual bool IsAssigned(ZEMIQPFActivityRoot_var root) = 0;
};

ZEM_FORWARDER(ZEMIQPFItem, (GetType, 0), (IsSubTypeOf, 1), (GetLabel, 0), (IsAssigned, 1));

}  // namespace zenthra
