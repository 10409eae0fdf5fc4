/*
 * Runs the export manager on the fixture's process document and checks the product documents, the
 * order of calls and the result codes that come back. A typical test prepares products, roots or
 * part numbers, calls Run for one context and reads the outcome through DocumentOf, RootOf and
 * TreeOf. The small applications defined here are called by the export through the component types
 * they are bound to, not by the tests directly. They share namespace-level and static variables
 * with the test bodies: a test fills these before Run, the applications write their calls and
 * answers there, and the fixture's destructor empties them for the next test.
 */
#include <functional>

#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/exchange/ZEMIReporter.h"
#include "platform/process_interfaces/ZEMIPcsExportContainer.h"
#include "platform/process_interfaces/ZEMIPcsExportContext.h"
#include "platform/process_interfaces/ZEMIPcsExportErrorMgr.h"
#include "platform/process_interfaces/ZEMIPcsExportExtension.h"
#include "platform/process_interfaces/ZEMIPcsExportMgr.h"
#include "platform/process_interfaces/ZEMIPcsExportReference.h"
#include "platform/process_interfaces/ZEMIPcsExportSession.h"
#include "platform/process_interfaces/ZEMIPcsExportStructure.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/ZEMError.h"
#include "platform/runtime/ZEMObject.h"
#include "tests/export/ExportFixture.h"

namespace zenthra::test {

using testing::ElementsAre;
using enum ZEMPcsContext;

/// What the applications below were asked to do, each entry with the number of its context.
std::vector<std::string> calls;
/// The entry at which they throw.
std::string failingCall;

void Record(const std::string& what, ZEMPcsContext context) {
  // The entry is stored before the throw, so a refused call still shows up in the list. An empty
  // failingCall matches nothing, because an entry has at least a space and a number, as in "import
  // 2".
  calls.push_back(what + " " + std::to_string(static_cast<int>(context)));
  if (calls.back() == failingCall) ZEMError::Throw(MakeError<ZEMInputError>("Refused", "Tests"));
}

std::string NameOf(ObjectRef product) { return As<ZEMIProduct>(product)->GetInstanceName().str(); }

class RecordingStructure : public ZEMIPcsExportStructure {
  ZEM_COMPONENT(RecordingStructure);

 public:
  HRESULT IsApplicable(ZEMPcsContext context, ZEMBaseUnknown*, bool& oApplicable) override {
    // Refusing PPR is why a PPR run records pairs with the numbers 2 and 3 but none with 1.
    oApplicable = context != PPR;
    return S_OK;
  }
  HRESULT Duplicate(ZEMPcsContext context, ZEMBaseUnknown* target) override {
    // The extension answers for the product it sits on, so `this` gives the name of the source:
    // "S.1>Own.1 4" means S.1 was transferred to Own.1 in the MBOM context.
    Record(NameOf(this) + ">" + NameOf(target), context);
    return S_OK;
  }
};

ZEM_IMPLEMENT(RecordingStructure, DirectCodeExtension, ZEMIPcsExportStructure, "ASMPRODUCT");
ZEM_BOA(ZEMIPcsExportStructure, RecordingStructure);

class RecordingExtension : public ZEMIPcsExportExtension {
  ZEM_COMPONENT(RecordingExtension);

 public:
  HRESULT IsApplicable(ZEMPcsContext, ZEMBaseUnknown*, bool& oApplicable) override {
    oApplicable = true;
    return S_OK;
  }
  HRESULT Duplicate(ZEMPcsContext context, ZEMBaseUnknown* target) override {
    // Here `this` is an extension and not a product, so a fixed word stands in for the source and
    // only the target is named.
    Record("extension>" + NameOf(target), context);
    return S_OK;
  }
};

// Only products that carry this extension cause a call. The fixture's constructor adds it to b
// alone.
ZEM_IMPLEMENT(RecordingExtension, DirectCodeExtension, ZEMIPcsExportExtension, "ZEMPCSTIMECSTEXT");
ZEM_BOA(ZEMIPcsExportExtension, RecordingExtension);

class RecordingContainer : public ZEMIPcsExportContainer {
  ZEM_COMPONENT(RecordingContainer);

