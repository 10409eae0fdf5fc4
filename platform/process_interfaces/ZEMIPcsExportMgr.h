// Exports the products and resources of a process document into new product documents. Make one for
// each export, as the component "ZEMPcsExportMgr".

#pragma once

#include "platform/process_interfaces/ZEMPcsContext.h"
#include "platform/runtime/Interface.h"

namespace zenthra {

class ZEMDocument;
ZEM_DECLARE_HANDLE(ZEMIPcsExportErrorMgr);
ZEM_DECLARE_HANDLE(ZEMIPcsExportMgr);
class ZEMIProgressTaskUI;

class ZEMIPcsExportMgr : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsExportMgr, ZEMBaseUnknown);

 public:
  /// These two can be set once: E_ACCESSDENIED afterwards.
  virtual HRESULT SetProcessDocument(ZEMDocument* document) = 0;
  virtual HRESULT GetProcessDocument(ZEMDocument*& oDocument) = 0;
  virtual HRESULT SetExportContext(ZEMPcsContext context) = 0;
  virtual HRESULT GetExportContext(ZEMPcsContext& oContext) = 0;

  /// In a mode other than 0 only the specific roots are exported, and without their extensions.
  virtual HRESULT SetSpecificRoot(const ZEMListValZEMBaseUnknown_var& roots) = 0;
  virtual HRESULT GetSpecificRoot(ZEMListValZEMBaseUnknown_var& ioRoots) = 0;
  virtual HRESULT SetExportMode(int mode) = 0;
  virtual HRESULT GetExportMode(int& oMode) = 0;

  /// That of the root product of the context's document.
  virtual HRESULT SetPartNumber(ZEMPcsContext context, const ZEMUnicodeString& partNumber) = 0;
  /// These two answer E_NOTIMPL.
  virtual HRESULT GetPartNumber(ZEMPcsContext context, ZEMUnicodeString& oPartNumber) = 0;
  virtual HRESULT GetRunningContext(ZEMPcsContext& oContext) = 0;

  /// The documents are open in the session, for the caller to save and close.
  virtual HRESULT GetProductDocument(ZEMPcsContext context, ZEMDocument*& oDocument) = 0;
  /// S_OK when every document of the context was made. An object that cannot be exported is left
  /// out. With `separateDocuments`, a reference may name a document of its own to be filled.
  virtual HRESULT Run(bool& oReserved, ZEMIProgressTaskUI* task, bool separateDocuments) = 0;

  /// What stands for an instance of the process in the tree of `exportedProduct`. S_FALSE for an
  /// instance of the right reference that lies at another path.
  virtual HRESULT FindCorrectInstance(ZEMBaseUnknown* processInstance,
                                      ZEMBaseUnknown* exportedProduct,
                                      ZEMBaseUnknown** oInstance) = 0;
  virtual HRESULT GetRootFather(ZEMBaseUnknown* product, ZEMBaseUnknown** oRoot) = 0;
  /// Whether a product of a process lies among its products or its resources.
  virtual HRESULT GetContext(ZEMBaseUnknown* product, ZEMPcsContext& oContext) = 0;
  /// E_POINTER before the first run.
  virtual HRESULT GetExportErrorMgr(ZEMIPcsExportErrorMgr** oErrors) = 0;
};

ZEM_FORWARDER(ZEMIPcsExportMgr, (SetProcessDocument, 1), (GetProcessDocument, 1),
              (SetExportContext, 1), (GetExportContext, 1), (SetSpecificRoot, 1),
              (GetSpecificRoot, 1), (SetExportMode, 1), (GetExportMode, 1), (SetPartNumber, 2),
              (GetPartNumber, 2), (GetRunningContext, 1), (GetProductDocument, 2), (Run, 3),
              (FindCorrectInstance, 3), (GetRootFather, 2), (GetContext, 2),
              (GetExportErrorMgr, 1));

}  // namespace zenthra
