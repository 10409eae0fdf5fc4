/*
 * Checks how activity types are defined in library documents, found from a process and turned into
 * activities, and how pasting asks activities for consent. Most tests write libraries into a
 * temporary directory, name them in the session's settings and then make a process document, which
 * looks for types there. The settings are shared by the whole session, so the list must be set
 * before the document is made and is emptied after each test. Whether a library is still open
 * matters too: tests that mean to read the file close it first.
 */
#include <filesystem>

#include "documents/ZEMQPFContextsServices.h"
#include "foundation/ZEMPrivateProcessUtilities.h"
#include "foundation/ZEMProcessUtilities.h"
#include "foundation/ZEMQPFErrors.h"
#include "foundation/interfaces/ZEMIQPFProcessCreation.h"
#include "platform/catalogs/ZEMICatalogDescription.h"
#include "platform/documents/DocumentFile.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"
#include "platform/process_interfaces/ZEMIQPFActivityTypeFactory.h"
#include "platform/process_interfaces/ZEMIQPFConfig.h"
#include "platform/process_interfaces/ZEMIQPFControlIO.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFPastable.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Fatal.h"
#include "tests/documents/Documents.h"

namespace zenthra {

/// An activity of type "Secret" answers with its cycle time.
class SecretPastable : public ZEMIQPFPastable {
  ZEM_COMPONENT(SecretPastable);

 public:
  int IsPastable(const ZEMIQPFAbstractActivity_var& activity) override {
    // NewSecret stores a whole number as a double, so answers such as -1, 0 and 2 come back from
    // the cast unchanged.
    return static_cast<int>(FeatureOf(activity).GetDouble(Keys::GetKeyActivitynewSpecifiedCT));
  }
};

// The extension is tied to the type name "Secret", which has to match the type that the Pasting
// fixture defines in its library.
ZEM_IMPLEMENT(SecretPastable, DirectCodeExtension, ZEMIQPFPastable, "Secret");
ZEM_BOA(ZEMIQPFPastable, SecretPastable);

namespace test {
namespace {

using Utilities = ZEMPrivateProcessUtilities;

std::vector<std::string> TypeNames(const ZEMIQPFContainer_var& container, int scope) {
  std::vector<std::string> names;
  for (const ZEMIQPFActivityType_var type : Take(container->GetActivityTypes(scope))) {
    names.push_back(type->GetType().str());
  }
  return names;
}

// The address of the base is passed even when no base is given, so the factory receives an empty
// name and not a null pointer. The result is null when the type is refused.
ZEMIQPFActivityType_var Define(const ZEMIQPFActivityTypeFactory_var& library,
                               const ZEMUnicodeString& name, const ZEMUnicodeString& base = {}) {
  return library->CreateActivityType(name, &base);
}

/// The key and the parameters of the input error that an action throws.
std::string InputErrorOf(const std::function<void()>& action) {
  // Joins the message key and its parameters with spaces, as in "InputERR_1002 2 CreateActivity".
  // An action that throws nothing gives an empty text, and an exception of another kind passes
  // through to the test.
  try {
    action();
  } catch (const ErrorPtr<ZEMQPFInputError>& error) {
    std::string text = error->GetMsgId();
    for (const auto& parameter : error->GetNLSRequestParams()) text += " " + parameter.str();
    return text;
  }
  return {};
}

class Libraries : public ProcessDocument {
 protected:
  // The list lives in the session and not in the document, so without this the next test would
  // make its process with the libraries of this one.
  void TearDown() override {
    Config()->SetListOfLibraries({});
    ProcessDocument::TearDown();
  }

  // The library is saved but stays open. Types defined in it afterwards are missing from the file
  // until the test saves it again.
  ZEMIContainer_var NewLibrary(const char* file, const TextList& types = {}) const {
    const ZEMIContainer_var library = NewDocument("act")->GetRootContainer();
    for (const ZEMUnicodeString& type : types) Define(library, type);
    Save(library, file);
    return library;
  }

  /// Replaces the document by a new one, made with these libraries in the settings.
  void StartWith(const TextList& files) {
    // The settings are filled before the document is made. The former document is replaced in the
    // member but not removed from the session.
    TextList paths;
    for (const ZEMUnicodeString& file : files) paths.Append(directory.Path(file));
    Config()->SetListOfLibraries(paths);
    document = NewDocument("ZEMProcess");
  }

