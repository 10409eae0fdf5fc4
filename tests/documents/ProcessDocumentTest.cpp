/*
 * Checks the life of a process document: what a new one contains, what saving, reopening and
 * closing keep, how old levels are upgraded and which notifications its processes send. Most tests
 * change the document through its containers and then either reopen it and compare, or raise an
 * event by hand and read what the listeners recorded. Two extensions defined here are bound by
 * type name, so they take part wherever such objects are shown or loaded in this program. After a
 * reopening, features have to be fetched again from the document, as earlier handles belong to the
 * closed one.
 */
#include <functional>

#include "documents/DocumentAliases.h"
#include "documents/Navigation.h"
#include "foundation/ZEMPcsOrgProcessServices.h"
#include "foundation/ZEMPrivateProcessUtilities.h"
#include "platform/documents/DocumentFile.h"
#include "platform/frame/ZEMINavigateItem.h"
#include "platform/knowledge/ZEMIKvoParmFactory.h"
#include "platform/process_interfaces/ZEMIQPFDynamicActivity.h"
#include "platform/process_interfaces/ZEMIQPFExecution.h"
#include "platform/process_interfaces/ZEMIQPFExecutionMgt.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/ZEMError.h"
#include "platform/runtime/ZEMObject.h"
#include "platform/scripting/ZEMIADocument.h"
#include "tests/documents/Documents.h"
#include "tests/support/Products.h"

namespace zenthra {

/// Shows the father of a logical activity in its place, in one context only.
class ShowFather : public ZEMINavigateItem {
  ZEM_COMPONENT(ShowFather);

 public:
  HRESULT GetObjectToShow(const ZEMUnicodeString&, const ZEMBaseUnknown_var& object,
                          const ZEMUnicodeString& context, ZEMBaseUnknown_var& oShown) override {
    // The father is filled in whatever the context. The return code alone tells the caller whether
    // to use it: S_OK replaces the object, S_FALSE leaves it.
    oShown = ZEMIQPFAbstractActivity_var(object)->GetFatherActivity();
    return context == "Fathers" ? S_OK : S_FALSE;
  }
};

ZEM_IMPLEMENT(ShowFather, DirectCodeExtension, ZEMINavigateItem, "PcsType_LogicalActivity");
ZEM_BOA(ZEMINavigateItem, ShowFather);

/// Records each restoration of a check, as its name and the mode of the knowledge engine.
class RecordRestore : public ZEMIParmRestore {
  ZEM_COMPONENT(RecordRestore);

