// The item behaviour of products, of top processes and of the features of some other libraries.

#pragma once

#include "platform/process_interfaces/ZEMIQPFItem.h"

namespace zenthra {

/// The label of an item that has no name.
inline constexpr const char* kUnknownItemLabel = "???";

class ZEM_EXPORT ZEMIQPFItemExt : public ZEMIQPFItem {
  ZEM_COMPONENT(ZEMIQPFItemExt);

 public:
  ZEMUnicodeString GetType() override;
  bool IsSubTypeOf(const ZEMUnicodeString& type) override;
  ZEMUnicodeString GetLabel() override;

  /// Only the assignment types of the mask Processed count.
  bool IsAssigned(ZEMIQPFActivityRoot_var root) override;
};

/// Whether the object is an activity that is its own process. No other activity is an item.
extern "C" ZEM_EXPORT int IsATopProcess(ZEMBaseUnknown* object);

}  // namespace zenthra
