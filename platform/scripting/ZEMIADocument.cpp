/*
 * Lets scripts inspect, save, export and close one document. The implementation is an extension of
 * ZEMDocument whose methods reach the document through Document() and leave saving and removal to
 * ZEMDocumentServices. Name, full name and directory all derive from the storage name, so they
 * change together.
 */
#include "platform/scripting/ZEMIADocument.h"

#include <unistd.h>

#include "platform/documents/DocumentFile.h"
#include "platform/documents/ZEMSession.h"
#include "platform/exchange/ZEMIExportTypeManager.h"
#include "platform/runtime/Files.h"
#include "platform/scripting/ScriptErrors.h"

namespace zenthra {

ZEM_IMPLEMENT(ZEMIADocumentImpl, Extension, ZEMBaseUnknown, "ZEMDocument");
ZEM_SCRIPT_TIE(ZEMIADocument, ZEMIADocumentImpl);

ZEMDocument& ZEMIADocumentImpl::Document() const { return *As<ZEMDocument>(this); }

HRESULT ZEMIADocumentImpl::get_Name(BSTR& oName) {
  return HandOutText(ZEMSplitPath(Document().StorageName()).file, oName);
}

HRESULT ZEMIADocumentImpl::get_FullName(BSTR& oPath) {
  return HandOutText(Document().StorageName(), oPath);
}

HRESULT ZEMIADocumentImpl::get_Path(BSTR& oDirectory) {
  return HandOutText(ZEMSplitPath(Document().StorageName()).directory, oDirectory);
}

HRESULT ZEMIADocumentImpl::get_ReadOnly(VARIANT_BOOL& oReadOnly) {
  const ZEMUnicodeString& path = Document().StorageName();
  const bool exists = Document().HasFile() && ZEMFileAccess(path) == 0;
  // Read-only means that the file is there but refuses writing. A document without a file, or one
  // whose file has gone, therefore reports false.
  oReadOnly = ToVariantBool(exists && ZEMFileAccess(path, W_OK) != 0);
  return S_OK;
}

HRESULT ZEMIADocumentImpl::get_Saved(VARIANT_BOOL& oSaved) {
  std::string content;
  // The order counts: Document() dereferences what it finds without a check, so an expired object
  // is sorted out first. Having no file, or failing to read it, counts as not saved.
  const bool isRead =
      !IsExpired() && Document().HasFile() && !ReadFile(Document().StorageName(), content);
  oSaved = ToVariantBool(isRead && content == WriteDocument(Document()));
  return S_OK;
}

HRESULT ZEMIADocumentImpl::Save() { return ZEMDocumentServices::Save(Document()); }

HRESULT ZEMIADocumentImpl::SaveAs(const BSTR& path) {
  return ZEMDocumentServices::SaveAs(Document(), ZEMUnicodeString(path));
}

HRESULT ZEMIADocumentImpl::ExportData(const BSTR& path, const BSTR& format) {
  if (IsExpired()) return E_FAIL;
  const ZEMUnicodeString type = Document().GetType();
  // The format is looked up together with the type of the document, so a format that one type
  // offers can be refused for another.
  const ZEMIExportTypeManager_var exporter = FindExportType(type, ZEMUnicodeString(format));
  if (!exporter) return ScriptFailure("NoSuchFormat", {type, ZEMUnicodeString(format)});
  return exporter->ExportData(&Document(), ZEMUnicodeString(path));
}

HRESULT ZEMIADocumentImpl::Close() {
  ZEMDocumentServices::Remove(Document());
  return S_OK;
}

}  // namespace zenthra
