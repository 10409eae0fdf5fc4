// Building the product structure of one context in a new document.

#include <memory>

#include "export/ZEMPcsExportMgr.h"
#include "platform/documents/ZEMSession.h"
#include "platform/process_interfaces/ZEMIPcsExportContext.h"
#include "platform/process_interfaces/ZEMIPcsExportObject.h"
#include "platform/process_interfaces/ZEMIPcsExportReference.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/products/ZEMPrdServices.h"

namespace zenthra {
namespace {

constexpr const char* kMBOMContainer = "HOVMBomNodesCont";

// An object without an alias gives an empty name, which then also becomes its instance name.
ZEMUnicodeString AliasOf(ObjectRef object) {
  ZEMIAlias* alias = As<ZEMIAlias>(object);
  return alias ? alias->GetAlias() : ZEMUnicodeString();
}

// PPR has no holder, so GetDataToExport returns an empty list for it. Contexts other than MBOM and
// PPR share the root container, which is told the context in the call.
ZEMIPcsExportContext_var ExportContextOf(const ZEMDocument& process, ZEMPcsContext context) {
  if (context == ZEMPcsContext::MBOM) return process.FindContainer(kMBOMContainer);
  if (context == ZEMPcsContext::PPR) return nullptr;
  return ZEMIQPFProcessContainer_var(process.GetRootContainer());
}

}  // namespace

/// Asks one object for the reference that stands for it.
class ZEMPcsExportMgr::ReferenceRequest {
 public:
  ReferenceRequest(ZEMPcsContext context, const ZEMBaseUnknown_var& object, Destination destination)
      : _context(context), _object(object), _destination(destination) {}

  // Must be asked first: `_object` is null when the object does not answer ZEMIPcsExportReference,
  // and Ask uses it unchecked.
  bool IsApplicable() const {
    bool isApplicable = false;
    if (_object) _object->IsApplicable(_context, isApplicable);
    return isApplicable;
  }

  /// Whether there is a reference already.
  bool FindExisting() { return Ask(_destination.document, false, DocumentPlace()); }

  /// Loading a product in full may bring its reference along. Failing that, one is made.
  void LoadOrMake() {
    const ZEMIProduct_var product = _object;
    if (ZEMPrdWorkModeServices::CurrentWorkMode(product) == ZEMPrdWorkModeServices::kVisuMode) {
      ZEMPrdWorkModeServices::ChangeWorkMode(product, ZEMPrdWorkModeServices::kProdMode);
      // No place for a document is passed, so one that was named in FindExisting still stands.
      if (Ask(_destination.document, false, nullptr)) return;
    }
    // A component is made in the document that was named, if any. An object at the top is made in
    // the destination itself, and a named document counts only for its components.
    Make(_isComponent ? Document() : _destination.document);
  }

  /// Climbs from a piece of an assembly to the whole, taking each father's reference in place of
  /// the present one. Gives the object that the last came from.
  ZEMBaseUnknown_var ClimbToRootReference() {
    ZEMBaseUnknown_var source = _object;
    // Ends at the first root reference or above the last father. For a piece P in S in A, where
    // only the reference of A is a root, S and then A are asked, and A is returned.
    for (ZEMIProduct_var level = _object; level && !ZEMPrdIsItARootProduct(_reference);) {
      level = level->GetFatherProduct();
      const ZEMIPcsExportReference_var father = level;
      // A father that does not answer is stepped over: the source and the reference stay, and the
      // next father is tried.
      if (!father) continue;
      // Called directly and not through Ask, so that `_result` keeps the answer for the object
      // itself, which IsFilled reads.
      father->GetReference(_context, _destination.document, Out(_reference), false,
                           DocumentPlace());
      source = father;
    }
    return source;
  }

  /// A component uses an existing reference only when that is a root.
  void ObtainForComponent() {
    // Set before LoadOrMake, which chooses the document by it.
    _isComponent = true;
    if (!FindExisting()) {
      // For anything but a product the reference stays null, and the caller then skips the
      // component.
      if (Answers<ZEMIProduct>(_object)) LoadOrMake();
    } else if (!ZEMPrdIsItARootProduct(_reference)) {
      Make(Document());
    }
  }

