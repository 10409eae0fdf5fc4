// An item that exists only in memory: the result of an activity that has no product of its own.

#pragma once

#include "platform/process_interfaces/ZEMIQPFActivity.h"

namespace zenthra {

class ZEM_EXPORT ZEMQPFVirtualItem : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMQPFVirtualItem);

 public:
  explicit ZEMQPFVirtualItem(const ZEMIQPFActivity_var& activity) : _activity(activity) {}

  ZEMIQPFActivity_var GetActivity() const { return _activity; }

  ZEMUnicodeString GetType() { return {}; }
  bool IsSubTypeOf(const ZEMUnicodeString&) { return false; }
  /// Names the activity and its document.
  ZEMUnicodeString GetLabel();
  bool IsAssigned(const ZEMIQPFActivityRoot_var&) { return false; }

 private:
  ZEMIQPFActivity_var _activity;
};

}  // namespace zenthra
