// Where an activity or an activity type lives.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIContainer);
ZEM_DECLARE_HANDLE(ZEMIQPFWhere);

class ZEMIQPFWhere : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFWhere, ZEMBaseUnknown, "A2911DEF-6131-11D3-BCED-006094EB3053");

 public:
  /// What `*ioContainer` held before is released.
  virtual HRESULT GetContainer(ZEMIContainer** ioContainer) = 0;
};

ZEM_FORWARDER(ZEMIQPFWhere, (GetContainer, 1));

}  // namespace zenthra
