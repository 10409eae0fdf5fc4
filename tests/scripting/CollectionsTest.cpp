// The scripting collections of activities.

#include "ccp/ZEMQPFReparentService.h"
#include "platform/process_interfaces/ZEMIAActivities.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "tests/scripting/ScriptedProcess.h"

namespace zenthra::test {
namespace {

using ScriptedCollections = ScriptedProcess;

// Checks the collections that an activity offers to scripts: its children, its neighbours along
// links, its precedences and its constraints. Tests keep a collection while they change the
// process, then read it again, since it must show the present state and not a copy. Positions
// count from 1 and include logical children: the root starts with a null entry, A, another null
// entry and B, so A is 2 and B is 4. C++ calls check exact result codes and argument types, and
// scripts check the sequences of changes.
TEST_F(ScriptedCollections, AnIndexIsAWholeNumberOrAnExactLabel) {
  // With a second A the root has five children. The label still finds the first one, and 6 is the
  // first position past the end.
  Add(root, "A");
  const IDispatch_var children = Get(root, "get_ChildrenActivities");
  const VARIANT found[] = {std::int16_t{2}, std::uint16_t{2}, 2, 2u, "A"};
  for (const VARIANT& index : found) EXPECT_EQ(Get(children, "Item", index), a) << index.ToText();
  // 4294967295 would turn into -1 if it were squeezed into a signed 32-bit integer. A double is
  // refused even when it is whole, true does not count as 1, and "a" does not match "A".
  const VARIANT missed[] = {0, -1, 6, 4294967295u, 2.0, VARIANT(true), VARIANT(), "", "a"};
  for (const VARIANT& index : missed) {
    EXPECT_EQ(Call(children, "Item", index).result, E_FAIL) << index.ToText();
  }
  // An argument that cannot be read is told apart from an index that finds nothing.
  EXPECT_EQ(Call(children, "Item", VARIANT::Unreadable()).result, E_INVALIDARG);
  EXPECT_EQ(Get(children, "GetItem", "A"), a);
}

TEST_F(ScriptedCollections, TheBaseCollectionAnswersButNeitherDoesNorGivesAnything) {
  const IDispatch_var base = ZEMIAActivities_var(a.GetImpl());
  ASSERT_TRUE(base);
  // A real child is needed here: it gives the base collection something to report or remove, and
  // the last check shows that it is still there.
  Add(a, "Inner");
  const Reply replies[] = {Call(base, "get_Count"), Call(base, "Item", 1),
                           Call(base, "GetItem", "Inner"), Call(base, "get__NewEnum"),
                           Call(base, "Remove", 1)};
  for (const Reply& reply : replies) {
    EXPECT_EQ(reply.result, S_OK);
    EXPECT_FALSE(reply.Object());
    EXPECT_EQ(reply.value.AsInteger().value_or(0), 0);
  }
  // Unlike the calls above, Add admits that it did nothing.
  EXPECT_EQ(Call(base, "Add", b).result, E_FAIL);
  EXPECT_EQ(Get(base, "get_Parent"), a);
  EXPECT_EQ(Call(base, "get_Name").value.ToText(), "ZEMIAActivities");
  EXPECT_EQ(Count(Get(a, "get_ChildrenActivities")), 1);
}

TEST_F(ScriptedCollections, LogicalChildrenAreCountedButEnumeratedAsNull) {
  // The activity object is also the collection of its own children, so the root converts to it
  // directly.
  const ZEMIAChildrenActivities_var children = root;
  ZEMBaseUnknown_var enumerator;
  ASSERT_EQ(children->get__NewEnum(Out(enumerator)), S_OK);
  std::vector<IDispatch_var> yielded;
  // The result of Next ends the loop, not the object it yields; testing `next` would stop at the
  // null entry that stands first.
  for (IDispatch_var next; As<ZEMEnumDisp>(enumerator)->Next(next);) yielded.push_back(next);
  EXPECT_THAT(yielded, testing::ElementsAre(IDispatch_var(), a, IDispatch_var(), b));
  EXPECT_EQ(Count(children), 4);
}

// A script loop passes over the null entries, so `names` joins only A, B and C while the length
// operator counts the logical children too.
TEST_F(ScriptedCollections, TheChildrenFollowEveryChange) {
  // The links C to B and B to A turn the order of creation round, and the loop gives "C B A".
  // Removing B takes the count from 5 to 4, which leaves C, A and the two logical children.
  Script(R"(
    local children = root.ChildrenActivities
    local function listed() return children:Item(#children).Name .. " " .. #children end
    assert(listed() == "B 4" and children.Parent == root)
    local c = root:CreateChild("PhysicalActivity")
    c.Name = "C"
    assert(listed() == "C 5")
    c:CreateLink(b); b:CreateLink(a)
    assert(names(children) == "C B A", names(children))
    refused("Remove", function() children:Remove("D") end)
    refused("Add", function() children:Add(c) end)
    children:Remove("B")
    assert(names(children) == "C A" and #children == 4)
    refused("removed", function() return b.Name end))");
}

TEST_F(ScriptedCollections, WhatHasGoneIsNamedWithTheMemberThatUsedIt) {
  // Position 2 is A, so `a` and the collections taken from it have gone, and `part` goes with
  // `other`. `pairs` has no fixed order, so each use must fail on its own. Each error has to name
  // the place in the script and the member that was used.
  Script(R"(
    local kids, items, other = a.ChildrenActivities, a.Items, documents:Add("ZEMProcess")
    local part = other:GetItem("Item").Products:AddNewProduct("Part")
    root.ChildrenActivities:Remove(2)
    other:Close()
    for member, use in pairs {
      Name = function() return a.Name end,
      CreateChild = function() a:CreateChild("PhysicalActivity") end,
      Count = function() return kids.Count end,
      Item = function() return kids:Item(1) end,
      Each = function() for _ in kids:Each() do end end,
      Add = function() items:Add(part) end,
      Close = function() other:Close() end,
    } do
      refused("test.lua:", use)
      refused(": " .. member .. ": the object has been removed or its document closed", use)
    end)");
}

TEST_F(ScriptedCollections, AnActivityMovesOnlyWithoutFlowsAndNeverBelowItself) {
  EXPECT_EQ(Call(a, "CreateLink", b).result, S_OK);
  // The repeated link is turned down and adds nothing: both lists of predecessors of `b` still
  // hold one entry.
  EXPECT_EQ(Call(a, "CreateLink", b).result, kDoesNotApply);
  EXPECT_EQ(Count(Get(b, "get_PreviousCFActivities")), 1);
  EXPECT_EQ(Count(Get(b, "get_PreviousPRFActivities")), 1);

  const IDispatch_var underA = Get(a, "get_ChildrenActivities");
  EXPECT_EQ(Call(underA, "MoveHere", VARIANT()).result, kDoesNotApply);
  // B still has its link from A, so the move answers S_FALSE. Once RemoveLink has run, the same
  // call succeeds.
  EXPECT_EQ(Call(underA, "MoveHere", b).result, S_FALSE);
  EXPECT_EQ(Call(a, "RemoveLink", b).result, S_OK);
  EXPECT_EQ(Call(underA, "MoveHere", b).result, S_OK);
  EXPECT_EQ(Get(b, "get_Parent"), a);
  EXPECT_EQ(Get(underA, "Item", "B"), b);
  // B is now a child of A, so moving A below B would close a circle. The move is turned down and A
  // stays under the root.
  EXPECT_EQ(Call(Get(b, "get_ChildrenActivities"), "MoveHere", a).result, S_FALSE);
  EXPECT_EQ(Get(a, "get_Parent"), root);
}

TEST_F(ScriptedCollections, TheIdentifierScriptRunsForAReparentingButNotForMoveHere) {
  // The assert makes the handler fail for a child of B. Such an activity takes its own name as
  // identifier, which the script below checks with `unnamed`.
  const std::string script = _directory.Write("ids.lua", R"(
    function OnActivityCreate(activity)
      assert(activity.Parent.Name ~= "B")
      return "new in " .. activity.Parent.Name
    end
    function OnActivityMove(activity) return "moved to " .. activity.Parent.Name end)");
  Script(R"(
    Application.SettingControllers:Item("ZEMQPFLibTabSettingCtrl"):SetProcessIDScript(")" +
         script + R"(")
    local c, unnamed = root:CreateChild("PhysicalActivity"), b:CreateChild("PhysicalActivity")
    assert(c.ProcessID == "new in Process" and unnamed.ProcessID == unnamed.Name)
    c.Name = "C"
    a.ChildrenActivities:MoveHere(c)
    assert(c.Parent == a and c.ProcessID == "new in Process"))");

  const IDispatch_var c = Get(a, "GetItem", "C");
  // The script has left C under A with the identifier from its creation. This service runs
  // OnActivityMove after the new parent is in place, hence "moved to B".
  ObjectList moved{c};
  ZEMIQPFChildManagement_var parent = b;
  ASSERT_EQ(ZEMQPFReparentService::ReparentActivityList(moved, parent), S_OK);
  EXPECT_EQ(Call(c, "get_ProcessID").value.ToText(), "moved to B");
}

// `flows` joins four lists, so "B,A,B,A" means that both kinds of flow exist, each seen from both
// ends. Removal through either end of one kind clears that kind at both ends: ",,B,A" after the
// first two cases, "B,A,," after the others.
TEST_F(ScriptedCollections, EachFlowCollectionRemovesItsOwnKindOfFlow) {
  // A number given to Remove counts among the father's children and not in the collection, so 1
  // removes nothing and raises no error. RemoveLink ends each round, because the next CreateLink
  // must start without the flow that was left.
  Script(R"(
    local function flows()
      return table.concat({names(a.NextCFActivities), names(b.PreviousCFActivities),
                           names(a.NextPRFActivities), names(b.PreviousPRFActivities)}, ",")
    end
    for _, case in ipairs {{a.NextCFActivities, "B", ",,B,A"}, {b.PreviousCFActivities, "A", ",,B,A"},
                           {a.NextPRFActivities, "B", "B,A,,"}, {b.PreviousPRFActivities, "A", "B,A,,"}} do
      a:CreateLink(b)
      assert(flows() == "B,A,B,A", flows())
      case[1]:Remove(1)  -- The father's first child is its start node.
      assert(flows() == "B,A,B,A", flows())
      case[1]:Remove(case[2])
      assert(flows() == case[3], flows())
      a:RemoveLink(b)
    end
    refused("Remove", function() root.NextCFActivities:Remove(1) end))");
}

TEST_F(ScriptedCollections, AFlowCollectionReadByPositionFollowsEveryChange) {
  // `listed` reads each collection by position and by loop, and the two must agree. With A linked
  // to B and C, the result is "B C,A,B C". The link from B to C changes only the middle list, to
  // "A B", and removing B gives "C,A,C".
  Script(R"(
    local c = root:CreateChild("PhysicalActivity")
    c.Name = "C"
    local collections = {a.NextCFActivities, c.PreviousCFActivities, a.NextPRFActivities}
    local function listed()
      local all = {}
      for _, collection in ipairs(collections) do
        local t = {}
        for i = 1, #collection do t[i] = collection:Item(i).Name end
        assert(table.concat(t, " ") == names(collection))
        all[#all + 1] = names(collection)
      end
      return table.concat(all, ",")
    end
    assert(listed() == ",,", listed())
    a:CreateLink(b); a:CreateLink(c)
    assert(listed() == "B C,A,B C", listed())
    b:CreateLink(c)
    assert(listed() == "B C,A B,B C", listed())
    assert(collections[2]:GetItem("B") == b)
    root.ChildrenActivities:Remove("B")
    assert(listed() == "C,A,C", listed()))");
}

TEST_F(ScriptedCollections, OnlyAPossiblePrecedenceIsAdded) {
  // Adding A twice lists it once, without an error. With A before B, the reverse is refused. The
  // start node has an empty collection that can be counted but not looped over.
  Script(R"(
    local before = b.PrecedenceActivities
    assert(b.PossiblePrecedenceActivities:Item("A") == a)
    before:Add(a)
    before:Add(a)
    assert(names(before) == "A" and before.Parent == b)
    refused("Add", function() a.PrecedenceActivities:Add(b) end)
    refused("Add", function() before:Add(nil) end)
    refused("Remove", function() before:Remove("B") end)
    before:Remove("A")
    assert(#before == 0)
    local none = root.ChildrenActivities:Item(1).PrecedenceActivities
    assert(#none == 0)
    refused("Each", function() none:Each() end))");
}

TEST_F(ScriptedCollections, ARefusedConstraintIsAFailure) {
  // The constraint of type 1 is found when type 7 is asked for, but not type 2. Item takes no
  // label here, while GetItem does. For the start node, the call to add a constraint raises no
  // error, yet its list stays empty and has no parent to give.
  Script(R"(
    local starts = b:GetActivityConstraints(1)
    b:AddActivityConstraint(a, 1)
    b:AddActivityConstraint(a, 1)
    assert(names(starts) == "A" and starts:Item(1) == a and starts:GetItem("A") == a)
    assert(#b:GetActivityConstraints(2) == 0 and #b:GetActivityConstraints(7) == 1)
    refused("invalid argument", function() starts:Item("A") end)
    refused("failed", function() b:AddActivityConstraint(a, 2) end)
    refused("failed", function() a:AddActivityConstraint(b, 7) end)
    refused("failed", function() a:AddActivityConstraint(nil, 0) end)
    b:RemoveActivityConstraint(a, 1)
    assert(#starts == 0 and starts.Parent == b)

    local start = root.ChildrenActivities:Item(1)
    start:AddActivityConstraint(a, 0)
    assert(names(start:GetActivityConstraints(0)) == "")
    refused("Parent", function() return start:GetActivityConstraints(0).Parent end))");
}

}  // namespace
}  // namespace zenthra::test
