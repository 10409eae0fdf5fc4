/*
 * Exercises a tree of features in a store: what an instance inherits from its reference, ownership
 * through the parts list, links and their inverse look-ups, bindings, extensions and removal. The
 * tests share one fixture, which gives them a fresh store with three unrelated features, and
 * change these through their handles. Where changes stand in a table, a step starts from the state
 * that the step before it left, so their order is part of the test. Some expectations compare a
 * direct answer, such as the first of a list or an index, with what reading the whole list gives.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/features/StructureStamp.h"
#include "tests/support/Features.h"

namespace zenthra::test {
namespace {

using testing::ElementsAre;

class Features : public testing::Test {
 protected:
  // Declared before the handles, whose initialisers add to it. Tests that count features include
  // the three below, so one more here would change the numbers they expect.
  Store store;
  ZEMSpecObject_var a = store.Add("a");
  ZEMSpecObject_var b = store.Add("b");
  ZEMSpecObject_var c = store.Add("c");
};

TEST_F(Features, AnInstanceInheritsUntilItIsWrittenAndAgainOnceUnset) {
  const auto instance = a->Instanciate({}, store.container);
  a->SetInteger(kSize, 3);
  EXPECT_EQ(instance->GetInteger(kSize), 3);
  // Reading through the reference must not leave a copy behind, or later writes to the reference
  // would no longer show.
  EXPECT_FALSE(instance->HasLocalValue(kSize));

  instance->SetInteger(kSize, 4);
  EXPECT_EQ(instance->GetInteger(kSize), 4);
  EXPECT_EQ(a->GetInteger(kSize), 3);

  instance->Unset(kSize);
  EXPECT_EQ(instance->GetInteger(kSize), 3);
}

TEST_F(Features, EditingAnInheritedListLeavesTheReferenceAlone) {
  a->Append(kPeers, b);
  const auto instance = a->Instanciate({}, store.container);
  // The first edit of an inherited list has to start from what is inherited: the instance gets its
  // own b, c and then loses b, while the list of the reference stays at b.
  instance->Append(kPeers, c);
  EXPECT_TRUE(instance->RemoveElement(kPeers, b));
  EXPECT_THAT(FeatureNames(instance->GetListOfObjects(kPeers)), ElementsAre("c"));
  EXPECT_THAT(FeatureNames(a->GetListOfObjects(kPeers)), ElementsAre("b"));
}

// What was read of a feature holds while the stamps stay, also what it reads through its reference.
TEST_F(Features, EveryChangeOfWhatAFeatureReadsMovesAStamp) {
  // Only writes to a followed attribute are expected to move the values stamp. The peers are not
  // followed, so the edits of their list count as structure alone.
  FollowValues(InternAttribute("Size"));
  a->Append(kPeers, b);
  ZEMSpecObject_var instance = a->Instanciate({}, store.container);
  // The rows run in order on the same two features. Writing 3 "in place", for instance, needs the
  // row before it to have written 3 already, and the last row leaves no instance for a further
  // one.
  const struct {
    const char* change;
    std::function<void()> run;
    bool movesStructure, movesValues;
  } kChanges[] = {
      {"an own empty list over the inherited one", [&] { instance->EmptyList(kPeers); }, 1, 0},
      {"the inherited list showing again", [&] { instance->Unset(kPeers); }, 1, 0},
      {"the reference's followed value", [&] { a->SetInteger(kSize, 3); }, 0, 1},
      {"the same value written in place", [&] { a->SetInteger(kSize, 3); }, 0, 1},
      {"an own followed value", [&] { instance->SetInteger(kSize, 4); }, 0, 1},
      {"the own value dropped", [&] { instance->Unset(kSize); }, 0, 1},
      {"a link", [&] { a->SetSpecObject(kPeer, b); }, 1, 0},
      {"another reference", [&] { instance->PlugToReference(*c); }, 1, 1},
      {"a feature that goes", [&] { RemoveObject(std::exchange(instance, {})); }, 1, 0},
  };
  for (const auto& [change, run, movesStructure, movesValues] : kChanges) {
    // Both stamps are taken anew for each row and compared only for being different, so a change
    // may move a stamp by more than one step.
    const std::uint64_t structure = StructureStamp(), values = FollowedValuesStamp();
    run();
    EXPECT_EQ(StructureStamp() != structure, movesStructure) << change;
    EXPECT_EQ(FollowedValuesStamp() != values, movesValues) << change;
  }
}

TEST_F(Features, TheFirstOfAListIsWhatTheCopyOfTheListShowsFirst) {
  a->Append(kPeers, b);
  a->Append(kPeers, c);
  const auto inheriting = a->Instanciate({}, store.container);
  const auto emptied = a->Instanciate({}, store.container);
  emptied->EmptyList(kPeers);
  // Four ways to have a list: an own one, an inherited one, an own empty one that hides the
  // inherited one, and none written at all. The last two must both report empty and give no first
  // element.
  for (const ZEMSpecObject* feature : {a.get(), inheriting.get(), emptied.get(), b.get()}) {
    const ObjectList copy = feature->GetListOfObjects(kPeers);
    bool empty = false;
    EXPECT_EQ(feature->GetFirstOfList(kPeers, empty), copy.FirstOrEmpty());
    EXPECT_EQ(empty, copy.empty());
  }
}

TEST_F(Features, InstancesOfComponentsPointAtEachOtherAndStillAtOutsiders) {
  const auto x = store.Add("x", a);
  const auto y = store.Add("y", a);
  // One link of each kind: to a sibling component, to an outsider and to the owner that is itself
  // instantiated. Only the outsider may be pointed at unchanged by the copy.
  x->SetSpecObject(kPeer, y);
  x->Append(kPeers, b);
  x->Append(kPeers, a);

  const auto instance = a->Instanciate("instance", store.container);
  // Positions in a list count from 1, so 1 is the copy of x and 2 the copy of y.
  const ZEMSpecObject* newX = instance->GetSpecObject(kParts, 1);
  ASSERT_TRUE(newX);
  EXPECT_EQ(newX->Reference(), x.get());
  EXPECT_EQ(newX->GetSpecObject(kPeer), instance->GetSpecObject(kParts, 2));
  EXPECT_THAT(FeatureNames(newX->GetListOfObjects(kPeers)), ElementsAre("b", "instance"));
}

TEST_F(Features, SynchronisingBringsInOnlyTheNewComponents) {
  const auto x = store.Add("x", a);
  const auto instance = a->Instanciate({}, store.container);
  // The component is added after the instance was made, and points at a component that the
  // instance has a copy of already. Synchronising must reuse that copy: the new y points at the
  // instance's own x, not at the x of the reference.
  store.Add("y", a)->SetSpecObject(kPeer, x);
  EXPECT_FALSE(instance->IsSynchronized());

  EXPECT_EQ(a->SynchronizeAllInstances(), ObjectList{instance});
  EXPECT_TRUE(instance->IsSynchronized());
  ASSERT_THAT(FeatureNames(instance->ListComponents()), ElementsAre("x", "y"));
  EXPECT_EQ(instance->GetSpecObject(kParts, 2)->GetSpecObject(kPeer),
            instance->GetSpecObject(kParts, 1));
}

TEST_F(Features, PropagatingHandsAValueDownAgainWhereAnInstanceHoldsNoObject) {
  a->SetSpecObject(kPeer, b);
  const auto instance = a->Instanciate({}, store.container);
  const auto deeper = instance->Instanciate({}, store.container);
  const auto other = a->Instanciate({}, store.container);
  // A null written here is a value of its own, which hides the inherited b until it is propagated
  // again.
  for (const auto& broken : {instance, deeper}) broken->SetSpecObject(kPeer, nullptr);
  other->SetSpecObject(kPeer, c);
  instance->SetInteger(kSize, 4);

  // Without the deep flag only the direct instances are reached. The one holding null shows b
  // again, the one holding c keeps it, and the integer 4 stays because it is no missing object.
  a->PropagateAttributes({kPeer, kSize}, false);
  EXPECT_EQ(instance->GetSpecObject(kPeer), b.get());
  EXPECT_EQ(other->GetSpecObject(kPeer), c.get());
  EXPECT_EQ(instance->GetInteger(kSize), 4);
  EXPECT_FALSE(deeper->GetSpecObject(kPeer));
  a->PropagateAttributes({kPeer}, true);
  EXPECT_EQ(deeper->GetSpecObject(kPeer), b.get());
}

TEST_F(Features, NeitherOwnershipNorInheritanceCanFormARing) {
  a->Append(kParts, b);
  b->Append(kParts, c);
  // The owners run from a over b to c, so putting a below c would close a ring. Owning oneself is
  // the shortest such ring.
  EXPECT_FALSE(c->Append(kParts, a));
  EXPECT_FALSE(a->Append(kParts, a));
  // The temporary store lives until the end of this expression, so the feature is still there when
  // it is refused; it belongs to another store.
  EXPECT_FALSE(a->Append(kParts, Store().Add()));
  EXPECT_EQ(c->GetRootFather(), a);

  // The instance inherits from c, so c may not inherit from it in turn.
  EXPECT_EQ(c->PlugToReference(*c->Instanciate({}, store.container)), E_FAIL);
}

TEST_F(Features, ANewFatherTakesTheFeatureFromTheOldOneWithItsLinks) {
  const auto part = store.Add("part", a);
  c->SetSpecObject(kPeer, part);
  EXPECT_TRUE(part->ChangeFather(*b, kParts));
  EXPECT_EQ(part->GetFather(), b);
  // A feature has one father at a time: the new one gains it and the old list loses it, while
  // links from elsewhere stay.
  EXPECT_EQ(a->GetListSize(kParts), 0);
  EXPECT_EQ(c->GetSpecObject(kPeer), part.get());
}

TEST_F(Features, RemovalTakesTheComponentsAndUnsetsWhatPointedAtThem) {
  const auto part = store.Add("part", a);
  b->SetSpecObject(kPeer, part);
  b->Append(kPeers, part);
  b->Append(kPeers, c);
  part->SetSpecObject(kPeer, c);

  // Takes part along with its owner. The single link at it becomes unset, the list loses just that
  // entry, and the link from part to c no longer counts as pointing at c. Two features are left, b
  // and c.
  RemoveFeature(a);
  EXPECT_FALSE(IsAlive(part));
  EXPECT_FALSE(b->HasValue(kPeer));
  EXPECT_THAT(FeatureNames(b->GetListOfObjects(kPeers)), ElementsAre("c"));
  EXPECT_THAT(FeatureNames(c->ListPointing()), ElementsAre("b"));
  EXPECT_EQ(store.container->CountFeatures(), 2);

  // A handle that remains is harmless.
  RemoveFeature(part);
  EXPECT_FALSE(part->SetSpecObject(kPeer, b));
  EXPECT_FALSE(b->SetSpecObject(kPeer, part));
  EXPECT_FALSE(part->Instanciate({}, store.container));
}

TEST_F(Features, ADeepTreeIsCopiedAndRemovedWithoutRecursion) {
  ZEMSpecObject_var top = store.Add();
  for (int level = 0; level < 50'000; ++level) {
    const auto father = store.Add();
    // The exchange makes the new father the top and hands over the old top as its component, so
    // the tree grows upwards by one level a round.
    father->Append(kParts, std::exchange(top, father));
  }
  const auto copy = top->Instanciate({}, store.container);
  // The first top and 50,000 fathers make 50,001 features, the copy as many again, and the fixture
  // adds its three.
  EXPECT_EQ(store.container->CountFeatures(), 3 + 2 * 50'001);
  RemoveFeature(copy);
  RemoveFeature(top);
  EXPECT_EQ(store.container->CountFeatures(), 3);
}

TEST_F(Features, LinksMadeWhereOthersWentLeaveTheOthersWhole) {
  // Enough links to fill many blocks of edges, of which removals empty some and half empty others.
  std::vector<ZEMSpecObject_var> pointing;
  for (int i = 0; i < 2'000; ++i) {
    pointing.push_back(store.Add());
    pointing.back()->SetSpecObject(kPeer, a);
    a->Append(kPeers, pointing.back());
  }
  // Removes the features at even indices, which takes out both their link to a and their entry in
  // its list.
  for (std::size_t i = 0; i < pointing.size(); i += 2) RemoveFeature(pointing[i]);
  for (int i = 0; i < 1'000; ++i) a->Append(kPeers, b);

  const ObjectList peers = a->GetListOfObjects(kPeers);
  ASSERT_EQ(peers.Size(), 2'000);
  // The list counts from 1 and the vector from 0: peers[1] is pointing[1], peers[2] is
  // pointing[3], and peers[1000] is pointing[1999]. The survivors keep their order, and the links
  // added later follow them.
  for (int i = 1; i <= 1'000; ++i) ASSERT_EQ(peers[i], pointing[2 * i - 1]) << i;
  EXPECT_EQ(peers[1'001], b);
  EXPECT_EQ(a->ListPointing(kPeer).Size(), 1'000);
  // With an attribute given, a feature is listed once for each link: a alone points at b a
  // thousand times.
  EXPECT_EQ(b->ListPointing(kPeers).Size(), 1'000);
}

TEST_F(Features, ShortAndLongListsAreEditedAlike) {
  // The same edits run on a list of 3 and on one of 43, with the same expectations shifted by the
  // padding.
  for (const int padding : {0, 40}) {
    SCOPED_TRACE(padding);
    a->EmptyList(kPeers);
    for (int i = 0; i < padding; ++i) a->Append(kPeers, store.Add());
    for (const auto& peer : {b, c, b}) a->Append(kPeers, peer);

    EXPECT_EQ(a->GetPosition(kPeers, b), padding + 1);
    // Position 0 means that the element is not in the list.
    EXPECT_EQ(a->GetPosition(kPeers, a), 0);
    // Leaves c, the padding, b, b. Once one b is removed, the other is at padding + 2 and the
    // position after it is past the end, which reads as null.
    a->MoveElement(kPeers, c, 1);
    EXPECT_EQ(a->GetSpecObject(kPeers, 1), c.get());
    EXPECT_TRUE(a->RemoveElement(kPeers, b));
    EXPECT_EQ(a->GetSpecObject(kPeers, padding + 2), b.get());
    EXPECT_EQ(a->GetSpecObject(kPeers, padding + 3), nullptr);
  }
}

// More attributes than a feature keeps bits for, written, unset and written again, on an instance
// and on its reference.
TEST_F(Features, EachOfManyValuesIsReadWhereItLies) {
  constexpr int kCount = 150;
  std::vector<const ZEMISpecAttrKey*> keys;
  for (int i = 0; i < kCount; ++i) {
    keys.push_back(a->AddAttribute("Width" + std::to_string(i), tk_double));
    a->SetDouble(keys.back(), i);
  }
  const auto instance = a->Instanciate({}, store.container);
  for (int i = 0; i < kCount; i += 3) instance->SetDouble(keys[i], -i);
  for (int i = 0; i < kCount; i += 2) a->Unset(keys[i]);
  for (int i = 0; i < kCount; i += 6) instance->Unset(keys[i]);
  for (int i = 0; i < kCount; i += 12) instance->SetDouble(keys[i], 0.5);

  for (int i = 0; i < kCount; ++i) {
    SCOPED_TRACE(i);
    // Own values were written at multiples of 3, dropped at multiples of 6 and written again at
    // multiples of 12; the reference kept its odd ones. So 12 reads 0.5, 9 reads -9, 7 inherits 7,
    // and 4 and 6 have no value and read 0.
    const bool isOwn = i % 12 == 0 || (i % 3 == 0 && i % 6 != 0);
    const double own = i % 12 == 0 ? 0.5 : -i;
    EXPECT_EQ(instance->HasLocalValue(keys[i]), isOwn);
    EXPECT_EQ(instance->HasValue(keys[i]), isOwn || i % 2 != 0);
    EXPECT_EQ(instance->GetDouble(keys[i]), isOwn ? own : i % 2 != 0 ? i : 0);
  }
}

TEST_F(Features, InverseLookUpsAnswerInTheOrderOfWriting) {
  c->SetSpecObject(kPeer, a);
  b->SetSpecObject(kPeer, a);
  b->Append(kPeers, a);
  EXPECT_THAT(FeatureNames(a->ListPointing(kPeer)), ElementsAre("c", "b"));
  // b points at a through two attributes but is named once when no attribute is given.
  EXPECT_THAT(FeatureNames(a->ListPointing()), ElementsAre("c", "b"));

  // Overwriting a link and unsetting it both have to take it out of the inverse look-up. The link
  // in b's peers remains, which the look-up by the other attribute must not show.
  c->SetSpecObject(kPeer, b);
  b->Unset(kPeer);
  EXPECT_TRUE(a->ListPointing(kPeer).empty());
}

TEST_F(Features, TheIndexOfWhatEntriesShowFollowsEveryChange) {
  const Attribute relatedTo("RelatedTo");
  const auto make = [&](const char* type) {
    return FindBuiltInStartUp(kProcessCatalog, type)->Instanciate({}, store.container);
  };
  // Appends the entry before it shows anything, so the index has to notice the later write to an
  // entry that is already in the list.
  const auto show = [&](const ZEMSpecObject_var& shown) {
    const auto entry = make("FilteredChild");
    a->Append(kParts, entry);
    if (shown) entry->SetSpecObject(relatedTo, shown);
    return entry;
  };
  const ZEMMetaClass* feeders = QueryMetaObject("Feeder");
  // Works out the expected answer from the list itself, in list order, keeping an object as often
  // as entries show it.
  const auto read = [&] {
    std::vector<ZEMSpecObject*> shown;
    for (const ZEMSpecObject_var entry : a->GetListOfObjects(kParts)) {
      ZEMSpecObject* son = entry->GetSpecObject(relatedTo);
      if (son && son->IsAKindOf(feeders)) shown.push_back(son);
    }
    return shown;
  };

  const auto first = make("Feeder"), second = make("Feeder"), stop = make("Stop");
  ZEMSpecObject_var late;
  // The index goes through: first; first, second; second, first; second, first, first; first,
  // first; nothing; nothing; second. Showing a stop drops an entry from it, as the stop is no
  // feeder.
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"appended", [&] { show(first), show(stop), late = show({}); }},
      {"shown late", [&] { late->SetSpecObject(relatedTo, second); }},
      {"moved", [&] { a->MoveElement(kParts, late, 1); }},
      {"appended again", [&] { show(first); }},
      {"shown anew", [&] { late->SetSpecObject(relatedTo, stop); }},
      {"removed", [&] { first->remove(); }},
      {"taken out", [&] { a->RemoveElement(kParts, late); }},
      {"shown again", [&] { show(second); }},
  };
  for (const auto& [step, change] : steps) {
    SCOPED_TRACE(step);
    change();
    // Asked for after each step, so the later changes meet an index that has been read before.
    const auto* indexed = a->ListShown(kParts, feeders);
    ASSERT_TRUE(indexed);
    EXPECT_EQ(*indexed, read());
  }
  EXPECT_EQ(*a->ListShown(kParts, feeders), std::vector<ZEMSpecObject*>{second.get()});
}

TEST_F(Features, ABindingIsLiveAndTransitiveAndNeverWritesThrough) {
  const auto value = store.Add("value");
  c->Bind(kPeer, *b, kPeer);
  b->Bind(kPeer, *a, kPeer);
  EXPECT_FALSE(c->HasValue(kPeer));
  // The source is the next one in the chain, b, not the a at its end.
  EXPECT_EQ(c->GetBindingSource(kPeer), b.get());

  a->SetSpecObject(kPeer, value);
  EXPECT_EQ(c->GetSpecObject(kPeer), value.get());

  // A write replaces the binding of b instead of passing on to a. What is bound to b follows the
  // new value.
  b->SetSpecObject(kPeer, a);
  EXPECT_EQ(b->GetBindingSource(kPeer), nullptr);
  EXPECT_EQ(c->GetSpecObject(kPeer), a.get());
  EXPECT_EQ(a->GetSpecObject(kPeer), value.get());
}

TEST_F(Features, ARingOfBindingsHasNoValue) {
  // a leads into the ring of b and c without being part of it, so a look-up that only watched for
  // its own start would not end.
  a->Bind(kPeer, *b, kPeer);
  b->Bind(kPeer, *c, kPeer);
  c->Bind(kPeer, *b, kPeer);
  EXPECT_FALSE(a->HasValue(kPeer));
  EXPECT_EQ(a->GetSpecObject(kPeer), nullptr);
}

TEST_F(Features, AnExtensionGoesWithWhatItExtends) {
  const auto elsewhere = store.container->CreateContainer("Elsewhere");
  // The extension is stored in another container, so the count there shows whether it went with a.
  const auto extension = a->AddExtension(*a->GetStartUp(), elsewhere);
  EXPECT_EQ(extension->GetExtended(), a.get());
  EXPECT_EQ(a->ListExtensions(), ObjectList{extension});
  RemoveFeature(a);
  EXPECT_EQ(elsewhere->CountFeatures(), 0);
}

}  // namespace
}  // namespace zenthra::test