 public:
  HRESULT IsApplicable(ZEMPcsContext, bool& oApplicable) override {
    oApplicable = true;
    return S_OK;
  }
  HRESULT ImportData(ZEMPcsContext context, ZEMDocument*) override {
    Record("import", context);
    return S_OK;
  }
};

// The fixture creates a "Recording" container in the process document, so this application takes
// part in every test's export unless the run leaves applicative data out.
ZEM_IMPLEMENT(RecordingContainer, DirectCodeExtension, ZEMIPcsExportContainer, "Recording");
ZEM_BOA(ZEMIPcsExportContainer, RecordingContainer);

/// An application that would change the part numbers while an export runs.
class MeddlingContainer : public ZEMIPcsExportContainer {
  ZEM_COMPONENT(MeddlingContainer);

 public:
  static inline std::vector<HRESULT> answers;

  HRESULT IsApplicable(ZEMPcsContext, bool& oApplicable) override {
    oApplicable = true;
    return S_OK;
  }
  HRESULT ImportData(ZEMPcsContext context, ZEMDocument*) override {
    ZEMIPcsExportMgr_var manager;
    // The manager is looked up in the session, so a test must hand it over with SetExportMgr
    // before the run.
    ZEMIPcsExportSession_var(ZEMSession::GetPtrSession())->GetExportMgr(Out(manager));
    // The answer is kept for the test to check after Run, since the call happens in the middle of
    // the export.
    answers.push_back(manager->SetPartNumber(context, "Changed"));
    return S_OK;
  }
};

ZEM_IMPLEMENT(MeddlingContainer, DirectCodeExtension, ZEMIPcsExportContainer, "Meddling");
ZEM_BOA(ZEMIPcsExportContainer, MeddlingContainer);

ObjectList mbomNodes;

class MBOMContext : public ZEMIPcsExportContext {
  ZEM_COMPONENT(MBOMContext);

 public:
  HRESULT GetDataToExport(ZEMPcsContext context, ObjectList*& ioObjects, ZEMBaseUnknown*) override {
    // Recording comes first, so when "list 4" is the failing call, the throw leaves the list
    // without the nodes.
    Record("list", context);
    ListAt(&ioObjects).AppendAll(mbomNodes);
    return S_OK;
  }
};

// The binding takes effect only once the document has a container of this type, which ExportAsMBOM
// creates.
ZEM_IMPLEMENT(MBOMContext, DirectCodeExtension, ZEMIPcsExportContext, "HOVMBomNodesCont");
ZEM_BOA(ZEMIPcsExportContext, MBOMContext);

/// A kind of product whose reference the test decides on.
class ScriptedReference : public ZEMIPcsExportReference {
  ZEM_COMPONENT(ScriptedReference);

 public:
  // Must be set before a scripted product is exported, as calling an empty std::function throws.
  // The pointer it receives may be null, so a callback that names a document has to test it first.
  static inline std::function<ZEMIProduct_var(ZEMDocument** oDocument)> existing;
  /// Whether the reference is to be used as it is.
  static inline bool isFilled = false;

