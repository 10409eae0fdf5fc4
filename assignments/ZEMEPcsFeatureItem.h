// The base of the extensions through which other libraries make their features items:
// derive from it, and tie ZEMIQPFItem to the derived class.

#pragma once

#include "platform/process_interfaces/ZEMIQPFItem.h"

namespace zenthra {

class ZEM_EXPORT ZEMEPcsFeatureItem : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMEPcsFeatureItem);

 public:
  virtual ZEMUnicodeString GetType();
  virtual bool IsSubTypeOf(const ZEMUnicodeString& type);
  virtual ZEMUnicodeString GetLabel();

  /// Whether a product input in the root's container carries the item.
  virtual bool IsAssigned(ZEMIQPFActivityRoot_var root);
};

}  // namespace zenthra