  static ZEMIQPFConfig_var Config() { return ZEMSession::GetPtrSession(); }

  // An activity refers to its type, so the container of that reference tells which library the
  // type was taken from.
  static ZEMIContainer* HomeOfType(const ZEMIQPFActivity_var& activity) {
    return ContainerOf(FeatureOf(activity).Reference());
  }
};

TEST_F(Libraries, DefineTypesThatNewProcessesInstantiate) {
  const ZEMIContainer_var library = NewLibrary("Lib.act", {"Drill"});
  // A name already defined and a base that does not exist are both refused with a null result.
  EXPECT_FALSE(Define(library, "Drill"));
  EXPECT_FALSE(Define(library, "X", "Nope"));
  EXPECT_EQ(Define(library, "Fine", "Drill")->GetSuperType()->GetType(), "Drill");
  EXPECT_THAT(TypeNames(library, 1), ElementsAre("Drill", "Fine"));
  EXPECT_THAT(TypeNames(library, 0), IsEmpty());
  EXPECT_THAT(TypeNames(library, 3), IsEmpty());
  // "Fine" was added after NewLibrary wrote the file, so a second save is needed before the
  // library is closed and read back.
  Save(library, "Lib.act");
  ZEMDocumentServices::Remove(*library->GetDocument());

  // Settings that lead to no library add no types and do not keep Lib.act from being loaded.
  StartWith({"Lib.act", "Missing.act", ""});
  EXPECT_THAT(TypeNames(Processes(), 1), ElementsAre("Drill", "Fine"));
  const ZEMIQPFActivity_var fine = Factory()->CreateActivity("Fine", "F1");
  ZEMUnicodeString typeName;
  fine->GetActivityTypeName(typeName);
  EXPECT_EQ(fine->GetName(), "F1");
  EXPECT_EQ(typeName, "Fine");

  Reopen();
  // Once the type is switched off, neither an activity nor a process can be made from it. The two
  // containers counted below are those of the first process and of the products, so the refused
  // process leaves no empty container behind.
  Processes()->GetActivityType("Fine")->SetInstanciable(false);
  EXPECT_FALSE(Factory()->CreateActivity("Fine", "F2"));
  EXPECT_FALSE(Processes()->CreateProcess("Fine"));
  EXPECT_EQ(document->GetRootContainer()->Containers().size(), 2u);
  EXPECT_EQ(
      ZEMIQPFInternalProcessCont_var(HomeOfType(Factory()->CreateActivity("Drill")))->GetVersion(),
      "Version not defined");
}

TEST_F(Libraries, AreLookedForOnlyInTheDirectoryThatTheirPathNames) {
  const ZEMIContainer_var library = NewLibrary("Lib.act", {"Drill"});
  ZEMDocumentServices::Remove(*library->GetDocument());
  // The current directory belongs to the whole operating system process, so it is changed in a
  // separate one and the other tests keep theirs.
  InNewProcess([this] {
    std::filesystem::current_path(directory.Path());
    // Both paths could lead to the same file from here. The bare name is not tried against the
    // current directory, while "./Lib.act" names it and is loaded.
    for (const auto& [path, isLoaded] : {std::pair{"Lib.act", false}, {"./Lib.act", true}}) {
      Config()->SetListOfLibraries({path});
      document = NewDocument("ZEMProcess");
      EXPECT_EQ(TypeNames(Processes(), 1),
                isLoaded ? std::vector<std::string>{"Drill"} : std::vector<std::string>{})
          << path;
    }
  });
}

TEST_F(Libraries, TheLastInTheSettingsComesFirstAndANamedOneAfterThem) {
  const ZEMIContainer_var named = NewLibrary("Named.act", {"Drill", "Rare"});
  NewLibrary("First.act", {"Drill"});
  const ZEMIContainer_var last = NewLibrary("Last.act", {"Drill"});
  StartWith({"First.act", "Last.act"});
  const std::string path = directory.Path("Named.act");
  // "Drill" stands in all three libraries. Last.act wins over First.act because it comes later in
  // the settings, and over the named library because that one is asked after them.
  EXPECT_EQ(last, HomeOfType(Factory()->CreateActivity("Drill", {}, {}, path)));
  // A named .feat catalog is preferred to the libraries in the settings, unlike the named .act
  // library above.
  const ZEMIContainer_var catalog = NewLibrary("Named.feat", {"Drill"});
  EXPECT_EQ(catalog,
            HomeOfType(Factory()->CreateActivity("Drill", {}, {}, directory.Path("Named.feat"))));
  // "Rare" is in the named library alone, so it is found with the path. Without the path the name
  // is unknown, and a plain PhysicalActivity is made.
  EXPECT_EQ(named, HomeOfType(Factory()->CreateActivity("Rare", {}, {}, path)));
  EXPECT_EQ(FeatureOf(Factory()->CreateActivity("Rare")).GetType(), "PhysicalActivity");
}

TEST_F(Libraries, ThatWereClosedAreReadAgainForAType) {
  const ZEMIContainer_var library = NewLibrary("Lib.act", {"Drill"});
  StartWith({"Lib.act"});
  // The library is closed after the process has been made with it, so the type below can be had
  // only by loading the file again.
  ZEMDocumentServices::Remove(*library->GetDocument());
  ZEMUnicodeString typeName;
  Factory()->CreateActivity("Drill")->GetActivityTypeName(typeName);
  EXPECT_EQ(typeName, "Drill");
  EXPECT_THAT(TypeNames(Processes(), 1), ElementsAre("Drill"));
}

TEST_F(Libraries, ThatWereClosedUnsavedLeaveTheirActivitiesWithoutAType) {
  const ZEMIQPFActivityTypeFactory_var library =
      ZEMIQPFActivityRoot_var(Root())->CreateLibrary(directory.Path("Unsaved.act"));
  Define(library, "Drill");
  const ZEMIQPFChildManagement_var root = Root();
  const ZEMIQPFActivity_var drill = root->CreateChild("Drill");
  ZEMUnicodeString typeName;
  EXPECT_EQ(drill->GetActivityTypeName(typeName), S_OK);
  EXPECT_EQ(typeName, "Drill");

  // The library was never written to its file, so closing it loses the type for good and the
  // activity is left pointing at nothing.
  ZEMDocumentServices::Remove(*ZEMSpecGetObjectDocument(library));
  // The first pass looks at the activity right after the loss, the second after saving and
  // reopening. Both must answer alike: no type, an error code, and the activity's own name in
  // place of the type name.
  for (int pass = 1; pass <= 2; ++pass) {
    const ZEMIQPFActivity_var activity =
        Take(ZEMIQPFChildManagement_var(Root())->GetChildren("PhysicalActivity")).FirstOrEmpty();
    ASSERT_TRUE(activity) << pass;
    ZEMIQPFActivityType_var type;
    EXPECT_TRUE(FAILED(activity->GetActivityType(Out(type)))) << pass;
    EXPECT_FALSE(type) << pass;
    EXPECT_EQ(activity->GetActivityTypeName(typeName), E_UNEXPECTED) << pass;
    EXPECT_EQ(typeName, FeatureOf(activity).GetName()) << pass;
    EXPECT_EQ(activity->GetType(), typeName) << pass;
    Reopen();
  }
  // The name is now one that no library knows.
  EXPECT_EQ(FeatureOf(ZEMIQPFChildManagement_var(Root())->CreateChild("Drill")).GetType(),
            "PhysicalActivity");
}

TEST_F(Libraries, JustOpenedAreWhatTheirFilesHoldAlsoOnceAProcessHasLoadedThem) {
  const std::string path =
      ZEMSpecGetObjectDocument(NewLibrary("Lib.act", {"Drill"}))->StorageName().str();
  ZEMDocumentServices::Remove(*ZEMSession::GetPtrSession()->Find(path));
  ZEMDocument_var library;
  ASSERT_EQ(ZEMDocumentServices::OpenDocument(path, library), S_OK);
  // Writing the freshly opened library gives the bytes of its file. The same comparison after
  // GetLibrary shows that its use by a process changes nothing that would be saved.
  EXPECT_EQ(WriteDocument(*library), ContentOf(path));
  ZEMIQPFActivityRoot_var(Root())->GetLibrary(ZEMUnicodeString(path));
  EXPECT_EQ(WriteDocument(*library), ContentOf(path));
}

TEST_F(Libraries, ThatReferToEachOtherAreSearchedOnce) {
  const ZEMIContainer_var one = NewLibrary("One.act", {"A"});
  const ZEMIContainer_var two = NewLibrary("Two.act", {"B"});
  // SubA is put into Two with its base in One, and SubB into One with its base in Two, so each
  // library refers to the other. A search that did not remember where it had been would go round
  // for ever on "Nope".
  ZEMIQPFContainer_var(one)->GetActivityType("A")->CreateSubType("SubA", two);
  ZEMIQPFContainer_var(two)->GetActivityType("B")->CreateSubType("SubB", one);
  StartWith({"One.act"});
  EXPECT_FALSE(Internal()->GetStartUp("Nope"));
  EXPECT_EQ(two, ContainerOf(Internal()->GetStartUp("SubA")));

  // Between these two calls a library answers for its own types and the empty name but does not
  // follow references, so SubA in Two is not found from One. The calls belong together: the wider
  // search returns with the second.
  ZEMProcessUtilities::GetActivityTypeJ7Start();
  EXPECT_FALSE(ZEMIQPFContainer_var(one)->GetActivityType("SubA"));
  EXPECT_TRUE(ZEMIQPFContainer_var(one)->GetActivityType({}));
  ZEMProcessUtilities::GetActivityTypeJ7End();
  EXPECT_TRUE(ZEMIQPFContainer_var(one)->GetActivityType("SubA"));
}

TEST_F(Libraries, AProcessThatHoldsATypeItselfOffersItFirst) {
  const ZEMIContainer_var library = NewLibrary("Lib.act", {"Drill"});
  StartWith({"Lib.act"});
  const ZEMIQPFChildManagement_var root = Root();
  // Using the type several times does not copy it into the process: the start-up found next still
  // lies in the library.
  for (int i = 0; i < 3; ++i) root->CreateChild("Drill");
  const ZEMSpecObject_var shared = Internal()->GetStartUp("Drill");
  EXPECT_EQ(ContainerOf(shared), library);

  // This puts a type of the same name into the process's own container. From here on it hides the
  // one in the library, also after reopening, until it is removed.
  const ZEMSpecObject_var own =
      shared->Instanciate("Drill", ContainerOf(Root()), Instantiation::SubType);
  EXPECT_EQ(Internal()->GetStartUp("Drill"), own);
  Reopen();
  const ZEMSpecObject_var loaded = Internal()->GetStartUp("Drill");
  EXPECT_EQ(ContainerOf(loaded), ContainerOf(Root()));
  RemoveObject(loaded);
  // File names are compared here and not containers, so the check also holds if the library has
  // been loaded anew.
  EXPECT_EQ(ContainerOf(Internal()->GetStartUp("Drill"))->GetDocument()->StorageName(),
            library->GetDocument()->StorageName());
}

TEST_F(Libraries, OnlyRealTypesAreInstantiated) {
  EXPECT_EQ(InputErrorOf([&] { Factory()->CreateLogicalActivity("Nope"); }),
            "InputERR_1002 2 CreateLogicalActivity");
  // "Start" does exist in the process catalog, yet CreateActivity refuses it just as
  // CreateLogicalActivity refuses an unknown name. The creation interface below takes "Stop" with
  // no type at all and makes one.
  EXPECT_EQ(InputErrorOf(
                [&] { Factory()->CreateActivity("Start", {}, {}, {}, {kProcessCatalog}, {""}); }),
            "InputERR_1002 2 CreateActivity");

  const ZEMIQPFProcessCreation_var creation = Factory();
  const ZEMIQPFActivityType_var drill = Define(NewLibrary("Lib.act"), "Drill");
  ZEMBaseUnknown_var created;
  EXPECT_EQ(creation->CreateActivity(nullptr, "Stop", Out(created)), S_OK);
  EXPECT_TRUE(IsKindOf(created, "Stop"));
  EXPECT_EQ(creation->CreateActivity(drill.get(), "Label", Out(created)), S_OK);
  EXPECT_EQ(ContainerOf(created), ContainerOf(Root()));
  drill->SetInstanciable(false);
  // The variable still holds the activity made above, so the check that follows proves that a
  // failure clears the output.
  EXPECT_EQ(creation->CreateActivity(drill.get(), {}, Out(created)), E_FAIL);
  EXPECT_FALSE(created);
}

TEST_F(Libraries, ACatalogOffersItsActivitiesAndProcessesAsTypes) {
  const ZEMSpecObject_var weld = NewChild(Root());
  weld->SetString(Keys::GetKeyActivityDescription, "Spot weld");
  const ZEMDocument_var catalog = NewDocument("catalog");
  // The process needs a file before the catalog describes it, because both are closed below and
  // have to be found again on disk.
  Save(document, "Line.ZEMProcess");
  AddCatalogDescription(*catalog, "Weld", weld);
  AddCatalogDescription(*catalog, "Line", document);
  AddCatalogDescription(*catalog, "Nothing", {});
  const std::string path = Save(catalog, "Tools.catalog");
  for (const auto& open : {catalog, document}) ZEMDocumentServices::Remove(*open);

  document = NewDocument("ZEMProcess");
  const ZEMIQPFActivityRoot_var root = Processes()->CreateProcessFromLibrary("Tools::Line", path);
  ASSERT_TRUE(root);
  const ZEMIContainer_var process = ContainerOf(root);
  // Each name carries the catalog's name in front. "Nothing" describes no object and is therefore
  // not offered as a type.
  EXPECT_THAT(TypeNames(process, 1), ElementsAre("Tools::Line", "Tools::Weld"));
  EXPECT_FALSE(Processes()->GetActivityType("Weld"));

  const ZEMIQPFActivity_var described =
      ZEMIQPFInternalProcessCont_var(process)->GetStartUp("Tools::Weld");
  EXPECT_EQ(described->GetDescription(), "Spot weld");
  const ZEMIQPFProcessFactory_var factory = process;
  // The activity refers to the described feature itself and not to a copy of it. Made as an
  // activity, even the type that stands for a process gives no root.
  EXPECT_EQ(FeatureOf(factory->CreateActivity("Tools::Weld")).GetReference(), described);
  EXPECT_FALSE(Answers<ZEMIQPFActivityRoot>(factory->CreateActivity("Tools::Line")));
}

TEST_F(Libraries, TheTopOfADocumentHoldsTypesWhileItsNameIsACatalogs) {
  // As a type, the root announces on the dispatcher that the types of its container share.
  const auto dispatcherOf = [](ObjectRef object) {
    return As<ZEMIQPFActivityModificationEvents>(object)->GetDispatcher();
  };
  auto* own = dispatcherOf(Root());
  auto* shared = dispatcherOf(ZEMIQPFContainer_var(ContainerOf(Root()))->GetActivityType({}));
  // The two dispatchers must differ at the start, or the comparisons below could not show that the
  // root moves from one to the other and back.
  ASSERT_NE(own, shared);
  EXPECT_FALSE(Answers<ZEMIQPFActivityType>(Root()));
  // Saving under another name is enough to change the answers: as Tools.feat the root is a type,
  // as Line.ZEMProcess it is none again.
  Save(document, "Tools.feat");
  EXPECT_TRUE(Answers<ZEMIQPFActivityType>(Root()));
  EXPECT_EQ(dispatcherOf(Root()), shared);
  Save(document, "Line.ZEMProcess");
  EXPECT_FALSE(Answers<ZEMIQPFActivityType>(Root()));
  EXPECT_EQ(dispatcherOf(Root()), own);
}

TEST_F(Libraries, ShowATypesOwnLabelWhereItsInstancesShowTheInheritedOne) {
  const ZEMIContainer_var library = NewLibrary("Lib.act");
  ZEMIQPFActivity_var(Define(library, "Drill"))->SetLabel("Bore");
  const ZEMIQPFActivity_var fine = Define(library, "Fine", "Drill");
  // The type "Fine" does not show the label of its base "Drill", though an activity made from
  // "Fine" does, as the last line shows.
  EXPECT_NE(fine->GetLabel(), "Bore");
  Save(library, "Lib.act");
  ZEMDocumentServices::Remove(*library->GetDocument());

  StartWith({"Lib.act"});
  EXPECT_EQ(Factory()->CreateActivity("Fine", "F1")->GetLabel(), "Bore");
}

TEST_F(Libraries, AnnounceTheChangesOfTheirFeatures) {
  const ZEMIContainer_var library = NewLibrary("Lib.act", {"Drill"});
  const ZEMIQPFActivityType_var fine = Define(library, "Fine", "Drill");
  const ZEMBaseUnknown_var input = ZEMIQPFFlowMgt_var(fine)->CreateControlInput();
  Listen(fine);
  // One change inside "Fine" is heard three times: for its base "Drill", for itself and for the
  // container. The listener subscribed to "Fine" hears of "Drill" too because the types of a
  // library share a dispatcher.
  Raise(*library->GetDocument(), ZEMIDocEvents::kFeatureChange, {fine, input});
  EXPECT_THAT(Heard(), ElementsAre("Fine: 3 Drill", "Fine: 3 Fine", "Fine: 24 QPFLibCont"));
}

TEST_F(Libraries, TheTypesOfALibraryShareOneDispatcher) {
  const ZEMIContainer_var library = NewLibrary("Lib.act", {"Drill"});
  const ZEMIQPFActivityType_var fine = Define(library, "Fine", "Drill");
  const auto dispatcherOf = [](ObjectRef object) {
    return As<ZEMIQPFActivityModificationEvents>(object)->GetDispatcher();
  };
  // The empty name gives the base of the types, which stands here for the shared dispatcher.
  const ZEMIQPFActivityType_var base = ZEMIQPFContainer_var(library)->GetActivityType({});
  EXPECT_EQ(base->GetType(), "PhysicalActivity");
  EXPECT_EQ(dispatcherOf(fine), dispatcherOf(base));
  EXPECT_EQ(CreateActivityTypeEvent(fine)->GetDispatcher(), dispatcherOf(base));
  EXPECT_NE(dispatcherOf(Root()), dispatcherOf(base));
  // An object of the wrong kind gets no event object, so callers have to expect null.
  EXPECT_FALSE(CreateActivityTypeEvent(Store().Add()));
  EXPECT_FALSE(CreateActivityEvent(library));
}

TEST_F(Libraries, AnActivityCatchesUpWithTheAttributesOfItsTypeOnRequest) {
  const ZEMIQPFActivityType_var drill = Define(NewLibrary("Lib.act"), "Drill");
  drill->AddAttribute("Depth", tk_double);
  StartWith({"Lib.act"});
  const ZEMIQPFActivity_var activity = ZEMIQPFChildManagement_var(Root())->CreateChild("Drill");
  // S_OK means that the activity has the attributes of its type, S_FALSE that some are missing.
  // "Depth" existed before the activity was made and is there at once. "Speed" comes later, so the
  // first check gives S_FALSE, the one with update adds it and tells the process, and the last
  // finds nothing left to do.
  const auto check = [&](bool update) {
    return ZEMQPFContextsServices::IsAttrListSynchronized(activity, false, update);
  };
  EXPECT_EQ(check(false), S_OK);
  drill->AddAttribute("Speed", tk_integer);
  Listen(Root());
  EXPECT_EQ(check(false), S_FALSE);
  EXPECT_EQ(check(true), S_OK);
  EXPECT_THAT(Heard(), testing::Contains("Process: 26 Drill.1"));
  EXPECT_EQ(check(false), S_OK);
}

TEST_F(Libraries, InALibraryTheFirstMemberOfATypeDecides) {
  const ZEMIContainer_var library = NewLibrary("Lib.act", {"Drill"});
  ZEMISpecObject_var found;
  const auto retrieve = [&](ZEMIContainer* container, const char* name, const char* catalog) {
    return Utilities::RetrieveSU(found, container, name, {}, catalog, "ZEMISpecObject");
  };
  // The outcome depends on the container as well as on the names: a library can answer S_OK or
  // E_FAIL, while the process's container answers S_FALSE for a catalog named x.act.
  EXPECT_EQ(retrieve(library.get(), "Start", kProcessCatalog), S_OK);
  EXPECT_EQ(retrieve(library.get(), "Start", "My.ACT.bak"), E_FAIL);
  EXPECT_EQ(retrieve(ContainerOf(Root()), "PhysicalActivity", "x.act"), S_FALSE);
  // No x.act has been written. The library's own "Drill" serves, so the catalog is not needed.
  EXPECT_EQ(
      Utilities::Instanciate(found, library.get(), "D", "Drill", {}, "x.act", "ZEMISpecObject"),
      S_OK);
  EXPECT_EQ(found->GetType(), "Drill");
  // An unknown type is reported by an exception here and not by a result code, so a caller that
  // tests only the code would not see it.
  EXPECT_THROW(
      Utilities::Instanciate(found, library.get(), {}, "Nope", {}, "x.act", "ZEMISpecObject"),
      ZEMFatalError);
}

class LibrariesFirst : public Libraries {
  // The fixture is constructed before SetUp runs, so the variable is in place before any document
  // is made. With it the loaded library beats a named .feat catalog, the reverse of the order
  // without it.
  ScopedEnvironment _switch{"KRZ_PMI_J7_Activities", "0"};
};

TEST_F(LibrariesFirst, HoldOverTheCatalogThatTheCallerNames) {
  InNewProcess([this] {
    const ZEMIContainer_var loaded = NewLibrary("Lib.act", {"Drill"});
    NewLibrary("Named.feat", {"Drill"});
    StartWith({"Lib.act"});
    const std::string named = directory.Path("Named.feat");
    EXPECT_EQ(loaded, HomeOfType(Factory()->CreateActivity("Drill", {}, {}, named)));
  });
}

class Pasting : public Libraries {
 protected:
  // The base SetUp is left out because StartWith makes the document. The library has to be written
  // first, so that the process is made with it.
  void SetUp() override {
    NewLibrary("Lib.act", {"Secret"});
    StartWith({"Lib.act"});
  }

