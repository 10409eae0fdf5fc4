// An exit for activities whose items or resources have been pasted.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

class ZEMBaseUnknown_Associations;
class ZEMFormat;
ZEM_DECLARE_HANDLE(ZEMIQPFCCPPostAction);

class ZEMIQPFCCPPostAction : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFCCPPostAction, ZEMBaseUnknown, "8C13647C-4AFE-417C-B0BD-539E64244C6E");

 public:
  virtual HRESULT ExecuteAfterPaste(ZEMBaseUnknown_Associations& associations,
                                    const ZEMFormat* format,
                                    ZEMListValZEMBaseUnknown_var* pasted) = 0;
};

ZEM_FORWARDER(ZEMIQPFCCPPostAction, (ExecuteAfterPaste, 3));

}  // namespace zenthra
