// What an activity shows in the tree of products, processes and resources.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFPPRObject);

class ZEMIQPFPPRObject : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFPPRObject, ZEMBaseUnknown);

 public:
  /// Appends them, sorted for display; S_FALSE when no sorting applies.
  virtual HRESULT GetChildren(ZEMListValZEMBaseUnknown_var& ioChildren) = 0;
};

ZEM_FORWARDER(ZEMIQPFPPRObject, (GetChildren, 1));

}  // namespace zenthra
