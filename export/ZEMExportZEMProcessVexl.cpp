// The export of a process document to the exchange format: its products, then its first process.

#include <unistd.h>

#include <clocale>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "export/ProductTree.h"
#include "export/ZEMEVexlStreamActivity.h"
#include "platform/documents/ZEMSession.h"
#include "platform/exchange/ZEMIExportTypeManager.h"
#include "platform/exchange/ZEMIReporter.h"
#include "platform/exchange/ZEMVexlProductExporter.h"
#include "platform/frame/Dialogs.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/process_interfaces/ZEMIQPFVEXL.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Environment.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/ScopeExit.h"

namespace zenthra {
namespace {

/// Shows a product under another part number, also within its instance name, for a scope.
class ScopedLabel {
 public:
  /// Does nothing to an empty handle.
  ScopedLabel(const ZEMIProduct_var& product, const ZEMUnicodeString& label) : _product(product) {
    if (!_product) return;
    // Both names are read before anything is changed, as the destructor puts back exactly these
    // two. With part number "A12", instance name "A12.1" and label "List", the instance shows as
    // "List.1".
    _partNumber = _product->GetPartNumber();
    _instanceName = _product->GetInstanceName();
    ZEMUnicodeString labelledName = _instanceName;
    labelledName.ReplaceSubString(_partNumber, label);
    Rename(label, labelledName);
  }
  // A copy would restore the old names at its own end, while the scope of the first object was
  // still running.
  ScopedLabel(const ScopedLabel&) = delete;
  ScopedLabel& operator=(const ScopedLabel&) = delete;
  ~ScopedLabel() {
    if (_product) Rename(_partNumber, _instanceName);
  }

 private:
  void Rename(const ZEMUnicodeString& partNumber, const ZEMUnicodeString& instanceName) const {
    _product->SetPartNumber(partNumber);
    // The instance name is set only on an instance. On a reference the part number alone changes.
    if (FAILED(_product->IsReference())) _product->SetInstanceName(instanceName);
  }

  ZEMIProduct_var _product;
  ZEMUnicodeString _partNumber;
  ZEMUnicodeString _instanceName;
};

/// The temporary directory is shared and the name can be guessed, so only a directory that this
/// call has made will do.
std::optional<std::string> MakeWorkingDirectory() {
  constexpr int kAttempts = 100;
  const std::string base = ZEMGetEnvValue("ZEMTemp").value_or("");
  const std::string stem = (base.empty() ? ZEMGetTempDirectory() : base) + "/VexlExport_" +
                           std::to_string(::getpid()) + std::to_string(std::time(nullptr));
  // The first try uses the bare stem, the later ones add "_1" up to "_99". Another name helps only
  // if the former was taken, so any other error ends the search at once.
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string path = attempt == 0 ? stem : stem + "_" + std::to_string(attempt);
    const std::error_code error = ZEMCreateDirectory(path);
    if (!error) return path;
    if (error != std::errc::file_exists) break;
  }
  return std::nullopt;
}

void StreamProcess(const ZEMIQPFProcessContainer_var& container, ZEMIVexlExportManager& manager) {
  // Covers a stream that throws or stops before the top activity drops the registry itself. After
  // a normal end this is a second drop, which does nothing to an empty optional.
  const ScopeExit dropRegistry(ZEMEVexlStreamActivity::DropRegistry);
  // Only the first root activity is written; further ones are passed over. The container follows
  // it, and only if it declares itself exportable.
  manager.StreamObject(Take(container->GetAllRootActivities()).FirstOrEmpty());
  const ZEMIQPFVEXL_var decision = container;
  if (decision && SUCCEEDED(decision->IsExportable())) manager.StreamObject(container);
}

HRESULT WriteFile(const ZEMDocument& document, const ZEMIProduct_var& root,
                  const std::string& workingDirectory, const std::string& path) {
  // Whatever an application's stream prints must have a decimal point.
  const std::string formerLocale = std::setlocale(LC_NUMERIC, nullptr);
  // Declared before the exporter, so it runs after the exporter is destroyed, and all output is
  // made under the "C" locale. The setting holds for the whole program, other threads included.
  const ScopeExit restoreLocale([&] { std::setlocale(LC_NUMERIC, formerLocale.c_str()); });
  std::setlocale(LC_NUMERIC, "C");

  ZEMVexlProductExporter exporter(root, workingDirectory, path);
  const ZEMIVexlNodePatcher_var patcher = root;
  if (patcher && FAILED(exporter.ProcessExport(*patcher))) return E_FAIL;
  if (const ZEMIQPFProcessContainer_var container = document.GetRootContainer()) {
    StreamProcess(container, exporter.GetVexlExportManager());
  }
  return exporter.FinalizeExport();
}

HRESULT ExportInScope(const ZEMDocument& document, const std::string& workingDirectory,
                      const std::string& path) {
  const int scope = GetZEMVexlSettingCtrl().GetProcessExportScope();
  const ZEMIProduct_var pprRoot = FindPPRProduct(&document);
  // A negative scope leaves the list empty, so neither list is found and the PPR root is exported
  // with its own label only.
  const ObjectList lists = pprRoot && scope >= 0 ? pprRoot->ListChildren() : ObjectList();
  // The two lists are told apart by position alone, and only if the root has exactly two children.
  // Otherwise both stay empty, and a scope that asks for one of them ends in E_FAIL below.
  const ZEMIProduct_var productList = lists.Size() == 2 ? lists[1] : nullptr;
  const ZEMIProduct_var resourceList = lists.Size() == 2 ? lists[2] : nullptr;

  ZEMIProduct_var root = pprRoot;
  if (scope == ZEMIVexlExportSettingAtt::kProductsOnly) root = productList;
  if (scope == ZEMIVexlExportSettingAtt::kResourcesOnly) root = resourceList;
  if (!root) return E_FAIL;

  // These labels must stand while WriteFile runs, because the node patcher knows the product and
  // resource lists by them. They are taken back in reverse order on return, also after a failure.
  const ScopedLabel pprLabel(pprRoot, PPRLabel());
  const ScopedLabel productListLabel(productList, ProductListLabel());
  const ScopedLabel resourceListLabel(resourceList, ResourceListLabel());
  return WriteFile(document, root, workingDirectory, path);
}

void ShowReportedErrors() {
  // Without a main window there is nobody to show the dialog to, and the entries simply stay in
  // the reporter.
  if (SessionReporter().GetInfoList().empty() || !MainWindow()) return;
  ZEMFmuReporterDialogBox::Show("ReportingPanel", &SessionReporter());
}

}  // namespace