  static ZEMIQPFActivity_var NewSecret(const ZEMIQPFChildManagement_var& father, int answer) {
    const ZEMSpecObject_var secret = father->CreateChild("Secret");
    secret->SetDouble(Keys::GetKeyActivitynewSpecifiedCT, answer);
    return secret;
  }
};

TEST_F(Pasting, AControlFlowNeedsTheConsentOfBothEnds) {
  struct Case {
    int from, to, flow;
  };
  // A zero at either end gives zero. In the other cases the answer is that of the target: -1 to 2
  // gives 2, and 1 to -1 gives -1.
  for (const auto [from, to, flow] :
       {Case{1, 1, 1}, {0, 1, 0}, {1, 0, 0}, {-1, 2, 2}, {1, -1, -1}}) {
    const ZEMIQPFActivity_var father = NewChild(Root());
    const ZEMIQPFFlowMgt_var first = NewSecret(father, from);
    first->LinkTo(NewSecret(father, to));
    // Lists count from one, so the element at Size() is the last, the flow just added. A new
    // father for each case keeps the flows apart.
    const ObjectList flows = FeatureOf(father).GetListOfObjects(Keys::GetKeyPhysicalActivityCFSons);
    EXPECT_EQ(Utilities::IsObjectPastable(flows[flows.Size()]), flow);
    // For an activity the answer is reduced to yes or no: -1 counts as consent and gives 1.
    EXPECT_EQ(Utilities::IsObjectPastable(first), from == 0 ? 0 : 1);
  }
}

TEST_F(Pasting, PrunesRefusingActivitiesButNotThoseOfADetail) {
  // Any answer but zero keeps an activity, so this one stays while the refusing one two levels
  // below it is still found and removed.
  const ZEMIQPFActivity_var kept = NewSecret(Root(), -1);
  const ZEMIQPFActivity_var refusing = NewSecret(NewChild(kept), 0);
  const ZEMIQPFChildManagement_var detailed = NewChild(Root());
  detailed->CreateDetailDocument(directory.Path("Detail.ZEMProcess"));
  const ZEMIQPFActivity_var shared = NewSecret(detailed, 0);
  // Makes sure that the activity really lies in the other document. It refuses as well, but
  // pruning stops at the border, so the count is 1 and not 2.
  ASSERT_NE(ContainerOf(shared), ContainerOf(Root()));

  EXPECT_EQ(Utilities::RemoveNotPastableChildren(Root()), 1);
  EXPECT_FALSE(IsAlive(refusing));
  EXPECT_TRUE(IsAlive(kept) && IsAlive(shared));
}

}  // namespace
}  // namespace test
}  // namespace zenthra
