// Writing a document in another format.

#pragma once

#include <string_view>

#include "platform/runtime/Interface.h"

namespace zenthra {

class ZEMDocument;
ZEM_DECLARE_HANDLE(ZEMIExportTypeManager);

/// Bound to a late type that joins a document type and a format: "ZEMProcess_vexl".
class ZEMIExportTypeManager : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIExportTypeManager, ZEMBaseUnknown);

 public:
  /// Opens the document for the length of the export, unless it is open already.
  virtual HRESULT ExportData(ZEMUnicodeString inputPath, ZEMUnicodeString outputPath) = 0;
  virtual HRESULT ExportData(ZEMDocument* document, ZEMUnicodeString outputPath) = 0;
};

ZEM_FORWARDER(ZEMIExportTypeManager, (ExportData, 2, HRESULT(ZEMUnicodeString, ZEMUnicodeString)),
              (ExportData, 2, HRESULT(ZEMDocument*, ZEMUnicodeString)));

/// What exports documents of that type in that format; empty when nothing does.
ZEM_EXPORT ZEMIExportTypeManager_var FindExportType(std::string_view documentType,
                                                    std::string_view format);

}  // namespace zenthra
