// The node through which a product enters an activity.

#pragma once

#include "platform/process_interfaces/ZEMIQPFLogicalActivity.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFFeeder);
ZEM_DECLARE_HANDLE(ZEMIQPFItem);

class ZEMIQPFFeeder : public ZEMIQPFLogicalActivity {
  ZEM_INTERFACE(ZEMIQPFFeeder, ZEMIQPFLogicalActivity);

 public:
  virtual ZEMIQPFItem_var GetItem() = 0;
  /// Also labels the feeder after the item, and assigns the item to its father.
  virtual void SetItem(const ZEMIQPFItem_var& item) = 0;
};

ZEM_FORWARDER(ZEMIQPFFeeder, (GetItem, 0), (SetItem, 1));

}  // namespace zenthra
