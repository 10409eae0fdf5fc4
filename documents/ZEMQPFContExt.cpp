// Setting a process document up around its root container.

#include "documents/ZEMQPFContExt.h"

#include <unordered_map>
#include <vector>

#include "assignments/ZEMQPFResourcesServices.h"
#include "documents/ZEMQPFContainerServices.h"
#include "foundation/ZEMPrivateProcessUtilities.h"
#include "foundation/interfaces/ZEMIQPFImportContainer.h"
#include "foundation/interfaces/ZEMIQPFMBOMFactory.h"
#include "foundation/interfaces/ZEMIQPFMonoProcessContainer.h"
#include "foundation/interfaces/ZEMIQPFProcContCCP.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/frame/ZEMICtxMenuProvider.h"
#include "platform/products/ZEMPrdServices.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Environment.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

// Init recognises by this type the product container that it replaces, and CreateProductContainer
// makes the new one of the same type.
constexpr const char* kProductContainer = "QPFProdCont";

/// The documents of the reference products of products. An occurrence has the reference product of
/// what it was instantiated from, while that has a father: so each step of a chain is taken once,
/// however many occurrences lead through it. Products nested N deep have about N * N / 2.
class ReferenceDocuments {
 public:
  // Walks the chain until it ends or meets a product already known, then records the answer for
  // every product passed. If A refers to B and B to C, and C has no father, A and B are both
  // recorded with the document of C. A later product that refers to B then takes a single step.
  ZEMDocument* Of(ZEMSpecObject& product) {
    std::vector<ZEMSpecObject*> levels;
    ZEMSpecObject* level = &product;
    ZEMDocument* document = nullptr;
    while (true) {
      if (const auto known = _known.find(level); known != _known.end()) {
        document = known->second;
        break;
      }
      levels.push_back(level);
      // A product without a father is its own reference, which makes next equal to level and ends
      // the walk.
      ZEMSpecObject* next = level->Father() ? level->Reference() : level;
      if (next == level || !next || !next->Father()) {
        document = next ? next->GetDocument() : nullptr;
        break;
      }
      level = next;
    }
    // A null document is recorded too, so a chain that leads nowhere is not walked again.
    for (const ZEMSpecObject* known : levels) _known.emplace(known, document);
    return document;
  }

 private:
  std::unordered_map<const ZEMSpecObject*, ZEMDocument*> _known;
};

/// Appends those of the documents behind the container's products that are not listed yet.
void CollectPPRDocuments(const ZEMIContainer& pprContainer, ObjectList& ioDocuments) {
  // The set starts with what the caller has already listed, so documents found through the
  // contexts are not appended a second time.
  IdentitySet listed(ioDocuments);
  ReferenceDocuments references;
  for (const ZEMIProduct_var& product : pprContainer.ListMembers<ZEMIProduct>()) {
    ZEMDocument* document = references.Of(FeatureOf(product));
    if (document && document != pprContainer.GetDocument() && listed.Insert(document)) {
      ioDocuments.Append(document);
    }
  }
}

}  // namespace

/// It provides menus only when an application binds ZEMICtxMenuProvider to it.
class ZEMPcsCtxProvider : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMPcsCtxProvider);
};

ZEM_IMPLEMENT(ZEMPcsCtxProvider, Component, ZEMBaseUnknown);

ZEM_IMPLEMENT(ZEMQPFContExt, Extension, ZEMBaseUnknown, ZEMQPFStrings::ZEMQPFCont);
ZEM_TIE(ZEMIQPFContainer, ZEMQPFContExt);
ZEM_TIE(ZEMIQPFProcessContainer, ZEMQPFContExt);
ZEM_TIE(ZEMIQPFImportContainer, ZEMQPFContExt);
ZEM_TIE(ZEMIQPFProcContCCP, ZEMQPFContExt);
ZEM_TIE(ZEMIQPFMBOMFactory, ZEMQPFContExt);
ZEM_TIE(ZEMInit, ZEMQPFContExt);

