/*
 * Checks how a process document keeps two records of its products and resources in step: a list of
 * context entries under the root container, and instances in a product tree. Tests change them
 * through interfaces of the process, then compare both records, or the events and host calls
 * picked up by Listen and ObserveHost. Several tests save, close or reopen the document, because
 * rebuilding, refreshing and missing files show up at loading. Behaviour switches are environment
 * variables held by scoped objects, so where they are declared decides which calls they affect.
 */
#include <filesystem>
#include <functional>

#include "documents/ZEMQPFContextsServices.h"
#include "foundation/interfaces/ZEMIQPFImportContainer.h"
#include "foundation/interfaces/ZEMIQPFInsertContextAppExit.h"
#include "foundation/interfaces/ZEMIQPFMBOMFactory.h"
#include "foundation/interfaces/ZEMIQPFProcContCCP.h"
#include "platform/clipboard/ZEMBaseUnknown_Associations.h"
#include "platform/clipboard/ZEMCCP_Actor.h"
#include "platform/documents/DocumentFile.h"
#include "platform/knowledge/ZEMIParmPublisher.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "platform/process_interfaces/ZEMIQPFResourceManagement.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/ZEMError.h"
#include "tests/documents/Documents.h"
#include "tests/support/Products.h"

namespace zenthra {

/// An extension feature of a product that keeps the match of which it is told.
class KeepMatch : public ZEMIQPFInsertContextAppExit {
  ZEM_COMPONENT(KeepMatch);

