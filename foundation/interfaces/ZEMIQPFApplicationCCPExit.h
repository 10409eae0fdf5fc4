// An exit for extensions of a resource that a paste has linked a requirement to.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

class ZEMBaseUnknown_Associations;
class ZEMFormat;
ZEM_DECLARE_HANDLE(ZEMIQPFApplicationCCPExit);

class ZEMIQPFApplicationCCPExit : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFApplicationCCPExit, ZEMBaseUnknown, "53EDECFF-1C65-452C-A644-3A2989D159F4");

 public:
  virtual HRESULT UpdateAfterPaste(ZEMBaseUnknown_var& requirement, ZEMBaseUnknown_var& extended,
                                   const ZEMFormat* format,
                                   ZEMBaseUnknown_Associations& associations,
                                   ZEMListValZEMBaseUnknown_var* pasted) = 0;
};

ZEM_FORWARDER(ZEMIQPFApplicationCCPExit, (UpdateAfterPaste, 5));

}  // namespace zenthra