 public:
  void Restore() override {
    // A check named "Far" that is restored in mode 1 is recorded as "Far1".
    restored.push_back(FeatureOf(this).GetName().str() +
                       std::to_string(ZEMXwiServices::IsTemplateInstantiating()));
  }
  // Static because the engine makes the extension objects itself and a test has no handle on them.
  // The list outlives a test, so it must be cleared before use.
  static inline std::vector<std::string> restored;
};

ZEM_IMPLEMENT(RecordRestore, DirectCodeExtension, ZEMIParmRestore, "KvoCheck");
ZEM_BOA(ZEMIParmRestore, RecordRestore);

namespace test {
namespace {

std::vector<std::string> TypesOf(const auto& objects) {
  std::vector<std::string> types;
  types.reserve(objects.size());
  for (const auto& object : objects) types.push_back(object->IsA());
  return types;
}

ZEMIQPFExecution_var Execute(const ZEMIQPFExecutionMgt_var& root) {
  ZEMIQPFExecution_var execution;
  EXPECT_EQ(root->CreateExecution(u"Run", Out(execution), true, nullptr), S_OK);
  return execution;
}

TEST_F(ProcessDocument, IsCompleteWhenNewAndLoadsAsItWasSaved) {
  // The first round looks at the new document, the next two at what was saved and loaded. The same
  // expectations for all three show that a round trip neither loses nor adds anything.
  for (int opening = 1; opening <= 3; ++opening) {
    EXPECT_THAT(FeatureNames(Roots()), ElementsAre("Process"));
    EXPECT_TRUE(Root()->GetBoolean(Keys::GetKeyPhysicalActivityIsRoot));
    EXPECT_EQ(Root()->GetListSize(Keys::GetKeyActivityCInputs), 1);
    EXPECT_EQ(Root()->GetListSize(Keys::GetKeyActivityCOutputs), 1);
    EXPECT_EQ(ZEMIQPFChildManagement_var(Root())->GetNumberOfChildren({}), 0);
    EXPECT_EQ(Internal()->GetVersion(), "WKP6");

    const ZEMIContainer& root = *document->GetRootContainer();
    // The containers are compared in order, so adding one or moving one in the factory of the
    // document has to be repeated here.
    EXPECT_THAT(TypesOf(document->GetCompoundContainer()->Containers()),
                ElementsAre("ZEMQPFCont", "ZEMQPFResourceCont", "ZEMQPFPPRCont"));
    EXPECT_THAT(TypesOf(root.Containers()), ElementsAre("QPFProcessCont", "QPFProdCont"));
    EXPECT_THAT(TypesOf(root.ListMembers<ZEMSpecObject>()),
                ElementsAre("ProductContext", "QPFVersionSU"));
    EXPECT_THAT(TypesOf(document->FindContainer("ResourcesCont")->ListMembers<ZEMSpecObject>()),
                ElementsAre("ResourceContext"));
    const auto top =
        PrdGetRefProductByNameInContainer(document->FindContainer("ZEMQPFPPRCont"), "PPRProduct");
    EXPECT_THAT(InstanceNames(top->ListChildren()), ElementsAre("Item.1", "Resource.1"));
    EXPECT_TRUE(Take(Processes()->GetProducts()).empty());
    EXPECT_TRUE(Take(Processes()->GetResources()).empty());
    // The process uses the built-in catalog itself and not a copy of it.
    EXPECT_EQ(Processes()->GetLibraryContainer(), FindBuiltInCatalog(kProcessCatalog));
    Reopen();
  }
}

TEST_F(ProcessDocument, HoldsSeveralProcessesAndRemovesOnlyThose) {
  const ZEMSpecObject_var organisational = Processes()->CreateProcess("OrgProcess");
  // An unknown type is not refused: the process becomes a PhysicalActivity and keeps "Nope" as its
  // name.
  const ZEMSpecObject_var unknown = Processes()->CreateProcess("Nope");
  EXPECT_THAT(FeatureNames(Roots()), ElementsAre("Process", "OrgProcess", "Nope"));
  EXPECT_TRUE(organisational->GetBoolean(Keys::GetKeyOrgProcessIsRoot));
  EXPECT_EQ(unknown->GetType(), "PhysicalActivity");

  const ZEMIQPFActivity_var child = NewChild(unknown);
  NewChild(child);
  using Services = ZEMPcsOrgProcessServices;
  EXPECT_EQ(Services::IsAnOrgProcess(organisational), S_OK);
  // Three answers are told apart: S_OK for yes, S_FALSE for an activity that is something else,
  // and E_FAIL for an object that this question does not fit.
  EXPECT_EQ(Services::IsAnOrgProcess(document), E_FAIL);
  EXPECT_EQ(Services::IsATopLevelPhysicalActivity(unknown), S_OK);
  EXPECT_EQ(Services::IsATopLevelPhysicalActivity(child), S_FALSE);
  EXPECT_EQ(Services::IsATopLevelPhysicalActivity(organisational), S_FALSE);

  // The process stands here twice: the first call removes it, the second meets one already
  // removed. With null and a feature that is no process the result is 1 as well, so it does not
  // tell whether anything was removed.
  for (const ZEMSpecObject_var& stranger : {ZEMSpecObject_var(),
                                            organisational,
                                            organisational,
                                            {document->GetRootContainer()->FirstMember()}}) {
    EXPECT_EQ(Processes()->RemoveProcess(stranger), 1);
  }
  EXPECT_THAT(FeatureNames(Roots()), ElementsAre("Process", "Nope"));
  // The execution refers to the process, so its removal has to cope with that too, take the
  // children along and leave a file that opens.
  Execute(unknown);
  Processes()->RemoveProcess(unknown);
  EXPECT_FALSE(IsAlive(child));
  Reopen();
  EXPECT_THAT(FeatureNames(Roots()), ElementsAre("Process"));
}

TEST_F(ProcessDocument, ListsTheExternalLinksOfItsOwnContainersOnly) {
  ZEMIContainer& root = *document->GetRootContainer();
  for (const ZEMIContainer* container :
       {&root, ContainerOf(Root()), document->FindContainer("ResourcesCont")}) {
    EXPECT_TRUE(Answers<ZEMIExternalLinks>(container)) << container->IsA();
  }
  const ZEMIContainer_var library = NewDocument("act")->GetRootContainer();
  // Neither the containers for products in the same document nor the root of a library answer the
  // interface, so it is bound by the type of the container.
  for (const ZEMIContainer* container : {root.FindContainer("QPFProdCont"),
                                         document->FindContainer("ZEMQPFPPRCont"), library.get()}) {
    EXPECT_FALSE(Answers<ZEMIExternalLinks>(container)) << container->IsA();
  }
}

TEST_F(ProcessDocument, StaysSafeToAskOnceClosed) {
  // The handles are taken while the document is open, and they keep the objects alive after it is
  // removed. Each service then answers with null, an empty list or its default text.
  const ZEMIQPFProcessContainer_var processes = Processes();
  const ZEMIQPFProcessFactory_var factory = Factory();
  const ZEMIQPFInternalProcessCont_var internal = Internal();
  ZEMDocumentServices::Remove(*document);
  EXPECT_EQ(ZEMIDocRoots_var(document)->GiveDocRoots(), nullptr);
  EXPECT_FALSE(processes->CreateProcess({}));
  processes->AddProducts(NewProduct("Part"));
  EXPECT_TRUE(Take(processes->GetProducts()).empty());
  EXPECT_FALSE(factory->CreateActivity("PhysicalActivity"));
  EXPECT_EQ(internal->GetVersion(), "Version not defined");
}

TEST_F(ProcessDocument, JustOpenedIsSavedAndSavesTheSameBytes) {
  // The empty filling covers a document as it is made, the second one adds a flow, a nested child,
  // a product, a second process and an execution.
  const std::vector<std::function<void()>> fillings = {
      [] {},
      [this] {
        const ZEMIQPFActivity_var a = NewChild(Root()), b = NewChild(Root());
        ZEMIQPFFlowMgt_var(a)->LinkTo(b);
        NewChild(a)->SetSpecifiedCycleTime(2.5);
        Processes()->AddProducts(NewProduct("Part"));
        Processes()->CreateProcess("OrgProcess");
        Execute(Root());
      },
  };
  for (const auto& fill : fillings) {
    ZEMDocumentServices::Remove(*document);
    document = NewDocument("ZEMProcess");
    fill();
    const std::string path = Save(document, "Plan.ZEMProcess");
    // The file is written once and opened twice, so the second round also shows that opening and
    // closing leave it unchanged.
    for (int opening = 1; opening <= 2; ++opening) {
      ZEMDocumentServices::Remove(*document);
      Open();
      // Starts as false, so a call that failed to set the value would be noticed.
      VARIANT_BOOL saved = VARIANT_FALSE;
      ZEMIADocument_var(document)->get_Saved(saved);
      EXPECT_EQ(saved, VARIANT_TRUE);
      EXPECT_EQ(WriteDocument(*document), ContentOf(path));
    }
  }
}

/// Closes, whenever a document's removal is announced, that document again, the other one of the
/// pair, and tries to open the file of the one that is going.
class ClosingPair : public ProcessDocument {
 protected:
  void SetUp() override {
    ProcessDocument::SetUp();
    const ZEMIProduct_var part = NewProduct("Part");
    Processes()->AddProducts(part);
    parts = ZEMSpecGetObjectDocument(part);
    // The part document gets its file first, so that the process saved next can refer to it by
    // that name.
    partsPath = Save(parts, "Parts.ZEMProduct");
    Save(document, "Plan.ZEMProcess");
    ZEMSession::GetPtrSession()->Events().AddCallback(
        _listener, ZEMIDocLifeEvents::kDocumentRemoval, [this](const ZEMCallbackCall& call) {
          ZEMDocument& going = As<ZEMDocumentNotification>(call.notification)->GetDocument();
          heard.push_back(ZEMSplitPath(going.StorageName()).file);
          ZEMDocumentServices::Remove(going);
          // This removal announces the other document while the first announcement is still
          // running, so the callback runs nested. There it asks to remove both again, and both
          // requests meet documents already going, which must not announce them a second time.
          ZEMDocumentServices::Remove(&going == document.get() ? *parts : *document);
          // Starts with a document in it, to show that a refused opening clears the variable.
          ZEMDocument_var reopened = parts;
          opening = ZEMDocumentServices::OpenDocument(going.StorageName(), reopened);
          EXPECT_EQ(reopened, nullptr);
        });
  }
  void TearDown() override {
    // The callback captures this fixture and the session lives on, so it must be gone before the
    // fixture is destroyed.
    ZEMSession::GetPtrSession()->Events().RemoveSubscriberCallbacks(_listener);
    ProcessDocument::TearDown();
  }

