// Setting an export up, running it, and asking about its result.

#include "export/ZEMPcsExportMgr.h"

#include "export/ProductTree.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/documents/ZEMSession.h"
#include "platform/exchange/ZEMIProgressTaskUI.h"
#include "platform/process_interfaces/ZEMIPcsExportErrorMgr.h"
#include "platform/products/ZEMPrdServices.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/ZEMError.h"
#include "platform/runtime/ZEMObject.h"

namespace zenthra {
namespace {

// Looks up by the object's identity. A missing key gives an empty handle and adds nothing to the
// map.
ZEMBaseUnknown_var Associated(const IdentityMap<ZEMBaseUnknown_var>& map, ObjectRef key) {
  const auto found = map.find(key.get());
  return found == map.end() ? nullptr : found->second;
}

/// The text with the first occurrence of each of the pieces taken out.
ZEMUnicodeString Without(ZEMUnicodeString text, std::initializer_list<std::string_view> pieces) {
  for (const std::string_view piece : pieces) text.ReplaceSubString(piece, "");
  return text;
}

}  // namespace

ZEM_IMPLEMENT(ZEMPcsExportMgr, Component, ZEMBaseUnknown, "ZEMNull");
ZEM_TIE(ZEMIPcsExportMgr, ZEMPcsExportMgr);

class ZEMECreateInstancePcsExportMgr : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMECreateInstancePcsExportMgr);

 public:
  // The new manager is detached from its handle, so the caller takes over the reference. The
  // pointer travels as void and must be read back as a ZEMBaseUnknown, the type it had before.
  HRESULT CreateInstance(void** oObject) {
    *oObject = static_cast<ZEMBaseUnknown*>(Make<ZEMPcsExportMgr>().Detach());
    return S_OK;
  }
};

ZEM_IMPLEMENT(ZEMECreateInstancePcsExportMgr, CodeExtension, ZEMBaseUnknown, "ZEMPcsExportMgr");
ZEM_TIE(ZEMICreateInstance, ZEMECreateInstancePcsExportMgr);

// Relies on the enumerators from PPR to MBOM following one another without a gap or a stranger
// between them.
bool ZEMPcsExportMgr::HasDocument(ZEMPcsContext context) {
  return context >= ZEMPcsContext::PPR && context <= ZEMPcsContext::MBOM;
}

// The context with value 1 has index 0. A value of 0 would wrap round to a huge index, so a
// context that comes from a caller is checked with HasDocument first.
ZEMPcsExportMgr::Output& ZEMPcsExportMgr::OutputOf(ZEMPcsContext context) {
  return _outputs.at(static_cast<std::size_t>(context) - 1);
}

// Can be set once. A second call is refused even with the same document, so the process cannot
// change under an export.
HRESULT ZEMPcsExportMgr::SetProcessDocument(ZEMDocument* document) {
  if (!IsKindOf(document, ZEMQPFStrings::ZEMProcess)) return E_INVALIDARG;
  if (_process) return E_ACCESSDENIED;
  _process = document;
  return S_OK;
}

HRESULT ZEMPcsExportMgr::GetProcessDocument(ZEMDocument*& oDocument) const {
  if (!_process) return E_FAIL;
  oDocument = _process.get();
  return S_OK;
}

// Can be set once, like the document. A context without a document of its own is accepted here and
// turned down by Run.
HRESULT ZEMPcsExportMgr::SetExportContext(ZEMPcsContext context) {
  if (context == ZEMPcsContext::NotSet) return E_INVALIDARG;
  if (_context != ZEMPcsContext::NotSet) return E_ACCESSDENIED;
  _context = context;
  return S_OK;
}

// oContext is written in either case and is NotSet when the result is E_FAIL.
HRESULT ZEMPcsExportMgr::GetExportContext(ZEMPcsContext& oContext) const {
  oContext = _context;
  return _context == ZEMPcsContext::NotSet ? E_FAIL : S_OK;
}

// Replaces the former roots, whereas GetSpecificRoot adds them to whatever the caller's list
// already holds.
HRESULT ZEMPcsExportMgr::SetSpecificRoot(const ObjectList& roots) {
  _specificRoots = roots;
  return S_OK;
}

HRESULT ZEMPcsExportMgr::GetSpecificRoot(ObjectList& ioRoots) const {
  ioRoots.AppendAll(_specificRoots);
  return S_OK;
}

HRESULT ZEMPcsExportMgr::SetExportMode(int mode) {
  _mode = mode;
  return S_OK;
}

HRESULT ZEMPcsExportMgr::GetExportMode(int& oMode) const {
  oMode = _mode;
  return S_OK;
}

// Refused during a run, because FindCorrectInstance takes these numbers out of the paths it
// compares.
HRESULT ZEMPcsExportMgr::SetPartNumber(ZEMPcsContext context, const ZEMUnicodeString& partNumber) {
  if (_isRunning) return E_ACCESSDENIED;
  if (!HasDocument(context)) return E_INVALIDARG;
  OutputOf(context).partNumber = partNumber;
  return S_OK;
}