  HRESULT IsApplicable(ZEMPcsContext, bool& oApplicable) override {
    oApplicable = true;
    return S_OK;
  }
  HRESULT GetReference(ZEMPcsContext, ZEMDocument*, ZEMBaseUnknown** oReference, bool,
                       ZEMDocument** oDocument) override {
    const HRESULT result = QueryInto(existing(oDocument), oReference);
    // S_FALSE is itself a success code and tells the export to leave the reference's content
    // alone. A failed query is passed on unchanged, even when isFilled is set.
    return SUCCEEDED(result) && isFilled ? S_FALSE : result;
  }
};

ZEM_IMPLEMENT(ScriptedReference, DirectCodeExtension, ZEMIPcsExportReference, "Scripted");
ZEM_BOA(ZEMIPcsExportReference, ScriptedReference);

/// "Root(A.1(B.1 C.1))"
std::string TreeOf(const ZEMIProduct_var& product) {
  // The bracket is opened by the first child and closed only if there was one, so a leaf such as
  // "B.1" stays bare.
  std::string children;
  for (const auto& child : product->ListChildren()) {
    children += (children.empty() ? "(" : " ") + TreeOf(child);
  }
  return NameOf(product) + children + (children.empty() ? "" : ")");
}

class ProductDocuments : public ExportFixture {
 protected:
  // The manager and the applicative container are declared at the end of the class but are
  // initialised before this body runs, so both can be used here.
  ProductDocuments() {
    manager->SetProcessDocument(document.get());
    manager->SetPartNumber(PPR, "P");
    manager->SetPartNumber(Products, "PRD");
    manager->SetPartNumber(Resources, "RSC");
    manager->SetPartNumber(MBOM, "M");
    FeatureOf(b).AddExtension(*FindBuiltInStartUp("ZEMPCSTimeConstraint.feat", "ZEMPCSTIMECSTEXT"),
                              applicative);
  }

  /// What the applications above keep outlives the test.
  ~ProductDocuments() override {
    // This runs before the base destructor closes the documents, so the products held in these
    // variables are let go first. The callback must go too, because it captures locals of the
    // finished test body by reference.
    calls.clear();
    failingCall.clear();
    mbomNodes.RemoveAll();
    ScriptedReference::existing = nullptr;
    ScriptedReference::isFilled = false;
    MeddlingContainer::answers.clear();
  }

  HRESULT Run(ZEMPcsContext context, bool separateDocuments = false) {
    bool reserved = false;
    // The result is ignored on purpose of the helper's callers: a context that cannot be exported
    // shows up as the failure of Run. Once a run has taken place the manager denies another
    // context, so tests that run twice repeat the same one.
    manager->SetExportContext(context);
    return manager->Run(reserved, nullptr, separateDocuments);
  }

  ZEMDocument* DocumentOf(ZEMPcsContext context) {
    ZEMDocument* made = nullptr;
    const HRESULT result = manager->GetProductDocument(context, made);
    // Checks on each use that the code and the pointer agree: S_OK comes with a document, E_FAIL
    // with null.
    EXPECT_EQ(result, made ? S_OK : E_FAIL);
    return made;
  }

  ZEMIProduct_var RootOf(ZEMPcsContext context) {
    return PrdGiveDocRootProduct(DocumentOf(context));
  }

  ZEMIProduct_var AddScripted(const ZEMIProduct_var& father) {
    // A subtype of ASMPRODUCT gets ScriptedReference through its own name and still inherits
    // RecordingStructure, which is why pairs with S.1 are recorded as well.
    const auto type = FindBuiltInStartUp(kProductCatalog, "ASMPRODUCT")
                          ->Instanciate("Scripted", applicative, Instantiation::SubType);
    return father->AddProduct(type->Instanciate("S", ContainerOf(father)));
  }

  void ExportAsMBOM(ObjectList nodes) {
    // Must happen before Run, since without this container the process document has no list to
    // give for MBOM.
    document->GetCompoundContainer()->CreateContainer("HOVMBomNodesCont");
    mbomNodes = std::move(nodes);
  }