  ZEMDocument_var parts;
  std::string partsPath;
  std::vector<std::string> heard;
  // Starts as success, so the test fails if the callback has not run.
  HRESULT opening = S_OK;

 private:
  const ZEMBaseUnknown_var _listener = Make<ZEMObject>("Closer");
};

TEST_F(ClosingPair, EachIsAnnouncedOnceAndClosesSoundlyWhicheverGoesFirst) {
  // Each document goes first once. Closing the process gives "Plan.ZEMProcess",
  // "Parts.ZEMProduct", and closing the part gives the reverse, since the callback closes the
  // partner.
  for (const bool processFirst : {true, false}) {
    heard.clear();
    const ZEMIProduct_var part = Take(Processes()->GetProducts())[1];
    ZEMDocumentServices::Remove(processFirst ? *document : *parts);
    EXPECT_THAT(heard, processFirst ? ElementsAre("Plan.ZEMProcess", "Parts.ZEMProduct")
                                    : ElementsAre("Parts.ZEMProduct", "Plan.ZEMProcess"));
    const auto& open = ZEMSession::GetPtrSession()->Documents();
    EXPECT_EQ(std::ranges::count(open, document) + std::ranges::count(open, parts), 0);
    EXPECT_FALSE(IsAlive(part));
    EXPECT_EQ(ZEMIDocRoots_var(document)->GiveDocRoots(), nullptr);
    // Opened inside the event, a document that is going gives a reason rather than its husk.
    ASSERT_TRUE(FAILED(opening));
    EXPECT_THAT(ZEMGetLastError(opening)->GetNLSMessage().str(),
                testing::HasSubstr("being closed"));

    // Both files are opened again for the second round, which also shows that closing them in this
    // tangled way did no harm to the files.
    Open();
    ASSERT_EQ(ZEMDocumentServices::OpenDocument(partsPath, parts), S_OK);
    EXPECT_THAT(FeatureNames(Roots()), ElementsAre("Process"));
    ASSERT_EQ(Take(Processes()->GetProducts()).Size(), 1);
    EXPECT_TRUE(IsAlive(Take(Processes()->GetProducts())[1]));
  }
}

TEST_F(ProcessDocument, TellsItsProcessesOfChangedAndDeletedFeatures) {
  const ZEMSpecObject_var root = Root();
  const ZEMSpecObject_var output = ZEMIQPFFlowMgt_var(root)->CreateProductOutput(nullptr);
  output->SetName("Out");
  Listen(root);
  Listen(Processes()->CreateProcess("Second"));
  // Raises the event and empties the record in one step, so each expectation sees the notices of
  // its own event.
  const auto changed = [&](ObjectList path) {
    Raise(*document, ZEMIDocEvents::kFeatureChange, std::move(path));
    return Heard();
  };
  const auto deleted = [&](ObjectList path) {
    Raise(*document, ZEMIDocEvents::kFeatureDeletion, std::move(path));
    return Heard();
  };

  // The first member of the root container belongs to no process, so both listeners are told, with
  // the container in place of a father. The null at the end of the path is passed over.
  EXPECT_THAT(changed({document->GetRootContainer()->FirstMember(), nullptr}),
              ElementsAre("Second: x43 ZEMQPFCont", "Process: x43 ZEMQPFCont"));
  // Each object of the path gives its own notice in turn: the two cycle times have a kind each,
  // and the process itself adds the plain change.
  EXPECT_THAT(changed({ZEMKvo_GetParm(*root, Keys::GetKeyActivitynewSpecifiedCT),
                       ZEMKvo_GetParm(*root, Keys::GetKeyActivitynewCalculatedCT), root}),
              ElementsAre("Process: x19 Process", "Process: x20 Process", "Process: x3 Process"));
  EXPECT_THAT(deleted({output, root}), ElementsAre("Process: x29 Process Out",
                                                   "Process: x3 Process", "Process: x8 Process"));

  ZEMISpecObject_var requirement;
  ZEMPrivateProcessUtilities::InstanciatePmd(requirement, document->FindContainer("ResourcesCont"),
                                             {}, "PhysicalRsRq");
  FeatureOf(requirement).SetSpecObject(Keys::GetKeyPhysicalRsRqPhysicActivity, root);
  // A requirement is no activity, so its change is told as a change of the process it is linked
  // to, while its deletion is not told at all.
  EXPECT_THAT(changed({requirement}), ElementsAre("Process: x3 Process"));
  EXPECT_THAT(deleted({requirement}), IsEmpty());

  Processes()->AddResources(NewProduct("Robot"));
  const ZEMBaseUnknown_var robot = Take(Processes()->GetResources())[1];
  FeatureOf(requirement).Append(Keys::GetKeyPhysicalRsRqFullFill, robot);
  // Adding the resource and linking it have already sent notices. They are thrown away so that the
  // next expectation holds just its own.
  Heard();
  EXPECT_THAT(changed({requirement, robot}),
              ElementsAre("Process: x16 Process Robot.1", "Second: x43 ZEMQPFCont Robot.1",
                          "Process: x43 ZEMQPFCont Robot.1"));
  EXPECT_THAT(deleted({robot}),
              ElementsAre("Second: x14 ZEMQPFCont Robot.1", "Process: x14 ZEMQPFCont Robot.1"));

  // Both events are raised before the record is read, so the list holds their notices together.
  // These events carry no path, and their notices are not of the extended kind.
  Raise(*document, ZEMIDocEvents::kLinksEdited);
  Raise(*document, ZEMIDocModificationEvents::kLinkRemoval);
  EXPECT_THAT(Heard(), ElementsAre("Second: 14 ZEMQPFCont", "Process: 14 ZEMQPFCont",
                                   "Process: 37 ZEMIContainer"));
}

TEST_F(ProcessDocument, TellsTheStaticProcessOfChangedAndDeletedDynamicActivities) {
  NewChild(Root());
  const ZEMIContainer_var execution = Execute(Root());
  // The last activity in the execution's container is the dynamic one made for the child. It and
  // its father are renamed so that the record can tell them from the static "Process", which does
  // the telling.
  const ZEMIQPFActivity_var child = execution->ListMembers<ZEMIQPFActivity>().back();
  FeatureOf(child).SetName("Child");
  FeatureOf(child->GetFatherActivity()).SetName("Top");
  Listen(Root());

  Raise(*document, ZEMIDocEvents::kFeatureChange, {child});
  EXPECT_THAT(Heard(), ElementsAre("Process: x9 Top Child"));
  Raise(*document, ZEMIDocEvents::kFeatureDeletion, {child});
  EXPECT_THAT(Heard(), ElementsAre("Process: x8 Child", "Process: x10 Top", "Process: x3 Child",
                                   "Process: x8 Child"));
}

TEST_F(ProcessDocument, RestoresARelationThatReachesIntoAnotherDocumentOnceMoreAtTheEnd) {
  const ZEMIKvoParmFactory_var here = Root()->Container();
  // A container creates parameters, so a value in another document gives the relation a link that
  // leaves its own.
  const ZEMIKvoParmFactory_var elsewhere = NewDocument("act")->GetRootContainer();
  const ObjectList far{elsewhere->CreateReal("Far", 1)};
  here->CreateCheck("Far", {}, far, {})->Activate();
  here->CreateCheck("Inactive", {}, far, {});
  here->CreateCheck("Near", {}, {here->CreateReal("Near", 1)}, {})->Activate();
  RecordRestore::restored.clear();
  Reopen();
  // On loading, each check is restored once in the order of creation: "Far" in mode 1, the
  // inactive and the local one in mode 0. When loading ends, "Far" is restored again in mode 2. An
  // active relation and a distant parameter are both needed for that.
  EXPECT_THAT(RecordRestore::restored, ElementsAre("Far1", "Inactive0", "Near0", "Far2"));
  EXPECT_EQ(ZEMXwiServices::IsTemplateInstantiating(), 0);
}

class OldDocument : public ProcessDocument {
 protected:
  /// An activity that its father owns directly, as it did before there were entries.
  static ZEMSpecObject_var AddOldSon(const ZEMSpecObject_var& father, const char* name) {
    const ZEMSpecObject_var son =
        ZEMIQPFProcessFactory_var(father->Container())->CreateActivity("PhysicalActivity", name);
    // Appends the son itself to the list. CreateChild would put an entry between them, and there
    // would be nothing to migrate.
    father->Append(Keys::GetKeyPhysicalActivitySons, son);
    return son;
  }