// For a context without a document oDocument is left as it was; if the document is not there, it
// is set to null. Both give E_FAIL.
HRESULT ZEMPcsExportMgr::GetProductDocument(ZEMPcsContext context, ZEMDocument*& oDocument) {
  if (!HasDocument(context)) return E_FAIL;
  oDocument = OutputOf(context).document.Lock().get();
  return oDocument ? S_OK : E_FAIL;
}

// Gives E_POINTER until a run has found an error manager on the session.
HRESULT ZEMPcsExportMgr::GetExportErrorMgr(ZEMIPcsExportErrorMgr** oErrors) const {
  return _errors ? QueryInto(_errors, oErrors) : E_POINTER;
}

HRESULT ZEMPcsExportMgr::Run(bool&, ZEMIProgressTaskUI* task, bool separateDocuments) {
  // Marks the run as going on until this scope ends, by whatever way. The context sources likewise
  // start empty for each run.
  const ScopedValue running(_isRunning, true);
  const ScopedValue sources(_contextSources, {});
  const ZEMIProgressTaskUI_var heldTask = task;
  // The session is asked for its error manager. If it has none, the one from an earlier run stays
  // in use and is not reset.
  if (const ZEMIPcsExportErrorMgr_var errors = ZEMSession::GetPtrSession()) {
    // The first run keeps what the caller has reported while preparing it.
    if (_errors) _errors->ResetErrors();
    _errors = errors;
  }

  // Comes before the check of the context, so that a run which fails there does not leave an older
  // PPR document to be handed out.
  OutputOf(ZEMPcsContext::PPR).document = {};
  if (!HasDocument(_context)) return E_FAIL;
  // Stays false if the step below throws, which turns the caught error into E_FAIL.
  bool isComplete = false;
  Guarded("Exception thrown when exporting the context", [&] {
    isComplete = _context == ZEMPcsContext::PPR
                     ? ExportPPR()
                     : static_cast<bool>(ExportContext(_context, separateDocuments));
  });
  return isComplete ? S_OK : E_FAIL;
}

// Exports the PPR context first, since the roots of the two lists are then hung below its root. A
// missing root among the three is a failure. What follows only restores data, and the export
// counts as complete without it.
bool ZEMPcsExportMgr::ExportPPR() {
  const auto exportAnew = [this](ZEMPcsContext context, const char* announcement) {
    // Forgets the earlier result first, so that a failing export cannot leave it behind as if it
    // were new.
    OutputOf(context).document = {};
    _trace.TraPut(announcement);
    return ExportContext(context, false);
  };
  const ZEMIProduct_var root = exportAnew(ZEMPcsContext::PPR, "\tExporting PPR Context");
  if (!root) return false;
  const auto productRoot = exportAnew(ZEMPcsContext::Products, "\t\tExporting PRD Context");
  const auto resourceRoot = exportAnew(ZEMPcsContext::Resources, "\t\tExporting RSC Context");
  if (!productRoot || !resourceRoot) return false;

  const ObjectList lists = root->AddProducts({productRoot, resourceRoot});
  const ZEMIProduct_var processRoot = FindPPRProduct(_process.get());
  if (!processRoot) return true;

  _trace.TraPut("\t\tPPR-CONTEXT: restore data");
  // The recursive pass below depends on this one, so it is skipped if this fails, still with
  // success.
  if (!RestoreProductData(_context, processRoot->ListChildren(), lists, Depth::PairsOnly)) {
    return true;
  }
  ObjectList targets;
  // Gathers the children of both lists into one, as the context sources are matched against
  // products and resources together.
  for (const auto& list : Answering<ZEMIProduct>(lists)) targets.AppendAll(list->ListChildren());
  if (RestoreProductData(_context, _contextSources, targets, Depth::Recursive)) {
    ImportApplicativeData(_context, ZEMSpecGetObjectDocument(root));
  }
  return true;
}

// Catches only errors of the platform's own type; other exceptions go on to the caller. What the
// step did before it threw is not undone.
bool ZEMPcsExportMgr::Guarded(const char* failure, const std::function<void()>& step) const {
  try {
    step();
    return true;
  } catch (const ErrorPtr<ZEMError>& error) {
    _trace.TraPut(failure);
    ErrorManagement(*error.get(), failure);
    return false;
  }
}

// The error manager is for what applications report: these errors never reach it.
void ZEMPcsExportMgr::ErrorManagement(const ZEMError& error, const char* failure) const {
  for (const ZEMUnicodeString& line :
       {error.GetNLSMessage(), error.GetNLSRequest(), error.GetNLSDiagnostic(),
        error.GetNLSAdvice(), error.GetNLSSource()}) {
    _trace.TraPut(line);
  }
  ZEMSysLogAbend(failure);
}