ZEMQPFContExt::ZEMQPFContExt() { SpecBindNativeFormat(ZEMQPFStrings::ZEMQPFCont); }

ZEMIContainer& ZEMQPFContExt::Container() const { return ExtendedContainer(this); }

ZEMBaseUnknown* ZEMQPFContExt::GetRootContainer(const char* interfaceName) {
  return QueryByName(this, interfaceName);
}

// Closing drops the handles to the two list products. Other states change nothing.
HRESULT ZEMQPFContExt::ChangeComponentState(ComponentState state) {
  if (state == ComponentState::Closing) _itemList = _resourceList = {};
  return S_OK;
}

int ZEMQPFContExt::GetModelLevel() const {
  // This is set only while InitProcesses runs. At other times the level is read from the version
  // string of the container.
  if (_levelOfFile) return *_levelOfFile;
  return ZEMQPFContainerServices::GetVersionLevel(
      ZEMQPFContainerServices::GetVersionString(Container()));
}

// The steps build on each other: the processes are loaded first, then the product tree is made if
// there is none, and only then can its list products be found and its documents registered. The
// PPR container may thus be created for a loaded document as well as for a new one.
void ZEMQPFContExt::Init(bool isNew) {
  // Initialising the libraries of its processes leads back here when they name this document.
  if (!Document() || _isInitialising) return;
  const ScopedValue initialising(_isInitialising, true);
  ZEMQPFResourcesServices::ReleaseResourceContainerCache();
  SpecBindNativeFormat(ZEMQPFStrings::ZEMQPFPPRCont);
  Container().OpenCatalog(kProcessCatalog);

  // The level has to be read before InitProcesses, where a migration may rewrite the stamp. The
  // test for an early level below needs the level of the file.
  const int level = GetModelLevel();
  InitProcesses();
  if (Processes().empty()) {
    if (isNew) CreateContent();
  } else if (const ZEMIContainer_var products = GetProductContainer();
             IsEarlyLevel(level) && IsKindOf(products, kProductContainer)) {
    RemoveObject(products);
    CreateProductContainer();
  }

  // GetPPRContainer must give a container from here on, since its result is dereferenced below
  // without a test.
  if (!GetPPRContainer()) CreatePPRContainer();
  FindListProducts();
  RegisterDocumentsForUndo(*GetPPRContainer());
  InstallMenuProvider();
}

void ZEMQPFContExt::InitProcesses() {
  // GetModelLevel runs here while _levelOfFile is still empty, so it reads the stamp. From then
  // until the end of this method it returns that same value, whatever the processes write.
  const ScopedValue loading(_levelOfFile, GetModelLevel());
  // References are resolved in all processes before the first member is initialised, so an
  // initialiser can follow links into another process.
  for (const ZEMIContainer_var process : Processes()) ResolveReferences(*process);
  InitAsLoaded(Container().ListMembers<ZEMInit>());
}

void ZEMQPFContExt::CreateContent() {
  ZEMISpecObject_var context;
  ZEMPrivateProcessUtilities::InstanciatePmd(context, &Container(), ZEMQPFUnicodes::ProductContext,
                                             ZEMQPFUnicodes::ProductContext);
  CreateProcess({});
  CreateProductContainer();
  if (!Document()->FindContainer(ZEMQPFStrings::ZEMQPFResourceCont)) CreateResourceContainer();
}

// Only containers nested in the root container are searched. The PPR container can also create
// products, but it lies beside the root container in the compound one and so is not mistaken for
// this one.
ZEMIContainer_var ZEMQPFContExt::GetProductContainer() const {
  const auto factories = Answering<ZEMIAsmPiecesFactory>(Container().Containers());
  return factories.empty() ? nullptr : factories.front();
}