class ZEMExportZEMProcessVexl : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMExportZEMProcessVexl);

 public:
  HRESULT ExportData(const ZEMUnicodeString& inputPath, const ZEMUnicodeString& outputPath) const {
    // Taken before the document is opened, since afterwards one could not tell whether it had been
    // open already. Only a document that this call has brought in is removed again.
    const IdentitySet openBefore(ZEMSession::GetPtrSession()->Documents());
    ZEMDocument_var document;
    if (FAILED(ZEMDocumentServices::OpenDocument(inputPath, document))) return E_FAIL;
    // Set up only after a successful opening, and declared after the handle, which is therefore
    // still valid when this runs.
    const ScopeExit unload([&] {
      if (!openBefore.Contains(document)) ZEMDocumentServices::Remove(*document);
    });
    return ExportData(document.get(), outputPath);
  }

  HRESULT ExportData(ZEMDocument* document, const ZEMUnicodeString& outputPath) const {
    if (!document) return E_INVALIDARG;
    std::string path;
    // A result that tests true means failure here, the reverse of what a found path might suggest.
    if (ZEMGetRealPath(outputPath, path)) return E_FAIL;
    const std::optional<std::string> workingDirectory = MakeWorkingDirectory();
    if (!workingDirectory) return E_FAIL;
    // Errors of the removal are collected and dropped, so leftovers in the directory do not change
    // the result of the export.
    const ScopeExit removeWorkingDirectory([&] {
      std::error_code ignored;
      std::filesystem::remove_all(*workingDirectory, ignored);
    });

    const HRESULT result = ExportInScope(*document, *workingDirectory, path);
    // Comes after ExportInScope has returned, so the products have their own names back while the
    // dialog is open. It is shown after a failed export as well.
    ShowReportedErrors();
    return result;
  }
};

ZEM_IMPLEMENT(ZEMExportZEMProcessVexl, CodeExtension, ZEMBaseUnknown, "ZEMProcess_vexl");
ZEM_TIE(ZEMIExportTypeManager, ZEMExportZEMProcessVexl);

}  // namespace zenthra