// In a process document the root meant is the PPR product; any other document gives its own root
// product.
HRESULT ZEMPcsExportMgr::GetRootProduct(ZEMDocument* document, ZEMBaseUnknown** oRoot) {
  const ZEMIProduct_var root = IsKindOf(document, ZEMQPFStrings::ZEMProcess)
                                   ? FindPPRProduct(document)
                                   : PrdGiveDocRootProduct(document);
  return root ? QueryInto(root, oRoot) : E_FAIL;
}

HRESULT ZEMPcsExportMgr::GetRootFather(ZEMBaseUnknown* product, ZEMBaseUnknown** oRoot) const {
  if (!product) return E_INVALIDARG;
  const auto path = PathTo(product);
  return path.empty() ? E_FAIL : QueryInto(path.front(), oRoot);
}

// Judges by the top two levels alone. A robot at any depth below the resource list gives
// Resources, as does the list itself, while the PPR root on its own gives E_FAIL with NotSet.
HRESULT ZEMPcsExportMgr::GetContext(ZEMBaseUnknown* product, ZEMPcsContext& oContext) const {
  oContext = ZEMPcsContext::NotSet;
  const auto path = PathTo(product);
  if (path.empty()) return E_INVALIDARG;
  if (path.size() < 2 || path[0]->GetPartNumber() != kPPRProduct) return E_FAIL;
  const ZEMUnicodeString list = path[1]->GetPartNumber();
  if (list == ZEMQPFStrings::Item) oContext = ZEMPcsContext::Products;
  if (list == ZEMQPFStrings::Resource) oContext = ZEMPcsContext::Resources;
  return oContext == ZEMPcsContext::NotSet ? E_FAIL : S_OK;
}

// Tries the recorded pairs first, then searches below the exported root for an instance of the
// same reference. S_OK means a recorded pair or equal paths; S_FALSE means that an instance was
// found at another path. oInstance is filled in both cases, so SUCCEEDED does not tell them apart.
HRESULT ZEMPcsExportMgr::FindCorrectInstance(ZEMBaseUnknown* processInstance,
                                             ZEMBaseUnknown* exportedProduct,
                                             ZEMBaseUnknown** oInstance) {
  const ZEMIProduct_var sought = processInstance;
  if (!sought || !Answers<ZEMIProduct>(exportedProduct) || !oInstance) return E_INVALIDARG;
  if (!_instances.empty()) {
    TracePath("\tLooking for:  ", sought);
    TracePath("\tLooking for:  ", exportedProduct);
  }
  if (const ZEMBaseUnknown_var mapped = Associated(_instances, sought)) {
    TracePath("\tProduct Found: ", mapped);
    return QueryInto(mapped, oInstance);
  }

  ZEMIProduct_var reference = sought->GetReferenceProduct();
  // A reference that lives in the process document may have a counterpart in the export, which is
  // then the one to search for. While no counterparts are recorded, the reference itself is kept.
  if (IsKindOf(ZEMSpecGetObjectDocument(reference), ZEMQPFStrings::ZEMProcess)) {
    if (!_references.empty()) reference = Associated(_references, sought);
    if (!reference) _trace.TraPut("\t\t@@@ ERROR: spREF not found!!");
  }
  const ZEMIProduct_var root = PathTo(exportedProduct).front();
  TracePath("\tContext: ", root);
  const ZEMIProduct_var found = reference ? reference->FindInstance(root) : nullptr;
  if (!found) return E_FAIL;

  QueryInto(found, oInstance);
  TracePath("\tFind Instance: ", found);
  // Takes the names of the roots and lists out, as they differ between the two sides. If the
  // exported root is "Out", like its part number, "Out##Part.1##" becomes "##Part.1##", and the
  // process path shrinks to the same text.
  const ZEMUnicodeString foundPath =
      Without(GetPrdInstancePath(found), {OutputOf(ZEMPcsContext::Products).partNumber,
                                          OutputOf(ZEMPcsContext::Resources).partNumber});
  const ZEMUnicodeString soughtPath = Without(
      GetPrdInstancePath(sought), {"PPRProduct##", kResourceNames.instance, kItemNames.instance});
  return foundPath == soughtPath ? S_OK : S_FALSE;
}

// Joins the instance names from the top down, with the separator after the last one too:
// "Root##Part.1##". An empty path gives an empty text.
ZEMUnicodeString ZEMPcsExportMgr::GetPrdInstancePath(ObjectRef product) {
  std::string path;
  for (const auto& level : PathTo(product)) path.append(level->GetInstanceName()).append("##");
  return path;
}

void ZEMPcsExportMgr::TracePath(const char* heading, ObjectRef product) const {
  // The path is built only if the trace is on, which spares the walk up the tree in ordinary runs.
  if (_trace.IsActive()) _trace.TraPut(heading + GetPrdInstancePath(product).str());
}

}  // namespace zenthra
