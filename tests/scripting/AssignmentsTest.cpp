// Items, outputs and resources, as scripts assign them.

#include "foundation/ZEMQPFErrors.h"
#include "platform/process_interfaces/ZEMIQPFActivityTypeFactory.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/runtime/ZEMMsgCatalog.h"
#include "tests/scripting/ScriptedProcess.h"

namespace zenthra::test {
namespace {

// Exercises the item, output and resource collections of activity `a`, call by call where the
// result code matters and by script where a refusal must raise an error. The fixture creates P and
// Q under the Item list and R and T under the Resource list, then takes the three collections from
// `a` a single time. Tests change the model through one route and read it through another, so a
// held collection has to follow the model. The initialisers need `document` and `a`, which the
// base class has set by then.
class ScriptedAssignments : public ScriptedProcess {
 protected:
  IDispatch_var p = NewProduct("Item", "P");
  IDispatch_var q = NewProduct("Item", "Q");
  IDispatch_var r = NewProduct("Resource", "R");
  IDispatch_var t = NewProduct("Resource", "T");
  IDispatch_var items = Get(a, "get_Items");
  IDispatch_var outputs = Get(a, "get_Outputs");
  IDispatch_var resources = Get(a, "get_Resources");
};

TEST_F(ScriptedAssignments, AnItemIsAssignedOnceWithItsType) {
  EXPECT_EQ(Get(items, "Add", p), p);
  // P already belongs to `a`, so neither a second Add there nor one on the root assigns it. Both
  // still answer S_OK, and the lack of an object is what tells a repeat from a first assignment.
  for (const IDispatch_var& holder : {items, Get(root, "get_Items")}) {
    const Reply again = Call(holder, "Add", p);
    EXPECT_EQ(again.result, S_OK);
    EXPECT_FALSE(again.Object());
  }
  EXPECT_EQ(Get(items, "AddByAssignmentType", q, 2), q);
  EXPECT_EQ(As<ZEMIQPFFlowMgt>(a)->GetProductInputs({}).Size(), 2);
  // P was added plainly and Q with type 2, so a lookup or removal of Q under type 0 misses it.
  // Type 9 is taken as 0: once Q is added again with 9, the count for type 0 is 2, P and Q
  // together.
  Script(R"(
    local items = a.Items
    assert(names(items) == "P.1 Q.1" and #root.Items == 0 and items:CountByAssignmentType(2) == 1)
    local q = items:ItemByAssignmentType("Q.1", 2)
    assert(q == items:Item(2) and q == items:GetItem("Q.1"))
    refused("ItemByAssignmentType", function() items:ItemByAssignmentType("Q.1", 0) end)
    items:RemoveByAssignmentType(q, 0)
    assert(#items == 2)
    assert(items:RemoveByAssignmentType(q, 2) == q and names(items) == "P.1")
    items:AddByAssignmentType(q, 9)
    assert(items:CountByAssignmentType(0) == 2)
    refused("failed", function() items:Add(nil) end)
    refused("failed", function() items:Add(document) end)
    -- Only an activity that is its own process is an item.
    refused("failed", function() items:Add(b) end))");
}

TEST_F(ScriptedAssignments, PartialAndCompleteAssignmentsAreRefusedWithAMessage) {
  for (const char* operation : {"AddByAssignmentType", "RemoveByAssignmentType"}) {
    for (const int type : {3, 4}) {
      // Clearing the message first means that the text left by one pass cannot satisfy the check
      // of the next.
      ZEMScriptUtilities::SetAutomationErrorMessage({});
      EXPECT_EQ(Call(items, operation, p, type).result, E_FAIL);
      EXPECT_EQ(ZEMScriptUtilities::GetAutomationErrorMessage(),
                ZEMMsgCatalog::BuildMessage(kErrorCatalog, "Error_ProcessImplementRelation"));
    }
  }
  EXPECT_EQ(Call(items, "CountByAssignmentType", 3).value.AsInteger(), 0);
}

TEST_F(ScriptedAssignments, SomeTypesOfActivityRefuseAssignments) {
  Script(R"(
    local library = documents:Add("act")
    library:SaveAs(dir .. "/Types.act"))");
  // `back()` is the library that the script has just added, so this must run before another
  // document is opened. The types are created after SaveAs and not saved again; the next script
  // can use them because opening that path reaches the document that is already open.
  const ZEMIQPFActivityTypeFactory_var types =
      ZEMSession::GetPtrSession()->Documents().back()->GetRootContainer();
  const ZEMUnicodeString base = "PhysicalActivity";
  ASSERT_TRUE(types->CreateActivityType("HOVBehavior", &base));
  ASSERT_TRUE(types->CreateActivityType("AssemblyOperation", &base));
  Script(R"(
    document:OpenActivityLibrary(dir .. "/Types.act")
    local p = document:GetItem("Item").Products:Item("P.1")
    local r = document:GetItem("Resource").Products:Item("R.1")
    refused("assembly operation", function() root:CreateChild("AssemblyOperation").Items:Add(p) end)

    local behaviour = root:CreateChild("HOVBehavior")
    local items = behaviour.Items
    refused("behaviour", function() items:AddByAssignmentType(p, 0) end)
    refused("behaviour", function() items:ItemByAssignmentType(1, 0) end)
    refused("Add", function() behaviour.Resources:Add(r) end)
    assert(items:CountByAssignmentType(0) == 0 and #behaviour.Resources == 0)
    -- Whatever the type asked for, a behaviour's items are plain ones.
    items:Add(p)
    assert(#items == 1 and items:RemoveByAssignmentType(p, 2) == p and #items == 0))");
}

TEST_F(ScriptedAssignments, AnOutputIsAddedOnce) {
  EXPECT_EQ(Get(outputs, "Add", p), p);
  // A repeated output answers S_FALSE, where a repeated item answers S_OK. The next call gets the
  // same code for an object that is no product.
  EXPECT_EQ(Call(outputs, "Add", p).result, S_FALSE);
  EXPECT_EQ(Call(outputs, "Add", document).result, S_FALSE);
  EXPECT_EQ(Call(outputs, "get_Count").result, E_NOTIMPL);
  // Linking `a` to `b` adds no output. A position or name that is not found gives nil here,
  // whereas the resource collection raises an error.
  Script(R"(
    a:CreateLink(b)
    local outputs = a.Outputs
    assert(#outputs == 1 and outputs:Item(1).Name == "P.1")
    assert(outputs:Item(2) == nil and outputs:Item("Q.1") == nil)
    refused("failed", function() outputs:Item(1.5) end)
    refused("failed", function() outputs:Remove(nil) end)
    outputs:Remove(outputs:Item("P.1"))
    assert(outputs.Count == 0))");
  EXPECT_TRUE(As<ZEMIQPFFlowMgt>(a)->GetProductOutputs(p).empty());
}

TEST_F(ScriptedAssignments, AResourceIsHeldInOneWayAtATime) {
  // T goes in first, with type 5, yet the script lists "R.1 T.1": the resource of type 1 comes
  // before it.
  EXPECT_EQ(Get(resources, "AddByAssignmentType", t, 5), t);
  EXPECT_EQ(Get(resources, "AddByAssignmentType", r, 1), r);
  EXPECT_EQ(Call(resources, "AddByAssignmentType", r, 1).result, S_FALSE);
  EXPECT_EQ(Call(resources, "AddByAssignmentType", p, 1).result, S_FALSE);
  EXPECT_EQ(Call(resources, "RemoveByAssignmentType", r, 2).result, S_FALSE);
  EXPECT_EQ(Count(items), 0);
  // R is added to `b` without a type and then removed with type 1, which shows the type that a
  // plain Add gives.
  Script(R"(
    local resources = a.Resources
    assert(names(resources) == "R.1 T.1" and resources:Item(2) == resources:GetItem("T.1"))
    local r, t = resources:Item("R.1"), resources:Item("T.1")
    refused("Item", function() resources:Item(3) end)
    assert(resources:RemoveByAssignmentType(t, 5) == t and names(resources) == "R.1")

    local byKind = b:GetItem("ZEMIAResources2Impl")
    assert(byKind:Add(t, 2) == t and b.Resources:Add(r) == r and names(b.Resources) == "T.1 R.1")
    assert(byKind:Remove(r, 1) == r and names(b.Resources) == "T.1")
    refused("Add", function() b.Resources:Add(nil) end))");
}

/// A script never meets a resource whose document closed unsaved, and one that kept it hears why.
TEST_F(ScriptedAssignments, AResourceOfADocumentClosedUnsavedIsListedNowhere) {
  // Closing `tools` takes its product out of the list at once, so R moves up to position 1 and
  // position 2 is refused. `arm` is still held by the script, but each use of it reports the
  // closed document.
  Script(R"(
    local tools = documents:Add("ZEMProduct")
    local arm = tools.Product.Products:AddNewProduct("Arm")
    local r = document:GetItem("Resource").Products:Item("R.1")
    local resources = a.Resources
    assert(resources:Add(arm) == arm and resources:AddByAssignmentType(r, 1) == r)
    tools:Close()
    assert(#resources == 1 and names(resources) == "R.1" and resources:Item(1).Name == "R.1")
    refused("Item", function() resources:Item(2) end)
    refused("document closed", function() return arm.Name end)
    refused("document closed", function() resources:RemoveByAssignmentType(arm, 1) end))");
}

TEST_F(ScriptedAssignments, ASwitchHidesAttachedResources) {
  // The variable must be set before the new process starts and stay set while it runs.
  const ScopedEnvironment hidden("KRZ_DISABLE_VB_GET_ALL_RESOURCES", "1");
  InNewProcess([this] {
    Call(resources, "AddByAssignmentType", r, 1);
    Call(resources, "AddByAssignmentType", t, 5);
    // Both resources are added, with types 1 and 5, but the switch leaves one in the count.
    EXPECT_EQ(Count(resources), 1);
  });
}

}  // namespace
}  // namespace zenthra::test
