/*
 * Swaps the resources of an activity for others and checks what it holds afterwards. The fixture
 * gives one activity P in three ways and empties the record of notifications. Most cases then call
 * ReassignResources or UpdateLinks and compare links, items and inputs through ExpectHeld. The
 * last one follows a changed reference product into the list of the resource container.
 */
#include "foundation/Reassignment.h"

#include "foundation/Contexts.h"
#include "foundation/ZEMProcessUtilities.h"
#include "platform/frame/ZEMApplicationFrame.h"
#include "tests/assignments/Workshop.h"

namespace zenthra::test {
namespace {

using enum ZEMIQPFItemMgt::ZEMQPFAssignmentType;
using testing::ElementsAre;
using testing::IsEmpty;

/// An activity that uses P, runs on it and attaches it.
class Reassignment : public Workshop {
 protected:
  Reassignment() {
    a->AddResource(p, kUses, true);
    a->AddResource(p, kRunsOn, true);
    AssignItem(p, a, Attach);
    Sent();
  }

  // Inputs are counted against attached items, so an item that went without its input, or the
  // reverse, shows up here.
  void ExpectHeld(const ObjectList& used, const ObjectList& runOn, const ObjectList& attached) {
    EXPECT_EQ(Take(a->GetResources("Resource", kUses)), used);
    EXPECT_EQ(Take(a->GetResources("Resource", kRunsOn)), runOn);
    EXPECT_EQ(ItemsOf(a, Attach), attached);
    EXPECT_EQ(InputCount(a), attached.Size());
  }

  const ZEMIQPFResourceManagement_var a = NewActivity();
  const ZEMIProduct_var p = NewResource("P"), q = NewResource("Q");
};

TEST_F(Reassignment, KeepsEveryWayInWhichTheResourceWasHeld) {
  EXPECT_EQ(ReassignResources(a, {q}, {p}), E_FAIL);
  // Order matters: with Q first, which is not held, two old resources against one new one are
  // refused, while with P first they are accepted.
  EXPECT_EQ(ReassignResources(a, {q, p}, {q}), E_INVALIDARG);
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_EQ(ReassignResources(a, {p, q}, {q}), S_OK);
  ExpectHeld({q}, {q}, {q});
}

TEST_F(Reassignment, TwoResourcesCanChangePlaces) {
  a->AddResource(q, kUses, true);
  AssignItem(q, a, Attach);
  // Both moves count as one exchange that keeps positions: used {P, Q} becomes {Q, P}, and run on
  // {P} becomes {Q}.
  EXPECT_EQ(ReassignResources(a, {p, q}, {q, p}), S_OK);
  ExpectHeld({q, p}, {q}, {q, p});
}

TEST_F(Reassignment, TheLinksOfAChildAreNotTheFathers) {
  ZEMIQPFResourceManagement_var(root)->AddResource(p, kUses, true);
  EXPECT_EQ(UpdateLinks(root, {p}, {q}), S_OK);
  EXPECT_THAT(Take(ZEMIQPFResourceManagement_var(root)->GetResources({}, kUses)), ElementsAre(q));
  EXPECT_EQ(ZEMIQPFResourceManagement_var(root)->GetNumberOfResources(kRunsOn), 0);
  ExpectHeld({p}, {p}, {p});
}

TEST_F(Reassignment, ARefusedReplacementLeavesTheOldAssignment) {
  EXPECT_EQ(ReassignResources(a, {p}, {nullptr}), E_FAIL);
  ExpectHeld({p}, {p}, {p});
  // An activity can be linked as a resource, but is no item.
  const auto other = NewActivity();
  // The call reports E_FAIL although both links have gone over to the other activity; only the
  // attachment stays with P.
  EXPECT_EQ(ReassignResources(a, {p}, {other}), E_FAIL);
  ExpectHeld({other}, {other}, {p});
}

TEST_F(Reassignment, TheResourceContextFollowsAChangedReference) {
  const auto former = q->GetReferenceProduct(), successor = NewProduct("Successor");
  FeatureOf(q).Reference()->PlugToReference(FeatureOf(successor));
  EXPECT_EQ(ZEMProcessUtilities::ReplaceExternalLink(former, q, 2), E_FAIL);
  ZEMFrmEditor editor(document);
  ZEMFrmEditor::SetCurrentEditor(&editor);
  EXPECT_EQ(ZEMProcessUtilities::ReplaceExternalLink(former, q, 1), E_FAIL);
  EXPECT_EQ(ZEMProcessUtilities::ReplaceExternalLink(former, q, 2), S_OK);
  ZEMFrmEditor::SetCurrentEditor(nullptr);
  EXPECT_THAT(
      document->FindContainer("ResourcesCont")->FirstMember()->GetListOfObjects(kListContext),
      ElementsAre(p->GetReferenceProduct(), successor));
}

}  // namespace
}  // namespace zenthra::test
