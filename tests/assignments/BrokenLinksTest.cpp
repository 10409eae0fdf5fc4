/*
 * Deletes or closes product documents that a process still refers to, then checks how the dangling
 * links are counted, described and removed. The fixture assigns products to one activity, and
 * Reopen loads the process again so that the links are resolved against what is left on disk. The
 * tests first read the damage, then repair it through the services and compare the messages sent
 * with what remains in the activity, the product context and the list of positions.
 */
#include <filesystem>

#include "assignments/ZEMPcsBrokenLinksServices.h"
#include "assignments/positions/ZEMQPFPositionServices.h"
#include "foundation/Contexts.h"
#include "foundation/Reassignment.h"
#include "platform/process_interfaces/ZEMIQPFMovable.h"
#include "tests/assignments/Workshop.h"

namespace zenthra::test {
namespace {

using Services = ZEMPcsBrokenLinksServices;
using enum ZEMIQPFItemMgt::ZEMQPFAssignmentType;
using testing::ElementsAre;
using testing::IsEmpty;

/// A process with the items P and Q, of which P's document goes missing.
class BrokenLinks : public Workshop {
 protected:
  // The file is deleted by the function given to Reopen. The activity is fetched again afterwards
  // because the old handle belongs to the document as it was before; p and q are not renewed, so
  // later checks read the products from the process.
  void LoseP() {
    Reopen([&] { std::filesystem::remove(folder.Path("P.ZEMProduct")); });
    a = FirstActivity();
  }
  ZEMIContainer_var Container() const { return document->GetRootContainer(); }
  // Dereferences the first ProductContext member directly, so the process must already hold one.
  ZEMSpecObject& Context() const {
    return *Container()->FirstMember(QueryMetaObject("ProductContext"));
  }