void ZEMQPFContExt::CreateProductContainer() {
  const ZEMIContainer_var products =
      Container().CreateContainer(kProductContainer, ZEMQPFStrings::ZEMProdCont);
  PrdInitContainerForPrdStructure(products);
  products->OpenCatalog(kPPRProductCatalog);
  ZEMOmbPerformAfterContainerCreation(*products);
}

void ZEMQPFContExt::CreateResourceContainer() {
  const ZEMIContainer_var resources =
      Document()->GetCompoundContainer()->CreateContainer(ZEMQPFStrings::ZEMQPFResourceCont);
  resources->SetUserId(ZEMQPFStrings::ResourcesCont);
  // With true, ZEMEResourceCont creates the resource context in the new container. With false it
  // would only resolve the links of existing members.
  ZEMInit_var(resources)->Init(true);
  ZEMOmbPerformAfterContainerCreation(*resources);
}

ZEMIContainer_var ZEMQPFContExt::GetPPRContainer() const {
  if (!Document()) return nullptr;
  // Synchronisation is off just for the lookup. On return it is on, whatever it was before the
  // call.
  ZEMPrdPrivateServices::SetSynchro(false);
  const ZEMIContainer_var container = Document()->FindContainer(ZEMQPFStrings::ZEMQPFPPRCont);
  ZEMPrdPrivateServices::SetSynchro(true);
  ZEMPrdServices::DeclareComponentActivationCBs(container);
  return container;
}

// The document must be open, which Init has checked. The tree gets its root and two list products
// first and is filled from the contexts afterwards, so a loaded document without this container
// gets a tree that matches its contexts.
void ZEMQPFContExt::CreatePPRContainer() {
  const ZEMIContainer_var container = Document()->GetCompoundContainer()->CreateContainer(
      ZEMQPFStrings::ZEMQPFPPRCont, ZEMQPFStrings::ZEMProdCont);
  PrdInitContainerForPrdStructure(container);
  ZEMOmbPerformAfterContainerCreation(*container);

  const ZEMIProduct_var top = ZEMIAsmPiecesFactory_var(container)->CreateRootProduct(kPPRProduct);
  // FindListProducts and ZEMEQPFPathAccess recognise the two lists by these part numbers.
  const ZEMIProduct_var items = top->AddNewProduct(kItemNames.partNumber);
  const ZEMIProduct_var resources = top->AddNewProduct(kResourceNames.partNumber);
  ZEMPrdPrivateServices::Compute(container);
  items->AddProducts(ListContextEntries(&Container(), ContextKind::Products));
  resources->AddProducts(ListContextEntries(&Container(), ContextKind::Resources));
}

void ZEMQPFContExt::RegisterDocumentsForUndo(const ZEMIContainer& pprContainer) const {
  ObjectList documents;
  for (const ContextKind kind : {ContextKind::Resources, ContextKind::Products}) {
    for (const ZEMBaseUnknown_var& entry : ListContextEntries(&Container(), kind)) {
      const ZEMIProduct_var product = entry;
      // A product counts with the document of its reference product, and anything else with the
      // document it lies in.
      documents.Append(product ? ReferenceDocumentOf(product) : ZEMSpecGetObjectDocument(entry));
    }
  }
  // Unless the switch is on, documents reached only through products deeper in the tree are added
  // to those of the context entries.
  if (!IsSwitchOn("KRZ_PMD_ROLLBACK_059119")) CollectPPRDocuments(pprContainer, documents);
  for (const auto& document : Reversed(Answering<ZEMDocument>(documents))) {
    Document()->AddDocForUndo(*document);
  }
}

// The provider is made at each full run of Init and kept in the member, but it joins the
// document's providers only if it answers the menu interface.
void ZEMQPFContExt::InstallMenuProvider() {
  _menuProvider = Make<ZEMPcsCtxProvider>();
  if (Answers<ZEMICtxMenuProvider>(_menuProvider)) Document()->Providers().Append(_menuProvider);
}

}  // namespace zenthra