  const ZEMIPcsExportMgr_var manager = ZEMInstantiateComponent("ZEMPcsExportMgr");
  const ZEMIContainer_var applicative =
      document->GetCompoundContainer()->CreateContainer("Recording");
};

TEST_F(ProductDocuments, ThePPRContextMakesThreeDocumentsThatCanBeSavedAndOpened) {
  // The new name must reach the copy: the tree and the recorded calls show "Left" where "B.1"
  // would stand.
  b->SetInstanceName("Left");
  ASSERT_EQ(Run(PPR), S_OK);
  const std::string tree = "P(PRD.1(A.1(Left C.1)) RSC.1(R.1))";
  EXPECT_EQ(TreeOf(RootOf(PPR)), tree);
  EXPECT_EQ(DocumentOf(MBOM), nullptr);
  // Within a context the product pairs come first, parents before children, then the extensions,
  // then the import. Products (2) and Resources (3) are finished before PPR (1), where the
  // extension on Left is offered a second time.
  EXPECT_THAT(calls,
              ElementsAre("A.1>A.1 2", "Left>Left 2", "C.1>C.1 2", "extension>Left 2", "import 2",
                          "R.1>R.1 3", "import 3", "extension>Left 1", "import 1"));

  // P.ZEMProduct is saved last, after the two documents whose roots it holds as PRD.1 and RSC.1.
  for (const ZEMPcsContext context : {Products, Resources, PPR}) {
    const std::string path = directory.Path(NameOf(RootOf(context)) + ".ZEMProduct");
    ASSERT_EQ(ZEMDocumentServices::SaveAs(*DocumentOf(context), path), S_OK);
  }
  // Walks a copy, because removing documents can change the session's own list during the loop.
  // With all of them gone, the tree checked below has to come from the saved files.
  for (const auto& open : std::vector(ZEMSession::GetPtrSession()->Documents())) {
    ZEMDocumentServices::Remove(*open);
  }
  EXPECT_EQ(DocumentOf(PPR), nullptr);
  ZEMDocument_var opened;
  ASSERT_EQ(ZEMDocumentServices::OpenDocument(directory.Path("P.ZEMProduct"), opened), S_OK);
  EXPECT_EQ(TreeOf(PrdGiveDocRootProduct(opened.get())), tree);
}

TEST_F(ProductDocuments, ASharedReferenceIsCopiedOnceAndOneWithItsOwnDocumentIsLinked) {
  // Adding an instance again places its reference a second time, here as A.2.
  items->AddProduct(a);
  const ZEMIProduct_var motor = NewProduct("Motor", {"Rotor"});
  a->AddProduct(motor);
  ASSERT_EQ(Run(Products), S_OK);
  EXPECT_EQ(TreeOf(RootOf(Products)),
            "PRD(A.1(B.1 C.1 Motor.1(Rotor.1)) A.2(B.1 C.1 Motor.1(Rotor.1)))");

  // Both instances must share one copied reference that lives in the new document, while Motor,
  // which has a document of its own, stays the original. The vector counts from 0 but ObjectList
  // from 1, so [3] is Motor.1 after B.1 and C.1.
  const auto copies = Answering<ZEMIProduct>(RootOf(Products)->ListChildren());
  EXPECT_EQ(copies[0]->GetReferenceProduct(), copies[1]->GetReferenceProduct());
  EXPECT_EQ(ZEMSpecGetObjectDocument(copies[0]->GetReferenceProduct()), DocumentOf(Products));
  EXPECT_EQ(ZEMIProduct_var(copies[0]->ListChildren()[3])->GetReferenceProduct(), motor);
  EXPECT_EQ(DocumentOf(PPR), nullptr);
}

TEST_F(ProductDocuments, SpecificRootsAreExportedWithoutExtensionsOrApplicativeData) {
  items->AddNewProduct("Other");
  manager->SetExportMode(1);
  // Of the three roots only a lies below the products node. The node itself and the resource r are
  // passed over, and "Other" is absent because it is not listed.
  manager->SetSpecificRoot({a, items, r});
  ASSERT_EQ(Run(Products), S_OK);
  EXPECT_EQ(TreeOf(RootOf(Products)), "PRD(A.1(B.1 C.1))");
  EXPECT_THAT(calls, ElementsAre("A.1>A.1 2", "B.1>B.1 2", "C.1>C.1 2"));
}

TEST_F(ProductDocuments, AnInstanceIsFoundByTheMapOrElseByItsReference) {
  const ZEMIProduct_var motor = NewProduct("Motor");
  items->AddProduct(motor);
  ASSERT_EQ(Run(PPR), S_OK);
  const auto find = [&](const ZEMIProduct_var& instance, ZEMPcsContext context) {
    ZEMBaseUnknown_var found;
    const HRESULT result =
        manager->FindCorrectInstance(instance.get(), RootOf(context).get(), Out(found));
    return std::pair(result, found);
  };
  // Mapped twice, and the later of the two holds.
  EXPECT_EQ(find(c, Products), std::pair(S_OK, RootOf(PPR)->ListAllChildren()[4]));
  // Added after the run, so the map does not know it. The search falls back on the shared
  // reference and finds the exported first instance, child 2 after A.1, which S_FALSE marks as a
  // weaker match.
  const ZEMIProduct_var addedLater = items->AddProduct(motor);
  EXPECT_EQ(find(addedLater, Products), std::pair(S_FALSE, RootOf(Products)->ListChildren()[2]));
  // Also found by reference, but with S_OK: the instance asked for and the twin are each the first
  // of Motor under their father, whereas addedLater was the second.
  const ZEMBaseUnknown_var twin = RootOf(Resources)->AddProduct(motor);
  EXPECT_EQ(find(resources->AddProduct(motor), Resources), std::pair(S_OK, twin));
  // The reference of "New" occurs nowhere in the export, so neither way finds anything.
  EXPECT_EQ(find(items->AddNewProduct("New"), Products).first, E_FAIL);

  const std::pair<ZEMIProduct_var, ZEMPcsContext> places[] = {
      {c, Products}, {items, Products}, {r, Resources}, {ppr, NotSet}, {twin, NotSet}};
  for (const auto& [product, expected] : places) {
    // Starting from MBOM shows that a failing call still writes the output, resetting it to
    // NotSet. That happens for ppr, which lies above both branches, and for twin, which belongs to
    // the export.
    ZEMPcsContext context = MBOM;
    EXPECT_EQ(manager->GetContext(product.get(), context), expected == NotSet ? E_FAIL : S_OK);
    EXPECT_EQ(context, expected);
  }
}

TEST_F(ProductDocuments, PiecesOfOneAssemblyGiveOneInstanceOfTheWhole) {
  const ZEMIProduct_var whole = NewProduct("Whole", {"Piece"});
  const ZEMIProduct_var piece = ZEMIProduct_var(whole->ListChildren()[1])->GetReferenceProduct();
  // AddScripted already placed S once, so this adds a second instance. The children are then the
  // piece at 1 and the two scripted products at 2 and 3, the nodes exported below.
  whole->AddProduct(AddScripted(whole));
  const ObjectList children = items->AddProduct(whole)->ListChildren();
  // Both nodes name the piece, a component of Whole, as their reference. The export must place
  // Whole itself, once rather than once per node.
  ScriptedReference::existing = [&](ZEMDocument**) { return piece; };
  ExportAsMBOM({children[2], children[3]});
  // Taken just before the run, to show that the linked assembly gains no children from it.
  const int size = whole->GetChildrenCount();
  ASSERT_EQ(Run(MBOM), S_OK);
  EXPECT_THAT(InstanceNames(RootOf(MBOM)->ListChildren()), ElementsAre("Whole.1"));
  EXPECT_EQ(whole->GetChildrenCount(), size);
}

TEST_F(ProductDocuments, AProductIsLoadedInFullAndMayNameADocumentForItsComponents) {
  const ZEMIProduct_var scripted = AddScripted(items);
  const ZEMIProduct_var part = scripted->AddNewProduct("Part");
  // The export has to bring this component back to full mode before copying it, which the last
  // check confirms.
  ZEMPrdWorkModeServices::ChangeWorkMode(part, "VisuMode");
  const ZEMIProduct_var own = NewProduct("Own");
  ScriptedReference::existing = [&](ZEMDocument** oDocument) {
    if (oDocument) *oDocument = ZEMSpecGetObjectDocument(own);
    return own;
  };
  ExportAsMBOM({scripted});
  // Separate documents are asked for, yet the copy of Part must go to the document the callback
  // named, the one that holds Own.
  ASSERT_EQ(Run(MBOM, true), S_OK);
  EXPECT_EQ(TreeOf(RootOf(MBOM)), "M(Own.1(Part.1))");
  EXPECT_EQ(
      ZEMSpecGetObjectDocument(ZEMIProduct_var(own->ListChildren()[1])->GetReferenceProduct()),
      ZEMSpecGetObjectDocument(own));
  EXPECT_EQ(ZEMPrdWorkModeServices::CurrentWorkMode(part), "ProdMode");
}

TEST_F(ProductDocuments, AFilledReferenceIsUsedAsItIsAndUnevenChildrenAreNotPaired) {
  const ZEMIProduct_var scripted = AddScripted(items);
  // Three components face the two of Own. As the counts differ, no child pairs are formed, and
  // only S.1>Own.1 is recorded.
  for (const char* part : {"X", "Y", "Z"}) scripted->AddNewProduct(part);
  const ZEMIProduct_var own = NewProduct("Own", {"U", "V"});
  ScriptedReference::existing = [&](ZEMDocument**) { return own; };
  // With the reference reported as filled, U and V stay as they are and X, Y and Z are not copied.
  ScriptedReference::isFilled = true;
  ExportAsMBOM({scripted});
  ASSERT_EQ(Run(MBOM), S_OK);
  EXPECT_EQ(TreeOf(RootOf(MBOM)), "M(Own.1(U.1 V.1))");
  EXPECT_THAT(calls, ElementsAre("list 4", "S.1>Own.1 4", "import 4"));
}

TEST_F(ProductDocuments, AnErrorOfAnApplicationCostsOnlyTheRestOfItsPair) {
  items->AddNewProduct("D");
  failingCall = "B.1>B.1 2";
  std::vector<std::string> abends;
  // The observer is global and captures a local, so it must be removed before the test returns.
  // Run is checked with EXPECT and not ASSERT so that a failure still reaches the removal.
  SetDiagnosticObserver([&](std::string_view channel, std::string_view text) {
    if (channel == kAbendChannel) abends.emplace_back(text);
  });
  EXPECT_EQ(Run(Products), S_OK);
  SetDiagnosticObserver({});
  // The throw at B.1 ends the work on A's children, so C.1 is missing. D.1, the extension on B and
  // the import still get their turn.
  EXPECT_THAT(calls,
              ElementsAre("A.1>A.1 2", "B.1>B.1 2", "D.1>D.1 2", "extension>B.1 2", "import 2"));
  EXPECT_THAT(abends, ElementsAre("Exception thrown when transferring the product data"));
  EXPECT_TRUE(SessionReporter().GetInfoList().empty());
}

TEST_F(ProductDocuments, AnErrorOutsideEveryPairFailsTheRunAndEndsIt) {
  ExportAsMBOM({a});
  // The list is requested before any pair exists, so nothing confines the error and the whole run
  // fails.
  failingCall = "list 4";
  EXPECT_EQ(Run(MBOM), E_FAIL);
  // A part number is denied while an export runs, so S_OK here proves that the failed run was
  // closed properly. The second run then uses the new number.
  EXPECT_EQ(manager->SetPartNumber(MBOM, "Again"), S_OK);
  failingCall.clear();
  EXPECT_EQ(Run(MBOM), S_OK);
  EXPECT_EQ(TreeOf(RootOf(MBOM)), "Again(A.1(B.1 C.1))");
}

TEST_F(ProductDocuments, TheSetUpRefusesWhatCannotBeExported) {
  EXPECT_EQ(manager->SetProcessDocument(ZEMSpecGetObjectDocument(NewProduct("X"))), E_INVALIDARG);
  // The constructor has already set the document, and a second call is denied even for the same
  // one.
  EXPECT_EQ(manager->SetProcessDocument(document.get()), E_ACCESSDENIED);
  // One above MBOM, which is 4.
  EXPECT_EQ(manager->SetPartNumber(ZEMPcsContext{5}, "X"), E_INVALIDARG);
  EXPECT_EQ(manager->SetExportContext(NotSet), E_INVALIDARG);
  EXPECT_EQ(Run(ZEMPcsContext{7}), E_FAIL);
  EXPECT_EQ(manager->SetExportContext(PPR), E_ACCESSDENIED);
}

TEST_F(ProductDocuments, TheRootContainerGivesTheListsOrARootBelowTheRightOne) {
  const ZEMIPcsExportContext_var context = document->GetRootContainer();
  const auto list = [&](ZEMPcsContext which, const ZEMIProduct_var& root) {
    std::unique_ptr<ObjectList> objects;
    const HRESULT result = context->GetDataToExport(which, Out(objects), root.get());
    // A missing list and an empty one look the same here, so a refused request may leave the
    // pointer null.
    return std::pair(result, objects ? InstanceNames(*objects) : std::vector<std::string>());
  };
  using Listed = std::pair<HRESULT, std::vector<std::string>>;
  // Without a root, PPR gives the top level of both branches, products before resources; B.1 and
  // C.1 are not listed on their own.
  EXPECT_EQ(list(PPR, nullptr), Listed(S_OK, {"A.1", "R.1"}));
  EXPECT_EQ(list(Resources, nullptr), Listed(S_OK, {"R.1"}));
  EXPECT_EQ(list(Products, b), Listed(S_OK, {"B.1"}));
  // Refused are a root from the other branch, a root for PPR, the products node itself, and MBOM,
  // for which this container has no list.
  const std::pair<ZEMPcsContext, ZEMIProduct_var> refused[] = {
      {Resources, b}, {PPR, b}, {Products, items}, {Products, r}, {MBOM, nullptr}};
  for (const auto& [which, root] : refused) EXPECT_EQ(list(which, root), Listed(E_INVALIDARG, {}));
}

TEST_F(ProductDocuments, APartNumberCannotChangeWhileTheExportRuns) {
  document->GetCompoundContainer()->CreateContainer("Meddling");
  ZEMIPcsExportSession_var(ZEMSession::GetPtrSession())->SetExportMgr(manager.get());
  ASSERT_EQ(Run(Products), S_OK);
  // A single answer, since a Products run imports applicative data for one context only.
  EXPECT_THAT(MeddlingContainer::answers, ElementsAre(E_ACCESSDENIED));
  EXPECT_EQ(RootOf(Products)->GetPartNumber(), "PRD");
  EXPECT_EQ(manager->SetPartNumber(Products, "Changed"), S_OK);
}

TEST_F(ProductDocuments, TheSessionKeepsTheManagerAndTheErrorsUntilASecondRun) {
  const ZEMIPcsExportSession_var session = ZEMSession::GetPtrSession();
  ZEMIPcsExportMgr_var held;
  EXPECT_EQ(session->SetExportMgr(manager.get()), S_OK);
  session->GetExportMgr(Out(held));
  EXPECT_EQ(held, manager);
  // A product is not an export manager, so the session drops the one it held, and the next request
  // fails.
  EXPECT_EQ(session->SetExportMgr(a.get()), S_FALSE);
  EXPECT_EQ(session->GetExportMgr(Out(held)), E_FAIL);

  ZEMIPcsExportErrorMgr_var errors;
  // Before the first run there is no error manager to hand out.
  EXPECT_EQ(manager->GetExportErrorMgr(Out(errors)), E_POINTER);
  EXPECT_EQ(ZEMIPcsExportErrorMgr_var(session)->ReportError(nullptr, "Lost"), E_INVALIDARG);
  // Reported before the run, so the first run must keep what is already there. The second starts
  // with a clean slate.
  ZEMIPcsExportErrorMgr_var(session)->ReportError(a.get(), "Too heavy");
  Run(Products);
  manager->GetExportErrorMgr(Out(errors));
  std::unique_ptr<ObjectList> list;
  errors->GetErrorList(Out(list));
  ASSERT_TRUE(list);
  EXPECT_EQ(ZEMIReporterInfo_var(list->FirstOrEmpty())->GetMessage(), "Too heavy");
  Run(Products);
  // The list still holds the earlier result, so finding it null shows that the call replaced it.
  errors->GetErrorList(Out(list));
  EXPECT_FALSE(list);
}

}  // namespace zenthra::test
