// Whether an object is written to the exchange format. One that does not answer is not.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFVEXL);

class ZEMIQPFVEXL : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFVEXL, ZEMBaseUnknown);

 public:
  /// S_OK or E_FAIL.
  virtual HRESULT IsExportable() = 0;
};

}  // namespace zenthra
