/*
 * Exercises the assignment of items to activities: adding and removing by type, batches, flows
 * that carry the result of one activity to the next, and searches through preceding activities and
 * detailed documents. Most tests build a small process with Workshop, call Sent to clear the
 * messages of the set-up, act, and then compare the lists and messages. A feature extension
 * defined here gives the search tests an item that is not a product. The message order is part of
 * what is checked, so inserting a call between Sent and the expectation changes the result.
 */
#include "assignments/ZEMEPcsFeatureItem.h"
#include "assignments/ZEMQPFItemServices.h"
#include "foundation/ZEMQPFErrors.h"
#include "platform/process_interfaces/ZEMIQPFItemAttrMgt.h"
#include "platform/runtime/Binding.h"
#include "platform/scripting/Variant.h"
#include "tests/assignments/Workshop.h"

namespace zenthra::test {

/// Makes the version stamp, a feature like any other, an item in the way of another library.
class StampItem : public ZEMEPcsFeatureItem {
  ZEM_COMPONENT(StampItem);
};

ZEM_IMPLEMENT(StampItem, Extension, ZEMEPcsFeatureItem, "QPFVersionSU");
// Without this tie a QPFVersionSU feature could not be turned into a ZEMIQPFItem, which the test
// with Weld depends on.
ZEM_TIE(ZEMIQPFItem, StampItem);

namespace {

using Items = Workshop;
using enum ZEMIQPFItemMgt::ZEMQPFAssignmentType;
using testing::ElementsAre;
using testing::IsEmpty;

// Gives the message id and the first parameter of an input error, separated by a space, or an
// empty string when nothing is thrown. Exceptions of other types pass through and fail the test.
template <class Action>
std::string ErrorOf(Action action) {
  try {
    action();
  } catch (const ErrorPtr<ZEMQPFInputError>& error) {
    return error->GetMsgId() + " " + error->GetNLSRequestParams().FirstOrEmpty().str();
  }
  return {};
}

ObjectList UsedItems(ObjectRef activity) {
  ObjectList items;
  ZEMQPFItemServices::GetUsedItem(activity, &items, "Item");
  return items;
}

TEST_F(Items, AreListedAndRemovedByType) {
  const ZEMIQPFItemMgt_var a = NewActivity();
  const auto p = NewItem("Bolt"), q = NewItem("Nut");
  EXPECT_EQ(a->RemoveItem(p, AnyAssignment), 0);
  Sent();
  const auto s1 = a->AddItem(p, 0, Subtraction);
  const auto s2 = Assign(a, q, Attach), s3 = Assign(a, p, FirstUse);
  EXPECT_THAT(Sent(), ElementsAre("17/17", "17/17", "17/17"));
  EXPECT_EQ(FeatureOf(s1).GetName(), "ActSpec_Bolt.1");

  // Processed covers both assignments of Bolt, FirstUse and Subtraction. Asking for Subtraction
  // alone lists no item, though such an assignment was added.
  EXPECT_THAT(ItemsOf(a, Processed), ElementsAre(p, p));
  EXPECT_THAT(ItemsOf(a, Subtraction), ElementsAre());
  EXPECT_THAT(ItemsOf(a, Attach), ElementsAre(q));
  EXPECT_THAT(ItemsOf(a), ElementsAre(p, q, p));
  EXPECT_THAT(Take(a->GetItems("MfgBase", AnyAssignment)), ElementsAre());
  // Without an item the specifications come in the order of creation; for a given item the newest
  // comes first, so s3 precedes s1.
  EXPECT_THAT(a->GetActivitySpecification({}, {}, AnyAssignment), ElementsAre(s1, s2, s3));
  EXPECT_THAT(a->GetActivitySpecification(p, {}, AnyAssignment), ElementsAre(s3, s1));
  EXPECT_THAT(a->GetActivitySpecification({}, {}, FirstUse), ElementsAre(s3));
  // Bolt counts as assigned; Nut, held only by an Attach assignment, does not.
  EXPECT_TRUE(ZEMIQPFItem_var(p)->IsAssigned(root));
  EXPECT_FALSE(ZEMIQPFItem_var(q)->IsAssigned(root));

  EXPECT_EQ(a->RemoveItem(p, Processed), 1);
  EXPECT_THAT(Sent(), ElementsAre("18"));
  // Two 38/18 messages come before the closing 18, whereas the Processed call above sent a lone
  // 18. Only Nut is left afterwards.
  EXPECT_EQ(a->RemoveItem(p, AnyAssignment), 1);
  EXPECT_THAT(Sent(), ElementsAre("38/18", "38/18", "18"));
  EXPECT_THAT(ItemsOf(a), ElementsAre(q));
}

TEST_F(Items, EveryTypeReadsBackAndAnUnknownOperatorAsNone) {
  const ZEMIQPFItemMgt_var a = NewActivity();
  const auto p = NewItem("P");
  // Doubling moves on by one bit, so each round tests a single type. All assignments stay on the
  // same activity and item, and each type still counts exactly 1, which shows that the types do
  // not overlap.
  for (int bit = Plain; bit <= Visualization; bit *= 2) {
    const auto type = static_cast<ZEMQPFAssignmentType>(bit);
    const auto made = Assign(a, p, type);
    EXPECT_THAT(a->GetActivitySpecification(p, {}, type), ElementsAre(made));
    EXPECT_EQ(a->GetNumberOfItems(type), 1);
  }
  const ZEMIQPFActivitySpecification_var odd = a->AddItem(p);
  // Starts as true so that the later EXPECT_FALSE proves the call has written to it. The same
  // question fails the first time and succeeds the second, so the order of the two calls matters.
  bool firstUse = true;
  EXPECT_EQ(odd->GetIsItemFirstUse(&firstUse), E_FAIL);
  EXPECT_EQ(odd->GetIsItemFirstUse(&firstUse), S_OK);
  EXPECT_FALSE(firstUse);
  odd->SetOperator("Attach");
  EXPECT_EQ(a->GetNumberOfItems(AnyAssignment), 9);
}

TEST_F(Items, AnInputGoesWithTheLastAssignmentThatUsesIt) {
  const ZEMIQPFItemMgt_var a = NewActivity();
  const auto p = NewItem("P");
  const auto input = ZEMIQPFFlowMgt_var(a)->CreateProductInput(p);
  // Four assignments share one input. Removing Plain takes two of them and leaves two; removing
  // Attach takes the rest, and the input goes with them.
  for (const auto type : {Plain, Plain, Attach, Attach}) Assign(a, p, type, input);

  a->RemoveItem(p, Plain);
  EXPECT_THAT(ItemsOf(a), ElementsAre(p, p));
  a->RemoveItem(p, Attach);
  EXPECT_FALSE(IsAlive(input));
  EXPECT_THAT(a->GetActivitySpecification({}, {}, AnyAssignment), ElementsAre());
}

TEST_F(Items, ABatchIsCheckedFirstAndAnnouncedOnce) {
  const ZEMIQPFItemMgt_var a = NewActivity();
  const auto p = NewItem("P"), q = NewItem("Q");
  const auto other = NewActivity();
  Sent();
  // The valid p at the front must not be added when a later entry is refused; the empty Sent below
  // confirms that the whole list is checked before anything changes.
  EXPECT_EQ(ErrorOf([&] { a->AddMultipleItems({p, {}}, 0, Plain, nullptr); }), "InputERR_1001 1");
  EXPECT_EQ(ErrorOf([&] {
              a->AddMultipleItems({p, other}, 0, Plain, nullptr);
            }),
            "InputERR_2002 PhysicalActivity");
  // Two items against a list of one: lists of unequal length yield an empty result and no
  // exception.
  EXPECT_TRUE(a->AddMultipleActSpecs({}, {p, q}, {p}, {}, 0, Plain, nullptr).empty());
  EXPECT_THAT(Sent(), IsEmpty());

  const ZEMRawCollint types{Attach, Detach};
  const ObjectList made =
      a->AddMultipleActSpecs({}, {p, q}, {nullptr, nullptr}, {}, 0, Plain, &types);
  // The two types do not match the three items, so all three fall back to Plain. That is why
  // Detach lists q just once, from the batch before.
  a->AddMultipleItems({p, q, p}, 0, Plain, &types);
  EXPECT_THAT(Sent(), ElementsAre("51/51", "51/51"));
  EXPECT_THAT(ItemsOf(a, Detach), ElementsAre(q));

  EXPECT_EQ(ErrorOf([&] { a->RemoveMultipleItems({p, {}}, Plain); }), "InputERR_1001 1");
  // Removes the two Plain assignments of p. The next call removes the Attach of p and the Detach
  // of q, leaving only the Plain assignment of q.
  a->RemoveMultipleItems({p, p}, Plain);
  a->RemoveMultipleActSpecs(made);
  EXPECT_THAT(Sent(), ElementsAre("38/18", "38/18", "52/52", "38/52"));
  EXPECT_THAT(ItemsOf(a), ElementsAre(q));
}

TEST_F(Items, TheResultOfAnActivityNeedsAnInputToHoldIt) {
  const auto a = NewActivity();
  const ZEMIQPFItemMgt_var b = NewActivity();
  const auto p = NewItem("P");
  Assign(a, p, Plain);
  const auto input = ZEMIQPFFlowMgt_var(b)->CreateProductInput({});
  // The input now stands for what activity a produces, so the assignment can be made without
  // naming an item and GetItem supplies the result. Asking twice returns the same object.
  input->SetProductInstance(a);
  const ZEMIQPFActivitySpecification_var held = Assign(b, {}, Plain, input);
  const ZEMIQPFItem_var result = held->GetItem();
  ASSERT_TRUE(result);
  EXPECT_EQ(held->GetItem(), result);
  EXPECT_THAT(UsedItems(b), ElementsAre(p));

  Sent();
  // The result is refused when no input comes with it, silently and without a message. The call
  // below passes the input and succeeds.
  EXPECT_FALSE(b->AddItem(result));
  EXPECT_FALSE(Assign(b, result, Plain));
  EXPECT_THAT(Sent(), IsEmpty());
  const ZEMIQPFActivitySpecification_var second =
      b->CreateActivitySpecification({}, result, input, {}, ZEMIQPFItemMgt::kAsFeature, Plain, 1);
  EXPECT_TRUE(second->GetItem());
}

TEST_F(Items, ABehaviorTakesPlainItemsOnly) {
  const ZEMIQPFItemMgt_var behavior = NewBehavior();
  const auto p = NewItem("P");
  EXPECT_FALSE(Assign(behavior, p, Attach));
  const ZEMRawCollint types{Attach, Plain};
  // The empty entry does not raise an error here; its place in the result stays empty, and p is
  // still assigned because its type is Plain.
  const ObjectList made = behavior->AddMultipleItems({nullptr, p}, 0, Plain, &types);
  EXPECT_FALSE(made[1]);
  EXPECT_THAT(ItemsOf(behavior), ElementsAre(p));
}

TEST_F(Items, UsedItemsComeFromAllThatPrecedes) {
  const auto a = NewActivity(), b = NewActivity(), c = NewActivity();
  const auto p = NewItem("P"), q = NewItem("Q"), s = NewItem("S"), t = NewItem("T");
  Link(a, b);
  Link(b, c);
  Assign(a, p, Plain);
  Assign(b, q, Plain);
  Assign(b, p, Plain);
  Assign(b, t, Attach);
  Assign(c, s, Plain);
  // The search starts at c and goes back through b to a. P is used by both b and a but listed
  // once, and T is left out because it is only attached.
  EXPECT_THAT(UsedItems(c), ElementsAre(s, q, p));
  // Closes the chain into a ring; the search has to end and give the same answer.
  Link(c, a);
  EXPECT_THAT(UsedItems(c), ElementsAre(s, q, p));

  const ZEMIQPFItemMgt_var process = root;
  ObjectList users;
  EXPECT_EQ(process->SubActivitiesForItem(As<ZEMIQPFItem>(p), &users, Plain), S_OK);
  EXPECT_THAT(users, ElementsAre(b, a));
  EXPECT_EQ(process->HasItemAssigned(As<ZEMIQPFItem>(t), Processed), S_FALSE);
  EXPECT_EQ(process->HasItemAssigned(As<ZEMIQPFItem>(t), Attach), S_OK);
}

TEST_F(Items, UsedItemsAreFoundAlongALongRowOfDiamonds) {
  const auto p = NewItem("P");
  auto join = NewActivity();
  Assign(join, p, Plain);
  for (int i = 0; i < 2000; ++i) {
    // The old join becomes the fork of the next diamond and a new join takes its place. With 2000
    // diamonds there are 2^2000 paths back to the start but only 6001 activities, so the search
    // can finish only if it does not walk an activity again for each path.
    const auto fork = std::exchange(join, NewActivity());
    for (const auto& branch : {NewActivity(), NewActivity()}) {
      Link(fork, branch);
      Link(branch, join);
    }
  }
  EXPECT_THAT(UsedItems(join), ElementsAre(p));
}

TEST_F(Items, TheSearchEndsInDocumentsThatDetailEachOther) {
  ZEMDocument_var other;
  ZEMDocumentServices::New("ZEMProcess", other);
  const auto otherRoot = RootOf(*other);
  const auto here = NewActivity(), there = NewActivity(otherRoot);
  // The two documents now detail each other, so a search that follows details would circle forever
  // without remembering where it has been.
  FeatureOf(here).SetSpecObject(Keys::GetKeyPhysicalActivityDetailIn, otherRoot);
  FeatureOf(there).SetSpecObject(Keys::GetKeyPhysicalActivityDetailIn, root);
  const ZEMIQPFItem_var p = NewItem("P");
  const ZEMIQPFItemMgt_var process = root;
  EXPECT_EQ(process->HasItemAssigned(p.get(), Plain), S_FALSE);

  Sent();
  Assign(there, p, Plain);
  EXPECT_THAT(Sent(), ElementsAre("17"));
  ObjectList users;
  EXPECT_EQ(process->SubActivitiesForItem(p.get(), &users, Plain), S_OK);
  EXPECT_THAT(users, ElementsAre(there));

  const auto x = NewResource("X");
  const auto leaf = NewActivity(otherRoot);
  for (const ZEMIQPFResourceManagement_var user : {there, leaf}) user->AddResource(x, kUses, true);
  const ZEMIQPFResourceManagement_var resources = root;
  ObjectList holders;
  EXPECT_EQ(resources->SubActivitiesForResource(x, &holders, kUses), S_OK);
  EXPECT_THAT(holders, ElementsAre(leaf, there));
  // Both activities use X, but there is detailed by another process and leaf is not; this listing
  // gives only leaf.
  EXPECT_THAT(Take(resources->GetActivitiesUsingResource(x, -1)), ElementsAre(leaf));
}

TEST_F(Items, OnlyATopProcessIsAnItemAndAFeatureItemCountsInputs) {
  const ZEMIQPFFlowMgt_var a = NewActivity();
  EXPECT_TRUE(Answers<ZEMIQPFItem>(root));
  EXPECT_FALSE(Answers<ZEMIQPFItem>(a));

  const ZEMIQPFItem_var feature =
      FindBuiltInStartUp(kProcessCatalog, "QPFVersionSU")->Instanciate("Weld", ContainerOf(a));
  EXPECT_EQ(feature->GetLabel(), "Weld");
  a->CreateProductOutput(feature);
  // Being an output is not enough for the feature to count as assigned; being an input is.
  EXPECT_FALSE(feature->IsAssigned(root));
  a->CreateProductInput(feature);
  EXPECT_TRUE(feature->IsAssigned(root));
}

TEST_F(Items, AnAssignmentOwnsItsNamedValues) {
  const ZEMIQPFItemAttrMgt_var values = Assign(NewActivity(), NewItem("P"), Plain);
  void* read = nullptr;
  EXPECT_EQ(values->GetAttributeValue("Torque", &read), E_FAIL);
  for (const char* text : {"replaced", "kept"}) {
    // Ownership passes to the assignment, so the test does not release the value. Setting it a
    // second time through the same variable must leave it readable, and the next round replaces
    // it.
    void* value = new (std::malloc(sizeof(VARIANT))) VARIANT(text);
    EXPECT_EQ(values->SetAttributeValue("Torque", &value), S_OK);
    EXPECT_EQ(values->SetAttributeValue("Torque", &value), S_OK);
  }
  EXPECT_EQ(values->GetAttributeValue("Other", &read), S_OK);
  EXPECT_EQ(read, nullptr);
  values->GetAttributeValue("Torque", &read);
  EXPECT_EQ(static_cast<VARIANT*>(read)->ToText(), "kept");

  const ZEMMetaClass* keeper = values->GetMetaObject();
  EXPECT_STREQ(keeper->IsA(), "ZEMEQPFItemAttrMgt");
  EXPECT_EQ(keeper->GetTypeOfClass(), ENUMTypeOfClass::Extension);
  EXPECT_EQ(keeper->GetBaseClass(), ZEMBaseUnknown::MetaObject());
}

}  // namespace
}  // namespace zenthra::test