  static std::vector<std::string> Shown(const ZEMSpecObject& father) {
    ObjectList shown;
    for (const ZEMSpecObject_var entry :
         father.GetListOfObjects(Keys::GetKeyPhysicalActivitySons)) {
      // Expects entries in the list and follows each to the activity it shows, so it fits the
      // upgraded form and not the old one.
      shown.Append(entry->GetSpecObject(Attribute("RelatedTo")));
    }
    return FeatureNames(shown);
  }

  void ExpectUpgradeFrom(const char* release, bool isEarly) {
    // A second process is added because an upgrade that stopped after the first would otherwise
    // pass.
    Processes()->CreateProcess({});
    for (const ZEMSpecObject_var root : Roots()) {
      Execute(root);
      AddOldSon(AddOldSon(root, "A"), "A1");
      AddOldSon(root, "B");
    }
    // Looked up at each call, because the container found before reopening belongs to the closed
    // document.
    const auto products = [this] {
      return document->GetRootContainer()->FindContainer("QPFProdCont");
    };
    ZEMIAsmPiecesFactory_var(products())->CreateProduct("Old");
    // The level is written to the container of the first process alone, and yet both processes
    // must come out upgraded.
    Internal()->SetVersion(release);
    Reopen();

    ASSERT_EQ(Roots().Size(), 2);
    for (const ZEMSpecObject_var root : Roots()) {
      const ObjectList all = root->GetListOfObjects(Keys::GetKeyPhysicalActivityAggregated);
      // After the upgrade the process holds the activities of all depths in one list, father
      // before son: A, A1, B. The nesting survives in the entries, where A shows A1.
      EXPECT_THAT(FeatureNames(all), ElementsAre("A", "A1", "B"));
      EXPECT_THAT(Shown(*root), ElementsAre("A", "B"));
      EXPECT_THAT(Shown(FeatureOf(all[1])), ElementsAre("A1"));
      EXPECT_EQ(root->Container()->ListMembers<ZEMIQPFExecution>().size(), isEarly ? 0u : 1u);
    }
    EXPECT_EQ(products()->CountFeatures(), isEarly ? 0u : 1u);
    // An upgraded document stops at "WKP5", while a new one says "WKP6". The two stay
    // distinguishable.
    EXPECT_EQ(Internal()->GetVersion(), "WKP5");
  }
};

TEST_F(OldDocument, OfLevel3LosesItsExecutionsInEveryProcess) { ExpectUpgradeFrom("WKP3", true); }

TEST_F(OldDocument, OfLevel4KeepsThem) { ExpectUpgradeFrom("WKP4", false); }

TEST_F(OldDocument, IsMigratedAtAnyDepth) {
  // Built from the leaf upwards, so that no step climbs the tree.
  constexpr int kDepth = 50'000;
  ZEMSpecObject_var top = Factory()->CreateActivity("PhysicalActivity");
  // Counting starts at 1 because one activity exists already: 49,999 rounds make 50,000 in a
  // single chain. An upgrade that called itself once per level would risk running out of stack
  // here.
  for (int level = 1; level < kDepth; ++level) {
    const ZEMSpecObject_var father = Factory()->CreateActivity("PhysicalActivity");
    father->Append(Keys::GetKeyPhysicalActivitySons, top);
    top = father;
  }
  Root()->Append(Keys::GetKeyPhysicalActivitySons, top);
  Internal()->SetVersion("WKP4");
  Reopen();
  EXPECT_EQ(Root()->GetListSize(Keys::GetKeyPhysicalActivityAggregated), kDepth);
}

TEST_F(OldDocument, HasItsExecutionConditionsHiddenOnRequest) {
  const ZEMIKvoParmFactory_var factory = Root()->Container();
  factory->CreateCheck("ExecutionCondition", {}, {}, {});
  factory->CreateCheck("Other", {}, {}, {});
  for (const auto& [value, access] : {std::pair{"yes", ReadWrite}, {"1", NotSeen}}) {
    // Set before reopening, since the setting takes effect while the file is loaded. "yes" leaves
    // the condition visible and "1" hides it, so being set is not enough.
    const ScopedEnvironment fix("KRZ_KW_RELATION_FIX", value);
    Reopen();
    const auto checks = Root()->Container()->ListMembers<ZEMIKvoRelation>();
    EXPECT_EQ(checks.front()->UserAccess(), access);
    EXPECT_EQ(checks.back()->UserAccess(), ReadWrite);
  }
}

TEST_F(OldDocument, GetsRealStartUpsFromTheUpgrade) {
  const ZEMSpecObject_var origin = NewChild(Root());
  const ZEMSpecObject_var activity = NewChild(Root());
  // The activity now has another activity as its start-up, where a type belongs.
  ASSERT_EQ(activity->ChangeStartUp(*origin), S_OK);
  const ZEMISpecUpgrade_var upgrade =
      Adopt<ZEMBaseUnknown>(new ZEMObject("UpgradeBlobbedProcess_QPFProcessCont"));
  // The upgrade is given the features one by one, and a null is accepted with S_OK like the
  // others.
  for (const ZEMSpecObject_var& feature : {activity, origin, {}}) {
    EXPECT_EQ(upgrade->Upgrade(feature), S_OK);
  }
  EXPECT_EQ(activity->GetReference(), origin);
  // The start-up is now the type of the origin, while the direct reference still leads to the
  // origin itself.
  EXPECT_EQ(activity->GetStartUp(), origin->GetReference());
}

TEST_F(ProcessDocument, LetsAnApplicationChooseWhatIsShownForAClassAndItsSubclasses) {
  const ZEMBaseUnknown_var child = NewChild(Root());
  const ZEMBaseUnknown_var start =
      Take(ZEMIQPFChildManagement_var(Root())->GetChildren("Start"))[1];
  ObjectList objects{child, nullptr, start, document};
  GetItemForNavigation("Other", &objects);
  // The extension answers S_FALSE in this context, so the father it has filled in is ignored. Null
  // and the document, which are no activities, stay in place as well.
  EXPECT_THAT(objects, ElementsAre(child, nullptr, start, document));
  Reopen();
  objects = Take(ZEMIQPFChildManagement_var(Root())->GetStoredChildren({}));
  GetItemForNavigation("Fathers", &objects);
  // Two of the three stored children are replaced by the process, their father. The third stays,
  // and the list keeps its length.
  EXPECT_EQ(std::ranges::count(objects, ZEMBaseUnknown_var(Root())), 2);
  EXPECT_EQ(objects.Size(), 3);
}

TEST_F(ProcessDocument, AnAliasGivesTheSuffixOfItsOwnKindOrElseTheType) {
  EXPECT_EQ(ZEMQPFProcDocAlias(document.get()).GiveDocSuffix(), "ZEMProcess");
  // A library document gives the suffix "act", whatever its type is called. A product does not fit
  // the library alias and gives its own type, and an alias of no document gives an empty suffix.
  EXPECT_EQ(ZEMQPFLibDocAlias(NewDocument("ProcessLibrary").get()).GiveDocSuffix(), "act");
  EXPECT_EQ(ZEMQPFLibDocAlias(NewDocument("ZEMProduct").get()).GiveDocSuffix(), "ZEMProduct");
  EXPECT_EQ(ZEMQPFProcDocAlias().GiveDocSuffix(), "");
}

}  // namespace
}  // namespace test
}  // namespace zenthra
