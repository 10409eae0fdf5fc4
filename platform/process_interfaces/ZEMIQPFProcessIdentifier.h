// The text by which a plant knows an operation.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFProcessIdentifier);

class ZEMIQPFProcessIdentifier : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFProcessIdentifier, ZEMBaseUnknown);

 public:
  /// S_OK also when `checkUnique` refuses an identifier that a sibling has.
  virtual HRESULT SetProcessID(const ZEMUnicodeString& id, bool checkUnique) = 0;
  virtual ZEMUnicodeString GetProcessID() = 0;
};

ZEM_FORWARDER(ZEMIQPFProcessIdentifier, (SetProcessID, 2), (GetProcessID, 0));

}  // namespace zenthra