  const ZEMBaseUnknown_var& Reference() const { return _reference; }
  /// Whether the object has said that its reference is to be left as it is.
  bool IsFilled() const { return _result == S_FALSE; }
  bool NamesDocument() const { return _namedDocument != nullptr; }
  /// Where the components are to be made.
  ZEMDocument* Document() const { return _namedDocument ? _namedDocument : _destination.document; }

 private:
  ZEMDocument** DocumentPlace() { return _destination.mayNameAnother ? &_namedDocument : nullptr; }

  // Success is judged by the reference and not by the HRESULT. That is kept for IsFilled, and each
  // further Ask replaces it.
  bool Ask(ZEMDocument* target, bool create, ZEMDocument** oDocument) {
    _result = _object->GetReference(_context, target, Out(_reference), create, oDocument);
    return static_cast<bool>(_reference);
  }

  void Make(ZEMDocument* target) { Ask(target, true, nullptr); }

  ZEMPcsContext _context;
  ZEMIPcsExportReference_var _object;
  Destination _destination;
  bool _isComponent = false;
  ZEMBaseUnknown_var _reference;
  // Not S_FALSE at the start, so a request that was never asked does not count as filled.
  HRESULT _result = E_FAIL;
  ZEMDocument* _namedDocument = nullptr;
};

// References are gathered first, then instanced in one call, and only then tied to their sources,
// since the tying goes by position in the two lists.
ZEMIProduct_var ZEMPcsExportMgr::ExportContext(ZEMPcsContext context, bool separateDocuments) {
  ZEMDocument_var document;
  if (FAILED(ZEMDocumentServices::New("ZEMProduct", document))) return nullptr;
  OutputOf(context).document = Weak<ZEMDocument>(document);
  const ZEMIProduct_var root = PrdGiveDocRootProduct(document.get());
  if (!root) return nullptr;
  root->SetPartNumber(OutputOf(context).partNumber);

  TopLevel top;
  for (const ZEMBaseUnknown_var& object : GetDataToExport(context)) {
    // An object that throws before it is listed is left out. One that throws while its components
    // are imported is listed already and still gets its instance.
    Guarded("Exception thrown when getting the references...", [&] {
      ExportObject(context, object, {document.get(), separateDocuments}, top);
    });
  }
  const ObjectList instances = root->AddProducts(top.references);
  // If AddProducts gives another number of instances than there are sources, no data are carried
  // over and no sources are recorded, but the root is returned all the same.
  if (RestoreProductData(context, top.sources, instances, Depth::Recursive)) {
    _contextSources.AppendAll(top.sources);
    if (_mode == 0) ImportApplicativeData(context, document.get());
  }
  return root;
}

// Mode 0 asks the holder once, with a null root. Any other mode asks once for each specific root
// into the same list, so three roots mean three calls, and no roots mean nothing to export.
ObjectList ZEMPcsExportMgr::GetDataToExport(ZEMPcsContext context) const {
  const ZEMIPcsExportContext_var holder = _process ? ExportContextOf(*_process, context) : nullptr;
  if (!holder) return {};
  ObjectList objects;
  ObjectList* list = &objects;
  // A root that is refused adds nothing, and the others are exported all the same.
  for (const ZEMBaseUnknown_var& root : _mode == 0 ? ObjectList{nullptr} : _specificRoots) {
    holder->GetDataToExport(context, list, root.get());
  }
  return objects;
}

void ZEMPcsExportMgr::ExportObject(ZEMPcsContext context, const ZEMBaseUnknown_var& object,
                                   Destination destination, TopLevel& ioTopLevel) {
  ReferenceRequest request(context, object, destination);
  if (!request.IsApplicable()) return;
  ZEMBaseUnknown_var source = object;
  if (request.FindExisting()) {
    source = request.ClimbToRootReference();
  } else {
    request.LoadOrMake();
  }
  // Two pieces of one assembly can climb to the same source. The set lets only the first of them
  // add it, so the assembly is instanced once.
  if (!request.Reference() || !ioTopLevel.known.Insert(source)) return;
  // Both lists grow together: position n of one belongs to position n of the other, which
  // RestoreProductData relies on.
  ioTopLevel.sources.Append(source);
  ioTopLevel.references.Append(request.Reference());
  if (request.IsFilled()) return;

  // It is the object that is mapped and imported, even where a father has become the source:
  // extensions rely on it.
  NoteReference(object, request.Reference(), source);
  ImportProductComponent(context, object, request.Reference(),
                         {request.Document(), request.NamesDocument()});
}

void ZEMPcsExportMgr::ImportProductComponent(ZEMPcsContext context,
                                             const ZEMBaseUnknown_var& source,
                                             const ZEMBaseUnknown_var& reference,
                                             Destination destination) {
  /// A reference that gets its instances once the references of all its components are filled.
  struct Assembly {
    ZEMIProduct_var reference;
    ZEMDocument* document;
    std::vector<ZEMBaseUnknown_var> pendingComponents = {};
    ObjectList references = {};
    TextList names = {};
  };
  std::vector<Assembly> open;
  // Opens an assembly only for an object that can list its components and a reference that is a
  // product. Anything else is a leaf and gets no instances here.
  const auto begin = [&open](ObjectRef object, ObjectRef made, ZEMDocument* document) {
    ZEMIPcsExportObject* structure = As<ZEMIPcsExportObject>(object);
    if (!structure || !Answers<ZEMIProduct>(made)) return;
    std::unique_ptr<ObjectList> components;
    structure->GetChildren(Out(components));
    if (!components) return;
    open.push_back({made.get(), document});
    // Reversed, so that Pop gives the components in their listed order and the instances are added
    // in that order too.
    PushReversed(open.back().pendingComponents, *components);
  };
  // The names wait until the instances exist, and are matched to them by position.
  const auto finish = [](const Assembly& assembly) {
    const ObjectList instances = assembly.reference->AddProducts(assembly.references);
    for (int position = 1; position <= instances.Size(); ++position) {
      const ZEMIProduct_var instance = instances[position];
      if (instance) instance->SetInstanceName(assembly.names[position]);
    }
  };

  begin(source, reference, destination.document);
  while (!open.empty()) {
    // This reference holds only until `begin` pushes onto `open`, which may move the elements.
    // That is why `begin` is the last step of the loop.
    Assembly& assembly = open.back();
    if (assembly.pendingComponents.empty()) {
      // Inner assemblies are finished first: with A holding B and B holding C, B receives its
      // instance of C before A receives its instance of B.
      finish(Pop(open));
      continue;
    }
    const ZEMBaseUnknown_var component = Pop(assembly.pendingComponents);
    // The document is that of the enclosing assembly, while the right to name another is the same
    // at all depths.
    ReferenceRequest request(context, component, {assembly.document, destination.mayNameAnother});
    if (request.IsApplicable()) request.ObtainForComponent();
    // Skipped before either list grows, so that references and names stay in step.
    if (!request.Reference()) continue;
    NoteReference(component, request.Reference(), component);
    assembly.references.Append(request.Reference());
    assembly.names.Append(AliasOf(component));
    if (!request.IsFilled()) begin(component, request.Reference(), request.Document());
  }
}

void ZEMPcsExportMgr::NoteReference(const ZEMBaseUnknown_var& object,
                                    const ZEMBaseUnknown_var& reference,
                                    const ZEMBaseUnknown_var& source) {
  // The aliases are read for the trace alone, so the work is spared when it is off.
  if (_trace.IsActive()) {
    _trace.TraPut("Adding REF between: " + AliasOf(reference).str() + " <-> " +
                  AliasOf(source).str());
  }
  _references[object] = reference;
}

}  // namespace zenthra
