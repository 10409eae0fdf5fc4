// Exports the products and resources of a process document into new product documents.
//
// The manager fixes the order of the work and remembers what stands for what. What an object
// becomes, and which data travel with it, is up to the ZEMIPcsExport interfaces that it answers.

#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIPcsExportMgr.h"
#include "platform/products/ZEMIProduct.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/Walk.h"

namespace zenthra {

class ZEMError;

class ZEM_EXPORT ZEMPcsExportMgr : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMPcsExportMgr);

 public:
  // ZEMIPcsExportMgr
  HRESULT SetProcessDocument(ZEMDocument* document);
  HRESULT GetProcessDocument(ZEMDocument*& oDocument) const;
  HRESULT SetExportContext(ZEMPcsContext context);
  HRESULT GetExportContext(ZEMPcsContext& oContext) const;
  HRESULT SetSpecificRoot(const ObjectList& roots);
  HRESULT GetSpecificRoot(ObjectList& ioRoots) const;
  HRESULT SetExportMode(int mode);
  HRESULT GetExportMode(int& oMode) const;
  HRESULT SetPartNumber(ZEMPcsContext context, const ZEMUnicodeString& partNumber);
  HRESULT GetPartNumber(ZEMPcsContext, ZEMUnicodeString&) const { return E_NOTIMPL; }
  HRESULT GetRunningContext(ZEMPcsContext&) const { return E_NOTIMPL; }
  HRESULT GetProductDocument(ZEMPcsContext context, ZEMDocument*& oDocument);
  HRESULT Run(bool& oReserved, ZEMIProgressTaskUI* task, bool separateDocuments);
  HRESULT FindCorrectInstance(ZEMBaseUnknown* processInstance, ZEMBaseUnknown* exportedProduct,
                              ZEMBaseUnknown** oInstance);
  HRESULT GetRootFather(ZEMBaseUnknown* product, ZEMBaseUnknown** oRoot) const;
  HRESULT GetContext(ZEMBaseUnknown* product, ZEMPcsContext& oContext) const;
  HRESULT GetExportErrorMgr(ZEMIPcsExportErrorMgr** oErrors) const;

  /// The root of a product document, or the PPR root of a process document.
  static HRESULT GetRootProduct(ZEMDocument* document, ZEMBaseUnknown** oRoot);

 private:
  struct Output {
    ZEMUnicodeString partNumber;
    Weak<ZEMDocument> document;
  };

  /// The document in which references are made.
  struct Destination {
    ZEMDocument* document;
    bool mayNameAnother;
  };

  /// The objects at the top of a context, and the reference that each becomes an instance of.
  struct TopLevel {
    ObjectList sources;
    ObjectList references;
    IdentitySet known;
  };

  /// Whether a restoration goes on below the pairs that it is given.
  enum class Depth { PairsOnly, Recursive };

  class ReferenceRequest;

  static bool HasDocument(ZEMPcsContext context);
  Output& OutputOf(ZEMPcsContext context);

  /// Whether all three documents were made.
  bool ExportPPR();
  /// Gives the root of the context's new document, or nothing when none can be made.
  ZEMIProduct_var ExportContext(ZEMPcsContext context, bool separateDocuments);
  ObjectList GetDataToExport(ZEMPcsContext context) const;
  void ExportObject(ZEMPcsContext context, const ZEMBaseUnknown_var& object,
                    Destination destination, TopLevel& ioTopLevel);
  /// Fills `reference` with the components of `source`, and those with theirs.
  void ImportProductComponent(ZEMPcsContext context, const ZEMBaseUnknown_var& source,
                              const ZEMBaseUnknown_var& reference, Destination destination);
  void NoteReference(const ZEMBaseUnknown_var& object, const ZEMBaseUnknown_var& reference,
                     const ZEMBaseUnknown_var& source);

  /// Ties each source to the target at its position and carries its data over. False, with nothing
  /// done, for lists that are empty or differ in length.
  bool RestoreProductData(ZEMPcsContext context, const ObjectList& sources,
                          const ObjectList& targets, Depth depth);
  void CreateInstanceMapping(ObjectRef source, ObjectRef target);
  void ImportApplicativeData(ZEMPcsContext context, ZEMDocument* target);

  /// Runs a step, and says whether it ended without an error. `failure` is logged for one.
  bool Guarded(const char* failure, const std::function<void()>& step) const;
  void ErrorManagement(const ZEMError& error, const char* failure) const;

  /// The instance names from the top down, each followed by "##".
  static ZEMUnicodeString GetPrdInstancePath(ObjectRef product);
  void TracePath(const char* heading, ObjectRef product) const;

  ZEMTrace _trace{"ZEMPCSEXPORT", "Traces for ZEMProcess export"};
  ZEMIPcsExportErrorMgr_var _errors;
  /// What stands for an object of the process. Both grow from run to run; the latest entry holds.
  IdentityMap<ZEMBaseUnknown_var> _references;
  IdentityMap<ZEMBaseUnknown_var> _instances;
  ObjectList _specificRoots;
  ZEMDocument_var _process;
  std::array<Output, 4> _outputs;
  ZEMPcsContext _context = ZEMPcsContext::NotSet;
  int _mode = 0;
  bool _isRunning = false;
  /// During a run: the objects at the top of the product and resource documents, in order.
  ObjectList _contextSources;
};

}  // namespace zenthra