  ZEMBaseUnknown_var a = NewActivity();
  const ZEMIProduct_var p = NewItem("P"), q = NewItem("Q");
};

TEST_F(BrokenLinks, AreNamedCountedAndRemovedFromAnActivity) {
  const auto reference = p->GetReferenceProduct();
  // P is held twice, by an Attach and a Subtraction assignment, and Q once as Plain. Both are also
  // added as kRunsOn resources.
  Assign(a, reference, Attach);
  AssignItem(reference, a, Subtraction);
  AssignItem(q, a, Plain);
  ZEMIQPFResourceManagement_var(a)->AddResource(reference, kRunsOn, true);
  ZEMIQPFResourceManagement_var(a)->AddResource(q, kRunsOn, true);
  EXPECT_FALSE(Services::IsBrokenLink(Container(), "Product"));
  LoseP();

  EXPECT_TRUE(Services::IsBrokenLink(Container(), "Product"));
  // The kind is compared with regard to case.
  EXPECT_FALSE(Services::IsBrokenLink(Container(), "product"));
  const ZEMISpecAttrKey* key = Context().GetAttrKey(kListContext);
  ZEMUnicodeString text;
  // The context lists two products, P and Q, so index 3 is out of range. Index 1 is the first
  // entry, P.
  EXPECT_EQ(Services::GetBrokenLinksInfos(&Context(), key, 3, text), E_INVALIDARG);
  EXPECT_EQ(Services::GetBrokenLinksInfos(&Context(), key, 1, text), S_OK);
  EXPECT_EQ(text, "DocName      : " + folder.Path("P.ZEMProduct"));
  // The two broken assignments are those of P. Once broken, the Attach one is counted as Plain,
  // which gives 2 in all, 1 Plain, 1 Subtraction and 0 Attach.
  for (const auto& [type, count] :
       {std::pair{AnyAssignment, 2}, {Plain, 1}, {Subtraction, 1}, {Attach, 0}, {Processed, 0}}) {
    EXPECT_EQ(Services::GetItemsWithBrokenLinks(a, type), count) << type;
  }
  EXPECT_EQ(Services::GetResourcesWithBrokenLinks(a, kRunsOn), 1);
  EXPECT_EQ(Services::GetResourcesWithBrokenLinks(a, kUses), 0);

  // Detach fits neither assignment of P, yet both are removed; the healthy one of Q stays with its
  // input.
  Services::RemoveItem(a, Detach);
  EXPECT_THAT(Sent({"38/18", "18"}), ElementsAre("38/18", "38/18", "18"));
  EXPECT_EQ(ItemsOf(a).Size(), 1);
  EXPECT_EQ(InputCount(a), 1);
  // Here too the link type does not narrow the removal: the broken resource was added as kRunsOn
  // and goes although kUses is given.
  Services::RemoveResource(a, kUses);
  EXPECT_THAT(Sent(), ElementsAre("16"));
  EXPECT_EQ(FeatureOf(a).ListPointing(Keys::GetKeyPhysicalRsRqPhysicActivity).Size(), 1);
}

/// A product document closed unsaved leaves links that nothing reads again: as an item of it would
/// be, its resource is kept as a broken assignment until the broken-link services remove it.
TEST_F(BrokenLinks, AResourceOfADocumentClosedUnsavedIsListedNowhere) {
  const ZEMIProduct_var tools = NewProduct("Tools", {"Arm"});
  ZEMIQPFResourceManagement_var resources = a;
  ASSERT_EQ(resources->AddResource(tools->ListChildren()[1], kUses, true), S_OK);
  ASSERT_EQ(resources->AddResource(q, kRunsOn, true), S_OK);
  ZEMDocumentServices::Remove(*FeatureOf(tools).GetDocument());
  // The same expectations hold right after the document is closed and again once the process has
  // been reopened.
  for (const bool reopened : {false, true}) {
    if (reopened) {
      Reopen();
      resources = a = FirstActivity();
    }
    const ObjectList listed =
        Take(resources->GetResources("", ZEMIQPFResourceManagement::AllLinkTypes));
    // The one resource listed is Q. Arm shows up neither in the list nor in the kUses count, only
    // in the count of broken links.
    EXPECT_EQ(listed.Size(), 1) << reopened;
    EXPECT_TRUE(IsLiveFeature(listed.FirstOrEmpty())) << reopened;
    EXPECT_EQ(resources->GetNumberOfResources(kUses), 0) << reopened;
    EXPECT_EQ(Services::GetResourcesWithBrokenLinks(resources, kUses), 1) << reopened;
    EXPECT_EQ(Services::GetResourcesWithBrokenLinks(resources, kRunsOn), 0) << reopened;
  }
  Services::RemoveResource(a, kUses);
  EXPECT_THAT(Sent(), ElementsAre("16"));
  EXPECT_EQ(
      Services::GetResourcesWithBrokenLinks(resources, ZEMIQPFResourceManagement::AllLinkTypes), 0);
  EXPECT_EQ(FeatureOf(a).ListPointing(Keys::GetKeyPhysicalRsRqPhysicActivity).Size(), 1);
}

TEST_F(BrokenLinks, RemovingOneFromTheContextSparesTheOtherProducts) {
  for (const auto& item : {p, q}) {
    Assign(a, item, Plain);
    ZEMQPFPositionServices::CreatePosition(nullptr, nullptr, As<ZEMIQPFMovable>(item), nullptr,
                                           document.get());
  }
  LoseP();
  // With two products in the context the valid indices are 1 and 2, so 0 and 3 lie just outside on
  // either side. The refused calls must not send anything.
  for (const int index : {0, 3}) {
    EXPECT_EQ(Services::RemoveBrokenLink(Container(), index, "Product", 3), E_INVALIDARG);
  }
  EXPECT_THAT(Sent(), IsEmpty());

  // Taking P out with its dependents also removes its assignment and its position. What is left
  // everywhere is the product, context entry, assignment and position of Q.
  EXPECT_EQ(Services::RemoveBrokenLink(Container(), 1, "Product", Services::kWithDependents), S_OK);
  EXPECT_THAT(Sent({"18", "14", "40"}), ElementsAre("18", "14", "40"));
  const ObjectList products = Take(Process()->GetProducts());
  EXPECT_THAT(InstanceNames(products), ElementsAre("Q.1"));
  EXPECT_THAT(Context().GetListOfObjects(kListContext),
              ElementsAre(ZEMIProduct_var(products[1])->GetReferenceProduct()));
  EXPECT_EQ(ItemsOf(a), products);
  EXPECT_EQ(Services::GetItemsWithBrokenLinks(a, AnyAssignment), 0);
  std::unique_ptr<ObjectList> positions;
  ZEMQPFPositionServices::GetAllPositions(document.get(), Out(positions));
  EXPECT_EQ(positions->Size(), 1);
}

/// The removal of R's product takes every entry that reads as empty, P's among them; P's own
/// product stays in the tree.
TEST_F(BrokenLinks, RemovingOneFromTheContextTakesTheOtherBrokenOnesAlong) {
  const ZEMIProduct_var r = NewItem("R");
  // Both files vanish during the same reopening, so the context has two broken entries, at 1 and
  // 3, with Q between them.
  Reopen([&] {
    for (const char* lost : {"P.ZEMProduct", "R.ZEMProduct"}) {
      std::filesystem::remove(folder.Path(lost));
    }
  });
  EXPECT_EQ(Services::RemoveBrokenLink(Container(), 3, "Product", Services::kWithDependents), S_OK);
  TextList names;
  Services::GetBrokenLinksDocName(Container(), names, "Product");
  EXPECT_TRUE(names.empty());
  // Three entries less the two broken ones leaves Q.
  EXPECT_EQ(Context().GetListSize(kListContext), 1);
  EXPECT_THAT(InstanceNames(Take(Process()->GetProducts())), ElementsAre("P.1", "Q.1"));
}

}  // namespace
}  // namespace zenthra::test
