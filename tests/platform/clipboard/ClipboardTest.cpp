/*
 * Copies, cuts and drags features and products, then checks what the pasted ones own and where
 * their links lead. A copy takes a snapshot of the selected features with their components; each
 * paste makes new features from it, in the same or another document. Links inside the selection
 * are redirected to the new features, and links out of it still lead to the original target.
 */
#include <gmock/gmock.h>

#include "platform/clipboard/Clip.h"
#include "platform/clipboard/ZEMCCP_Actor.h"
#include "platform/clipboard/ZEMICutAndPastable.h"
#include "platform/frame/ZEMPathElement.h"
#include "tests/support/Features.h"
#include "tests/support/Products.h"
#include "tests/support/Sandbox.h"

namespace zenthra::test {
namespace {

using testing::ElementsAre;

class Clipboard : public testing::Test {
 protected:
  ObjectList PasteInto(const Store& target) { return ZEMCCP_Actor::PasteInto(target.container); }

  const ZEMFormat format{"Store"};
  Store store;
};

TEST_F(Clipboard, ACopyHasItsOwnComponentsAndKeepsItsLinksToTheRest) {
  const auto outside = store.Add("Outside");
  const auto whole = store.Add("Whole");
  const auto left = store.Add("Left", whole);
  const auto right = store.Add("Right", whole);
  left->SetInteger(kSize, 7);
  left->Append(kPeers, right);
  left->Append(kPeers, outside);
  // The right part takes its peer from the left part, so the value set on the left next is seen on
  // both.
  right->Bind(kPeer, *left, kPeer);
  left->SetSpecObject(kPeer, whole);

  // The left part is selected as well as the whole that owns it, yet a single feature is pasted,
  // with the left part inside.
  ASSERT_TRUE(ZEMCCP_Actor::Copy({Make<ZEMPathElement>(whole), left}));
  // Changed after the copy, so a pasted 7 shows that the values were taken when copying and not
  // when pasting.
  left->SetInteger(kSize, 8);
  const ObjectList pasted = PasteInto(store);

  ASSERT_EQ(pasted.Size(), 1);
  ZEMSpecObject& copy = FeatureOf(pasted[1]);
  const ObjectList parts = copy.GetListOfObjects(kParts);
  EXPECT_NE(copy.GetName(), "Whole");
  ASSERT_THAT(FeatureNames(parts), ElementsAre("Left", "Right"));
  EXPECT_EQ(FatherOf(parts[1]), &copy);
  EXPECT_EQ(FeatureOf(parts[1]).GetInteger(kSize), 7);
  // The link to the right part now leads to the pasted right part, and the one to the feature
  // outside is unchanged.
  EXPECT_EQ(FeatureOf(parts[1]).GetListOfObjects(kPeers), (ObjectList{parts[2], outside}));
  EXPECT_EQ(FeatureOf(parts[2]).GetSpecObject(kPeer), &copy);
  EXPECT_EQ(outside->ListPointing(), (ObjectList{left, parts[1]})) << "but not by the clipboard";
}

TEST_F(Clipboard, CopiesArePointedAtInTheOrderOfTheirSources) {
  const auto hub = store.Add("Hub");
  ObjectList selection{hub};
  for (const int size : {1, 2, 3}) {
    const auto spoke = store.Add();
    spoke->SetInteger(kSize, size);
    spoke->SetSpecObject(kPeer, hub);
    // Inserting at 2 keeps the hub first and puts the spokes in as 3, 2, 1, while they point at
    // the hub as 1, 2, 3. The pasted order must follow the pointing, not the selection.
    selection.InsertAt(2, spoke);
  }
  ZEMCCP_Actor::Copy(selection);
  std::vector<int> sizes;
  for (const auto& spoke : FeatureOf(PasteInto(store)[1]).ListPointing(kPeer)) {
    sizes.push_back(FeatureOf(spoke).GetInteger(kSize));
  }
  EXPECT_THAT(sizes, ElementsAre(1, 2, 3));
}

TEST_F(Clipboard, ACutOutlivesItsDocumentAndCanBePastedAgainAndAgain) {
  const TemporaryDirectory directory;
  const auto whole = store.Add("Whole");
  whole->SetSpecObject(kPeer, store.Add("Outside"));
  store.Add("Part", whole);
  ASSERT_TRUE(ZEMCCP_Actor::Cut({whole}));
  // The part went with its whole; the outside feature is all that remains.
  EXPECT_EQ(store.container->CountFeatures(), 1);
  store.SaveAs(directory.Path("source.ZEMProduct"));
  store.Close();

  const Store other;
  PasteInto(other);
  const ZEMSpecObject* outside = FeatureOf(PasteInto(other)[1]).GetSpecObject(kPeer);
  // Two pastes of a whole with its part make four features; the outside one is linked to and not
  // copied.
  EXPECT_EQ(other.container->CountFeatures(), 4);
  ASSERT_TRUE(outside);
  EXPECT_TRUE(ZEMClipIsDocSource(outside->GetDocument()));
  EXPECT_FALSE(ZEMClipIsDocSource(other.document.get()));

  EXPECT_THAT(ZEMCCP_Actor::PasteInto(other.container, "NoSuchFormat"), ElementsAre());
  ZEMCCP_Actor::Clear();
  // After clearing there is nothing to paste, and the count below shows that the target was not
  // touched.
  EXPECT_THAT(PasteInto(other), ElementsAre());
  EXPECT_EQ(other.container->CountFeatures(), 4);
}

TEST_F(Clipboard, ADragKeepsWhatNoTargetTakesIn) {
  const auto dragged = store.Add("Dragged");
  // The target does not take the dragged feature in, so removing the source would lose it.
  ZEMCCP_Actor::Drag({dragged}, {store.Add("Target")});
  EXPECT_TRUE(IsAlive(dragged));
}

TEST_F(Clipboard, ADeepTreeIsCopiedWithoutRecursion) {
  constexpr int kDepth = 20'000;
  ZEMSpecObject_var top = store.Add();
  for (int level = 1; level < kDepth; ++level) {
    const auto father = store.Add();
    // Hangs the tree built so far under the new father, then makes that father the top, so the
    // tree gains a level in each round. Copying it with one call per level would nest 20,000 deep.
    father->Append(kParts, std::exchange(top, father));
  }
  ZEMCCP_Actor::Copy({top});
  const Store other;
  PasteInto(other);
  EXPECT_EQ(other.container->CountFeatures(), kDepth);
}

TEST(ProductClipboard, ADraggedProductKeepsItsNamePartsAndPlacement) {
  const ZEMIProduct_var line = NewProduct("Line", {"Cell"});
  const ZEMIProduct_var cell = line->ListChildren()[1];
  const ZEMIProduct_var robot = line->AddProduct(NewProduct("Robot", {"Tool"}));
  robot->SetInstanceName("Welder");
  ZEMIMovable_var(robot)->SetPosition(Placement(90, 1, 2, 3));

  // A product cannot be dragged into itself; nothing is moved and the cell stays where it is.
  EXPECT_THAT(ZEMCCP_Actor::Drag({cell}, {cell}), ElementsAre());
  const ZEMIMovable_var moved = ZEMCCP_Actor::Drag({robot}, {cell}).FirstOrEmpty();

  // The robot is listed once, so it was moved and not doubled. It keeps the name "Welder", where a
  // newly added product would get a name such as "Cell.1".
  EXPECT_THAT(InstanceNames(line->ListAllChildren()), ElementsAre("Cell.1", "Welder", "Tool.1"));
  EXPECT_THAT(moved->GetPosition(), IsPlacement(90, 1, 2, 3));
}

}  // namespace
}  // namespace zenthra::test
