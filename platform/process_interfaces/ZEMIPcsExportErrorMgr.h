// Answered by the session: the errors of an export, which are kept in its reporter.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsExportErrorMgr);

class ZEMIPcsExportErrorMgr : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsExportErrorMgr, ZEMBaseUnknown);

 public:
  virtual HRESULT ReportError(ZEMBaseUnknown* object, const ZEMUnicodeString& message) = 0;
  /// Appends each ZEMIReporterInfo. A null list is made when there is something to append.
  virtual HRESULT GetErrorList(ZEMListValZEMBaseUnknown_var*& ioErrors) = 0;
  virtual HRESULT ResetErrors() = 0;
};

}  // namespace zenthra
