// What the session keeps for an export: its manager and its errors.

#include "platform/exchange/ZEMIReporter.h"
#include "platform/process_interfaces/ZEMIPcsExportErrorMgr.h"
#include "platform/process_interfaces/ZEMIPcsExportMgr.h"
#include "platform/process_interfaces/ZEMIPcsExportSession.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

class ZEMEPcsExportSession : public ZEMIPcsExportSession {
  ZEM_COMPONENT(ZEMEPcsExportSession);

 public:
  // Until SetExportMgr has stored a manager, this gives E_FAIL and leaves oManager unwritten.
  HRESULT GetExportMgr(ZEMIPcsExportMgr** oManager) override {
    return _manager ? QueryInto(_manager, oManager) : E_FAIL;
  }

  // The handle is tested after the assignment, so passing null drops an earlier manager and gives
  // S_FALSE. SUCCEEDED holds for S_FALSE too: a caller must compare with S_OK to know that a
  // manager is kept.
  HRESULT SetExportMgr(ZEMBaseUnknown* manager) override {
    _manager = manager;
    return _manager ? S_OK : S_FALSE;
  }

 private:
  ZEMIPcsExportMgr_var _manager;
};

ZEM_IMPLEMENT(ZEMEPcsExportSession, Extension, ZEMIPcsExportSession, "ZEMSession");
ZEM_BOA(ZEMIPcsExportSession, ZEMEPcsExportSession);

class ZEMEPcsExportErrorMgrSession : public ZEMIPcsExportErrorMgr {
  ZEM_COMPONENT(ZEMEPcsExportErrorMgrSession);

 public:
  HRESULT ReportError(ZEMBaseUnknown* object, const ZEMUnicodeString& message) override {
    if (!object) return E_INVALIDARG;
    SessionReporter().AddInfo(object, message);
    return S_OK;
  }

  // Adds to the caller's list. With nothing reported ioErrors is not touched, so a pointer that
  // came in null is still null after S_OK.
  HRESULT GetErrorList(ObjectList*& ioErrors) override {
    const ZEMListPtrZEMIReporterInfo entries = SessionReporter().GetInfoList();
    if (!entries.empty()) ListAt(&ioErrors).AppendAll(entries);
    return S_OK;
  }

  // Empties the session's one reporter, the same whose entries the file export shows in its
  // dialog.
  HRESULT ResetErrors() override {
    SessionReporter().Clear();
    return S_OK;
  }
};

ZEM_IMPLEMENT(ZEMEPcsExportErrorMgrSession, DirectCodeExtension, ZEMIPcsExportErrorMgr,
              "ZEMSession");
ZEM_BOA(ZEMIPcsExportErrorMgr, ZEMEPcsExportErrorMgrSession);

}  // namespace zenthra