 public:
  // Stores the match as an attribute of the extended feature, under the key with which the test of
  // copied resources reads it back. The first product is ignored.
  HRESULT ProcessMatchingProduct(const ZEMIProduct_var&, const ZEMIProduct_var& match) override {
    FeatureOf(this).SetSpecObject(Keys::GetKeyQPFPositionComponent, match);
    return S_OK;
  }
};

// Ties the class to features of type QPFPosition, so a test gets this exit by adding such an
// extension to an instance.
ZEM_IMPLEMENT(KeepMatch, DirectCodeExtension, ZEMIQPFInsertContextAppExit, "QPFPosition");
ZEM_BOA(ZEMIQPFInsertContextAppExit, KeepMatch);

namespace test {
namespace {

using Services = ZEMQPFContextsServices;

class Contexts : public ProcessDocument {
 protected:
  // Reads the list afresh at each call. It keeps repeated products, and an entry whose document
  // cannot be found reads as null, so its size can differ from the number of usable products.
  ObjectList Entries() const {
    return document->GetRootContainer()->FirstMember()->GetListOfObjects(
        Keys::GetKeyProductContextListContext);
  }
  // Instances from the tree, as opposed to the entries above. These lists count from 1, so
  // Products()[1] is the first.
  ObjectList Products() const { return Take(Processes()->GetProducts()); }
  ObjectList Resources() const { return Take(Processes()->GetResources()); }
  ZEMIQPFImportContainer_var Importer() const { return Processes(); }
};

TEST_F(Contexts, AProductEntersTheContextAndTheTreeAndLeavesBoth) {
  const ZEMIProduct_var part = NewProduct("Part", {"Bolt"});
  Listen(Root());
  Processes()->AddProducts(part);
  EXPECT_THAT(Entries(), ElementsAre(part));
  EXPECT_THAT(InstanceNames(Products()), ElementsAre("Part.1"));
  EXPECT_THAT(Heard(), ElementsAre("Process: 13 ZEMQPFCont Part.1"));

  const ZEMIProduct_var instance = Products()[1];
  // The answer tells which context holds the instance: 1 for products, 2 for resources (see the
  // rebuilt tree below) and 0 for neither. A part deeper in the tree, such as the bolt, counts
  // with the product above it.
  EXPECT_EQ(Services::SearchInContexts(instance, document.get()), 1);
  EXPECT_EQ(Services::SearchInContexts(instance->ListChildren()[1], ZEMIQPFActivity_var(Root())),
            1);
  EXPECT_EQ(Services::SearchInContexts(instance->GetFatherProduct(), document.get()), 0);
  ObjectList context, references, links;
  EXPECT_EQ(Services::GetProductContext(document.get(), context), S_OK);
  // Handing back the list just read leaves nothing to add or remove, and the call answers E_FAIL.
  // A list that differs gets S_OK in a later test.
  EXPECT_EQ(Services::SetProductContext(document.get(), context), E_FAIL);
  // E_FAIL does not mean an empty result here: the loop below expects the list to hold the part.
  EXPECT_EQ(Services::GetExtRefProduct(document.get(), references), E_FAIL);
  ZEMIExternalLinks_var(Processes())->GetExternalLinks(links);
  for (const ObjectList& list : {context, references, links}) EXPECT_THAT(list, ElementsAre(part));

  Processes()->RemoveProducts(instance);
  // The earlier event 13 is no longer in the list, so what was heard before has been used up by
  // the previous check.
  EXPECT_THAT(Heard(), ElementsAre("Process: 14 ZEMQPFCont Part.1"));
  EXPECT_TRUE(Entries().empty());
  EXPECT_TRUE(Products().empty());
}

TEST_F(Contexts, ADocumentWhoseProductIsMissingOpensAndCanBeRepaired) {
  const ZEMIProduct_var part = NewProduct("Part");
  const std::string path = Save(part, "Part.ZEMProduct");
  Processes()->AddProducts(part);
  SaveAndClose();
  // The open document and its file both have to go, as a document still in the session could
  // satisfy the entry without the file.
  ZEMDocumentServices::Remove(*ZEMSpecGetObjectDocument(part));
  std::filesystem::remove(path);
  Open();
  EXPECT_THAT(Entries(), ElementsAre(nullptr));

  // With the tree gone, reopening has only the entries to build from, and the one entry names a
  // missing product. No instance results, so the entry is removed by passing null.
  document->FindContainer("ZEMQPFPPRCont")->remove();
  Reopen();
  EXPECT_TRUE(Products().empty());
  Processes()->RemoveProducts(nullptr);
  EXPECT_TRUE(Entries().empty());
}

TEST_F(Contexts, AMissingTreeIsRebuiltAndTheProductsDocumentsJoinTheUndo) {
  const ZEMIProduct_var part = NewProduct("Part");
  const ZEMIProduct_var robot = NewProduct("Robot");
  const ZEMIProduct_var tool = NewProduct("Tool");
  robot->AddProduct(tool);
  Processes()->AddProducts(part);
  Processes()->AddResources(robot);
  document->FindContainer("ZEMQPFPPRCont")->remove();

  ObjectList joined;
  // Observation has to start before Reopen, since the documents join while the process is being
  // loaded.
  ObserveHost("AddDocForUndo", joined);
  Reopen();
  EXPECT_THAT(InstanceNames(Products()), ElementsAre("Part.1"));
  EXPECT_EQ(Services::SearchInContexts(Resources()[1], document.get()), 2);
  const auto of = ZEMSpecGetObjectDocument;
  // The tool is no entry of its own but a child of the robot, and its document joins ahead of
  // those of the two entries.
  EXPECT_THAT(joined, ElementsAre(of(tool), of(part), of(robot)));

  const ScopedEnvironment rollback("KRZ_PMD_ROLLBACK_059119", "1");
  // The observer keeps appending to the same list, so it is emptied before the second opening.
  // That one runs with the switch at 1 and a tree that is present, and the tool no longer joins.
  joined.RemoveAll();
  Reopen();
  EXPECT_THAT(joined, ElementsAre(of(part), of(robot)));
}

TEST_F(Contexts, ListWhatAnInstanceCameFromAndRefuseWhatCannotBePlugged) {
  const ZEMIProduct_var part = NewProduct("Part");
  Processes()->AddProducts(part);
  // The father of a product instance is the node that holds all the product instances, so a
  // component created in it lives in the process document itself.
  const ZEMIProduct_var items = ZEMIProduct_var(Products()[1])->GetFatherProduct();
  const ZEMIProduct_var internal = items->AddNewProduct("Internal");
  Processes()->AddProducts(Products()[1]);
  Processes()->AddProducts(internal);
  Processes()->AddProducts(Root());
  // Adding an instance enters the product it refers to: Part.1 gives a second entry for the part,
  // and the internal instance gives its reference. The tree gains Part.2 and Internal.2, while
  // Internal.1 was already there from AddNewProduct.
  EXPECT_THAT(Entries(), ElementsAre(part, part, internal->GetReferenceProduct(), Root()));
  EXPECT_THAT(FeatureNames(Products()),
              ElementsAre("Part.1", "Internal.1", "Part.2", "Internal.2", "Process"));

  const ZEMIQPFProcessContainer_var other = NewDocument("Process")->GetRootContainer();
  // The internal product belongs to the first document, so another process does not take it in.
  other->AddProducts(internal);
  EXPECT_TRUE(Take(other->GetProducts()).empty());
  Listen(Root());
  // Two structural nodes, a null and an object that is no product are refused without an event.
  // Listening begins after the accepted additions, so their events cannot blur the check.
  for (const auto& refused : ObjectList{items, items->GetFatherProduct(), nullptr, document}) {
    Processes()->AddProducts(refused);
  }
  EXPECT_THAT(Heard(), IsEmpty());

  Processes()->RemoveProducts(internal);
  Processes()->RemoveProducts(Root());
  EXPECT_THAT(Entries(), ElementsAre(part, part));
}

TEST_F(Contexts, OneOfSeveralEqualEntriesGoesAtATimeUnlessTheSwitchIsSet) {
  const ZEMIProduct_var a = NewProduct("A");
  const ZEMIProduct_var b = NewProduct("B");
  for (int i = 0; i < 4; ++i) Processes()->AddProducts(a);
  Processes()->RemoveProducts(a);
  // Three entries for a remain at this point. The wanted list has two of a and one of b, so one a
  // goes and b is appended: the result is a, a, b, not the order that was passed.
  EXPECT_EQ(Services::SetProductContext(document.get(), {a, b, a}), S_OK);
  EXPECT_THAT(Entries(), ElementsAre(a, a, b));
  EXPECT_EQ(Products().Size(), 3);

  // While this variable is set, one removal takes out both remaining entries for a instead of one.
  const ScopedEnvironment cleanup("KRZ_PRDRESCTX_CLEANUP", "");
  Processes()->RemoveProducts(a);
  EXPECT_THAT(Entries(), ElementsAre(b));
}

TEST_F(Contexts, EntriesOfMissingDocumentsGoWhenMetOnTheWayWhateverTheyName) {
  struct Case {
    const char* removed;
    const char* cleanup;
    std::vector<std::string> left;  ///< Part numbers, and "-" for an entry that reads as empty.
  };
  // The entries are A, B and C, and the files of A and C are missing. Removing B.1 drops one
  // missing entry on the way and stops at B, which leaves the other as "-"; with the switch the
  // walk goes on and nothing is left. A.1 matches no readable entry, so the walk runs to the end,
  // drops both missing ones and leaves B.
  const Case cases[] = {
      {"B.1", nullptr, {"-"}},
      {"B.1", "", {}},
      {"A.1", nullptr, {"B"}},
  };
  int run = 0;
  for (const auto& [removed, cleanup, left] : cases) {
    // Each case has files of its own, as the documents that it opens stay open.
    const std::string file = std::to_string(++run) + ".ZEMProduct";
    document = NewDocument("ZEMProcess");
    ObjectList products;
    for (const char* number : {"A", "B", "C"}) {
      products.Append(NewProduct(number));
      Save(products[products.Size()], number + file);
      Processes()->AddProducts(products[products.Size()]);
    }
    SaveAndClose();
    // All three documents leave the session but two files are deleted, so B can be loaded again
    // from disk while A and C cannot.
    for (const auto& product : products)
      ZEMDocumentServices::Remove(*ZEMSpecGetObjectDocument(product));
    for (const char* lost : {"A", "C"}) std::filesystem::remove(directory.Path(lost + file));
    Open();
    ASSERT_EQ(Entries().Size(), 3);

    const ScopedEnvironment walk("KRZ_PRDRESCTX_CLEANUP", cleanup);
    // The tree still has instances of the missing products, so they are found by instance name.
    // The loop runs over a list fetched once, which the removal inside it does not change.
    for (const ZEMIProduct_var instance : Products()) {
      if (instance->GetInstanceName() == removed) Processes()->RemoveProducts(instance);
    }
    std::vector<std::string> entries;
    for (const ZEMIProduct_var entry : Entries()) {
      entries.push_back(entry ? entry->GetPartNumber().str() : "-");
    }
    EXPECT_EQ(entries, left) << removed << (cleanup ? " to the end" : "");
    ZEMDocumentServices::Remove(*document);
  }
}

TEST_F(Contexts, ACopiedResourceIsSmartAndTellsTheExitsOfItsParts) {
  const ScopedEnvironment never("KRZ_PMD_SMART_SYNC", "0");
  // The cache setting is made through a static call, so a separate process keeps it away from the
  // other tests.
  InNewProcess([this] {
    ZEMPrdSettings::SetCacheOn(true);
    const ZEMIQPFProcessContainer_var other = NewDocument("Process")->GetRootContainer();
    ObjectList smart;
    ObserveHost("MakeSoftAssemblyWithSmartSynchroForProcess", smart);
    other->AddResources(NewProduct("Robot", {"Arm"}));
    const ZEMIProduct_var robot = Take(other->GetResources())[1];
    // The exit sits on the arm inside the robot, not on the robot, so the check covers matching
    // below the copied node.
    const ZEMSpecObject_var exit =
        FeatureOf(robot->ListChildren()[1])
            .AddExtension(*FindBuiltInStartUp(kProcessCatalog, "QPFPosition"), other);

    ZEMIQPFProcContCCP_var(Processes())->AddCopiedResources(robot);
    // Observation was already on when the robot was added to the other document, yet the list
    // holds just the copy: with this switch at 0, a plain addition is not reported.
    EXPECT_EQ(smart, Resources());
    EXPECT_EQ(ZEMIProduct_var(Resources()[1])->ListChildren()[1],
              exit->GetSpecObject(Keys::GetKeyQPFPositionComponent));
  });
}

// As members, the switches are set before the test body runs and last until the fixture is
// destroyed, so they also cover each Reopen.
class SynchronisedContexts : public Contexts {
  ScopedEnvironment _smart{"KRZ_PMD_SMART_SYNC", "99"};
  ScopedEnvironment _extra{"KRZ_PMD_EXTRA_SYNC", "1"};
};

TEST_F(SynchronisedContexts, AreSmartWhateverTheCacheAndRefreshedWhenLoaded) {
  InNewProcess([this] {
    ZEMPrdSettings::SetCacheOn(false);
    const ZEMIProduct_var part = NewProduct("Part");
    const ZEMIProduct_var robot = NewProduct("Robot");
    ObjectList smart, refreshed;
    ObserveHost("MakeSoftAssemblyWithSmartSynchroForProcess", smart);
    Processes()->AddProducts(part);
    Processes()->AddResources(robot);
    EXPECT_THAT(smart, ElementsAre(Products()[1], Resources()[1]));

    // Observed from here on, so that calls made while adding do not count. The refresh receives
    // the reference products, whereas the smart list above holds their instances.
    ObserveHost("RefreshComponents", refreshed);
    Reopen();
    EXPECT_THAT(refreshed, ElementsAre(part, robot));
  });
}

TEST_F(Contexts, ImportedFilesShareOneHolderAndAFailureIsReported) {
  EXPECT_EQ(Importer()->IsFileTypeImportable("wcl"), S_OK);
  // The file type is compared with regard to case.
  EXPECT_EQ(Importer()->IsFileTypeImportable("WCL"), E_FAIL);
  Processes()->AddProducts(NewProduct("Assembly", {"A", "B"}));
  Listen(Root());
  EXPECT_EQ(Importer()->AddProducts(directory.Write("Cell.wcl", ""), "wcl"), S_OK);
  EXPECT_EQ(Importer()->AddProducts(directory.Write("Gun.dev", ""), "dev"), S_OK);
  // This file was never written, so the import fails, but an event is still expected, which makes
  // three. Imports report no instance name, unlike AddProducts.
  EXPECT_TRUE(FAILED(Importer()->AddResources(directory.Path("Missing.dev"), "dev")));
  EXPECT_THAT(Heard(), testing::AllOf(testing::SizeIs(3), testing::Each("Process: 13 ZEMQPFCont")));

  // The first import creates the holder and the second reuses it, so the tree shows two products
  // while the list has three entries: the assembly and one for each imported file.
  EXPECT_THAT(InstanceNames(Products()), ElementsAre("Assembly.1", "HOVAR_Item.1"));
  EXPECT_THAT(InstanceNames(ZEMIProduct_var(Products()[2])->ListChildren()),
              ElementsAre("Cell.1", "Gun.1"));
  EXPECT_EQ(Entries().Size(), 3);
}

TEST_F(Contexts, AreReorderedOnlyByAPermutation) {
  for (const char* number : {"A", "B", "C"}) Processes()->AddProducts(NewProduct(number));
  // Positions count from 1. These orders are in turn too short, repeat 1, go beyond 3 and start
  // below 1.
  for (const ZEMRawCollint& order : {ZEMRawCollint{2, 1}, {1, 1, 2}, {2, 3, 4}, {0, 1, 2}}) {
    EXPECT_EQ(Importer()->ReorderProducts("PRODUCT", order), E_INVALIDARG);
  }
  // An unknown kind throws, whereas a bad order is answered with a return code.
  EXPECT_THROW(Importer()->ReorderProducts("ITEM", {1, 2, 3}), ErrorPtr<ZEMError>);
  // Three products need three positions, and the surplus 9 is ignored. The order 3, 1, 2 puts C
  // first, then A and B, and it has to survive reopening.
  EXPECT_EQ(Importer()->ReorderProducts("PRODUCT", {3, 1, 2, 9}), S_OK);
  Reopen();
  EXPECT_THAT(InstanceNames(Products()), ElementsAre("C.1", "A.1", "B.1"));
}

TEST_F(Contexts, ArePublishedByTheRootContainerWithWhatTheyPublish) {
  Processes()->AddResources(NewProduct("Robot"));
  Processes()->AddProducts(NewProduct("Part", {"Bolt"}));
  ZEMListValZEMISpecObject_var children;
  const ZEMIParmPublisher_var publisher = ZEMILiteralsRoot_var(Processes())->GetParmPublisher();
  // An unknown interface name must add nothing, because the same list is filled by the next call
  // and compared as a whole.
  publisher->GetAllChildren("NoSuchInterface", children);
  publisher->GetDirectChildren("ZEMIProduct", children);
  // The bolt counts as a direct child although it lies inside the part. Products come before
  // resources, even though the robot was added first.
  EXPECT_THAT(InstanceNames({children.begin(), children.end()}),
              ElementsAre("Part.1", "Bolt.1", "Robot.1"));
}

TEST_F(Contexts, ABillOfMaterialGrowsInTheProductContainer) {
  const ZEMIQPFMBOMFactory_var factory = Processes();
  const ZEMIProduct_var top = factory->CreateMBOMProduct(nullptr);
  const ZEMIProduct_var part = factory->CreateMBOMProduct(top);
  const ZEMIProduct_var setup = factory->CreateProductSetup(top);
  EXPECT_THAT(top->ListChildren(), ElementsAre(part, setup));
  EXPECT_TRUE(IsKindOf(ContainerOf(top), "QPFProdCont"));
  EXPECT_TRUE(IsKindOf(setup->GetReferenceProduct(), "ASMPRODUCTSETUP"));
  // Without a father there is nothing to be an instance in, so the result is the reference product
  // itself.
  EXPECT_EQ(factory->CreateProductSetup(nullptr)->IsReference(), S_OK);
}

TEST_F(Contexts, RequirementsFollowReplacedResourcesAndGoWhenUnfulfilled) {
  for (const char* number : {"Old", "New"}) Processes()->AddResources(NewProduct(number));
  const ZEMIQPFActivity_var activity = NewChild(Root());
  const ZEMIQPFResourceManagement_var resources = activity;
  const auto uses = ZEMIQPFResourceManagement::Process_Uses_Resource;
  ASSERT_EQ(resources->AddResource(Resources()[1], uses, false), S_OK);

  ZEMBaseUnknown_Associations replacements;
  // The association runs from the old instance to the new one, and the requirement of the activity
  // has to follow it.
  replacements.AddAssociation(Resources()[1], Resources()[2]);
  EXPECT_EQ(Services::ReplaceResources(document.get(), replacements), S_OK);
  EXPECT_THAT(InstanceNames(Take(resources->GetResources({}, uses))), ElementsAre("New.1"));

  // S_FALSE means that nothing had to be cleaned, as New.1 is still in the document. Once it is
  // removed, the requirement has no resource to point to and the next call returns S_OK.
  EXPECT_EQ(Services::CleanResources(activity.get()), S_FALSE);
  Processes()->RemoveResources(Resources()[2]);
  EXPECT_EQ(Services::CleanResources(activity.get()), S_OK);
  EXPECT_EQ(document->FindContainer("ResourcesCont")->CountFeatures(), 1u);
}

TEST_F(Contexts, TellWhetherAProductIsADefaultItem) {
  for (const char* number : {"Used", "Unused"}) Processes()->AddProducts(NewProduct(number));
  ZEMIQPFFlowMgt_var(NewChild(Root()))->CreateProductOutput(nullptr)->SetDefaultItem(Products()[1]);
  const ZEMIQPFActivityRoot_var root = Root();
  const ObjectList all = Products();
  // One default item in the list is enough for S_OK, so the full list passes although it also
  // holds the unused product. The null here must be tolerated and does not count as a use.
  const ObjectList unused{all[2], nullptr};
  EXPECT_EQ(Services::UsedAsDefaultItem(&all, root.get()), S_OK);
  EXPECT_EQ(Services::UsedAsDefaultItem(&unused, root.get()), E_FAIL);
}

/// A cut where a process only shows a product would take it from the product's own document, and
/// from every process that shows it.
TEST_F(Contexts, AProductIsCutInItsOwnDocumentAndRefusedWhereItIsOnlyShown) {
  const ZEMIProduct_var parts = NewProduct("Parts", {"One", "Two"});
  ZEMDocument& products = *ZEMSpecGetObjectDocument(parts);
  const std::string partsFile = Save(parts, "Parts.ZEMProduct");
  Processes()->AddProducts(parts);
  const ZEMIProduct_var shown = Products()[1];
  const ZEMIProduct_var one = shown->ListChildren()[1];
  const ZEMIQPFActivity_var work = NewChild(Root());
  ZEMIQPFItemMgt_var(work)->AddItem(one);
  // Fills the clipboard beforehand. Pasting after the refusals must still yield this product,
  // which shows that a refused cut leaves the clipboard alone.
  ASSERT_TRUE(ZEMCCP_Actor::Copy({NewProduct("Kept")}));
  // Both documents are captured as text, so any change by a refused removal, in the process or in
  // the product, shows up in the comparison.
  const std::string plan = WriteDocument(*document), held = WriteDocument(products);

  Listen(Root());
  // Through the container of the product or that of an activity beside it, and as a drag or a
  // delete.
  const std::function<void()> removals[] = {
      [&] { ZEMCCP_Actor::Cut({one}); },
      [&] {
        // The activity could be cut by itself, but the selection must be refused as a whole, or
        // the plan would lose it.
        ZEMCCP_Actor::Cut({work, one});
      },
      [&] { ZEMCCP_Actor::Drag({one}, {shown}); },
      [&] { ZEMCCP_Actor::Delete({one}); },
  };
  for (const auto& removal : removals) {
    try {
      removal();
      ADD_FAILURE() << "not refused";
    } catch (const ErrorPtr<ZEMInputError>& error) {
      EXPECT_EQ(error->GetMsgId(), "ShownFromElsewhere");
      // The message names the instance and the file that owns it, which is where the cut can be
      // made.
      EXPECT_THAT(error->GetNLSRequestParams(), ElementsAre("One.1", partsFile));
    }
    EXPECT_TRUE(WriteDocument(*document) == plan);
    EXPECT_TRUE(WriteDocument(products) == held);
    EXPECT_THAT(Heard(), IsEmpty());
  }

  EXPECT_THAT(InstanceNames(ZEMCCP_Actor::Paste({parts})), ElementsAre("Kept.1"));
  // The same kind of cut is accepted when it is addressed to the product's own document, and the
  // instance shown in the process follows at once.
  ASSERT_TRUE(ZEMCCP_Actor::Cut({parts->ListChildren()[2]}));
  EXPECT_THAT(InstanceNames(shown->ListChildren()), ElementsAre("One.1", "Kept.1"));
  Save(parts, "Parts.ZEMProduct");
  SaveAndClose();
  // Dropping the open product document makes the process load it from the saved file, not from the
  // session.
  ZEMDocumentServices::Remove(products);
  Open();
  // Loading must not alter the process: written out again, it equals the file on disk.
  EXPECT_TRUE(WriteDocument(*document) == ContentOf(directory.Path("Plan.ZEMProcess")));
  const ZEMIProduct_var again = Products()[1];
  EXPECT_THAT(InstanceNames(again->ListChildren()), ElementsAre("One.1", "Kept.1"));
  const ZEMIQPFItemMgt_var reopened =
      Take(ZEMIQPFChildManagement_var(Root())->GetChildren("PhysicalActivity"))[1];
  // The item assigned before saving must resolve to the instance in the newly loaded tree.
  EXPECT_THAT(Take(reopened->GetItems("Item", ZEMIQPFItemMgt::AnyAssignment)),
              ElementsAre(again->ListChildren()[1]));
}

}  // namespace
}  // namespace test
}  // namespace zenthra
