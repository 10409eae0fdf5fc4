// Answered by the session: the export manager that is at work, for whoever takes part in an export.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsExportMgr);
ZEM_DECLARE_HANDLE(ZEMIPcsExportSession);

class ZEMIPcsExportSession : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsExportSession, ZEMBaseUnknown);

 public:
  virtual HRESULT GetExportMgr(ZEMIPcsExportMgr** oManager) = 0;
  /// Given anything but a manager, forgets the former one and answers S_FALSE.
  virtual HRESULT SetExportMgr(ZEMBaseUnknown* manager) = 0;
};

}  // namespace zenthra
