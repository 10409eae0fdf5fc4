// An exit through which an application keeps its activities or items from being pasted.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFAbstractActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFPastable);

class ZEMIQPFPastable : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFPastable, ZEMBaseUnknown);

 public:
  /// 0 refuses; a negative number is no answer. An activity is asked about itself, an item about
  /// the pasted activity that it is assigned to.
  virtual int IsPastable(const ZEMIQPFAbstractActivity_var& activity) = 0;
};

ZEM_FORWARDER(ZEMIQPFPastable, (IsPastable, 1));

}  // namespace zenthra
