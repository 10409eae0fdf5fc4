// The scripting object of an activity, its user attributes and its further views.

#include "platform/documents/DataManagement.h"
#include "platform/process_interfaces/HOVIKBWSettings.h"
#include "platform/process_interfaces/ZEMIAActivityAttributes.h"
#include "platform/process_interfaces/ZEMIPcsTechnoObjProvider.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/ZEMObject.h"
#include "tests/scripting/ScriptedProcess.h"
#include "tests/support/Sandbox.h"

namespace zenthra::test {

// Answers 1 for the one pair of "name" and "Is read only for scripts", and 0 for other pairs. It
// is bound to "Activity", yet other tests here rename activities freely: the answer takes effect
// once the document has the data management environment.
class ReadOnlyNames : public HOVIKBWSettings {
  ZEM_COMPONENT(ReadOnlyNames);

 public:
  HRESULT GetPropertySetting(const ZEMUnicodeString& property, const ZEMUnicodeString& setting,
                             int& oValue) override {
    oValue = property == "name" && setting == "Is read only for scripts";
    return S_OK;
  }
};

ZEM_IMPLEMENT(ReadOnlyNames, DirectExtension, HOVIKBWSettings, "Activity");
ZEM_BOA(HOVIKBWSettings, ReadOnlyNames);

// Gives the father of an activity as its technological object. It is registered as "TechnoFather",
// the name that a script passes to GetTechnologicalObject, so a answers with root.
class FatherProvider : public ZEMIPcsTechnoObjProvider {
  ZEM_COMPONENT(FatherProvider);

 public:
  HRESULT GetTechnologicalObject(const ZEMIQPFActivity_var& activity,
                                 ZEMBaseDispatch*& oObject) override {
    return HandOutAs<ZEMIAActivity>(activity->GetFatherActivity(), oObject);
  }
};

ZEM_IMPLEMENT(FatherProvider, DirectExtension, ZEMIPcsTechnoObjProvider, "TechnoFather");
ZEM_BOA(ZEMIPcsTechnoObjProvider, FatherProvider);

namespace {

using ScriptedActivity = ScriptedProcess;

TEST_F(ScriptedActivity, ReadsAndWritesTheModel) {
  EXPECT_EQ(Call(a, "get_Description").result, S_FALSE);
  // With true, SetProcessID keeps identifiers apart: b asks for OP10, which a already has, and
  // ends up with another one without an error. With false the double is accepted. Inner is a child
  // of a, one level too deep for root:GetItem to find.
  Script(R"(
    assert(a.Type == "PhysicalActivity" and a:IsSubTypeOf("Activity") and not a:IsSubTypeOf("Start"))
    assert(a.Parent == root and root.Parent == document and root:GetItem("B") == b)
    assert(a.CycleTime == 5)
    a.CycleTime, a.BeginningDate, a.Description = 12.5, 3, "Drill it"
    assert(a.CycleTime == 12.5 and a.BeginningDate == 3 and a.Description == "Drill it")
    a:SetProcessID("OP10", true)
    b:SetProcessID("OP10", true)
    assert(a.ProcessID == "OP10" and b.ProcessID ~= "OP10")
    b:SetProcessID("OP10", false)
    assert(b.ProcessID == "OP10")
    a:CreateChild("PhysicalActivity").Name = "Inner"
    refused("GetItem", function() root:GetItem("Inner") end)
    assert(a:GetTechnologicalObject("TechnoFather") == root)
    refused("GetTechnologicalObject", function() a:GetTechnologicalObject("Nothing") end)
    refused("not implemented", function() return a.EndDate end))");
  EXPECT_EQ(Call(a, "get_Description").result, S_OK);
  // Asks the model itself, as reading back through the script would not show that the value
  // arrived there.
  EXPECT_EQ(As<ZEMIQPFActivity>(a)->GetSpecifiedCycleTime(), 12.5);
}

TEST_F(ScriptedActivity, ALogicalActivityRefusesWhatOnlyAPhysicalOneHas) {
  const IDispatch_var start = Start();
  ASSERT_EQ(Call(start, "get_Type").value.ToText(), "Start");
  for (const char* getter : {"get_CycleTime", "get_CalculatedCycleTime", "get_CalculatedBeginTime",
                             "get_EndDate", "get_AttrCount", "get_ChildrenActivities", "get_Items",
                             "get_Outputs", "get_Resources", "get_Relations"}) {
    const Reply reply = Call(start, getter);
    EXPECT_EQ(reply.result, kDoesNotApply) << getter;
    // A refused getter must also leave its output empty or zero, so that a caller who ignores the
    // code finds no stray value.
    EXPECT_TRUE(reply.value.IsEmpty() || reply.value.AsReal() == 0) << getter;
  }
  EXPECT_EQ(Call(start, "put_CycleTime", 1.0).result, kDoesNotApply);
  EXPECT_EQ(Call(start, "put_BeginningDate", 1.0).result, E_FAIL);
  EXPECT_EQ(Call(start, "CreateChild", "PhysicalActivity").result, kDoesNotApply);
  EXPECT_EQ(Call(start, "AttrValue", 1).result, kDoesNotApply);
}

TEST_F(ScriptedActivity, ADataManagementSystemCanKeepScriptsFromRenaming) {
  As<ZEMDocument>(document)->SetDocEnvironment(kDataManagementEnvironment);
  // The assignment is ignored without an error, so the name has to be read back.
  Script(R"(a.Name = "New"; assert(a.Name == "A"))");
  // The variable lifts the ban although the document's environment stays the same.
  const ScopedEnvironment allowed("DISABLE_ACTIVITY_LABEL_READONLY_PROPERTY", "TRUE");
  Script(R"(a.Name = "New"; assert(a.Name == "New"))");
}

TEST_F(ScriptedActivity, UserAttributesAreAddedReadSetAndRemoved) {
  // The second argument of AddAttr chooses the kind: 0 gives an integer, 1 a real and 2 a text,
  // each from a value written as text. Indexes start at 1; outside the range AttrName gives "" but
  // AttrValue fails. The attributes object, the activity and its Parameters show the same data, so
  // what is set through the first is seen in the others. SetAttrValue refuses 3.5 even for Depth,
  // which is a real.
  Script(R"(
    a:AddAttr("Holes", 0, "4"); a:AddAttr("Depth", 1, "2.5"); a:AddAttr("Tool", 2, "Bit")
    assert(a.AttrCount == 3 and a:AttrName(2) == "Depth" and a:AttrName(0) == "" and a:AttrName(4) == "")
    assert(math.type(a:AttrValue("Holes")) == "integer" and a:AttrValue(1) == 4)
    assert(a:AttrValue("Depth") == 2.5 and a:AttrValue(3) == "Bit")
    for _, index in ipairs {4, "None", 1.5} do refused("failed", function() a:AttrValue(index) end) end
    refused("invalid argument", function() a:AttrValue(nil) end)

    local attributes = a:GetItem("ZEMActivityAttributesImpl")
    assert(b:GetItem("ZEMActivityAttributesImpl").AttrCount == 0 and attributes.AttrCount == 3)
    attributes:SetAttrValue(1, 6)
    attributes:SetAttrValue("Tool", "Reamer")
    refused("invalid argument", function() attributes:SetAttrValue("Depth", 3.5) end)
    assert(attributes:GetAttrValue("Holes") == 6 and a:AttrValue("Tool") == "Reamer")
    assert(a.Parameters:Item("Holes").Value == 6 and #a.Relations == 0)
    a:RemoveAttr("Holes")
    assert(a.AttrCount == 2))");

  // Made without an activity, the component has nothing to work on and must say so instead of
  // succeeding with a count of 0.
  const ZEMIAActivityAttributes_var unbound = ZEMInstantiateComponent("ZEMActivityAttributesImpl");
  EXPECT_EQ(Call(unbound, "get_AttrCount").result, kDoesNotApply);
  EXPECT_EQ(Call(unbound, "SetAttrValue", 1, 1).result, kDoesNotApply);
}

TEST_F(ScriptedActivity, TheTreeIsAlsoWalkedAsPPRObjects) {
  // Elements of this view compare equal with a and b, and GetInterfaceByName leads back to the
  // activity interface with its CycleTime of 5.
  Script(R"(
    local children = root:GetItem("ZEMIAPPRObject").PPRObjects
    assert(#children == 4 and names(children) == "A B" and children.Parent == root)
    assert(children:Item("B") == b and children:GetItem("A") == a and #children:Item("A").PPRObjects == 0)
    refused("Item", function() children:Item("") end)
    assert(children:Item("A"):GetInterfaceByName("ZEMIAActivity").CycleTime == 5)
    refused("failed", function() children:Item("A"):GetInterfaceByName("Nothing") end))");
}

TEST_F(ScriptedActivity, TheExitsGetTheNumberThatAnOperationHasInTheInterfaceCalled) {
  struct Recorder final : ScriptCallExits {
    std::intptr_t ExitBeforeCall(const ScriptCall&) override { return 0; }
    void ExitAfterCall(const ScriptCall& call, std::intptr_t, HRESULT) override {
      methods.push_back(call.method);
    }
    std::vector<DISPID> methods;
  } recorder;
  // Both collections are fetched before the recorder is installed, so that fetching them is not
  // recorded.
  const IDispatch_var children = Get(a, "get_ChildrenActivities");
  const IDispatch_var items = Get(a, "get_Items");
  const ScopedValue<ScriptCallExits*> exits(CurrentScriptCallExits(), &recorder);

  Call(a, "get_Name");
  // This is the same object through a more general interface, and the exit must get the number
  // that put_Name has there.
  Call(ZEMIABase_var(a.GetImpl()), "put_Name", "Renamed");
  Call(children, "get_Count");
  Call(items, "get_Count");
  Call(document, "GetItem", "Process");
  EXPECT_THAT(recorder.methods, testing::ElementsAre(40, 4, 11, 32));
  EXPECT_STREQ(ZEMIABase_var(a.GetImpl())->GetInterfaceName(), "ZEMIABase");
}

TEST_F(ScriptedActivity, ARefusedLinkChangesNothing) {
  const TemporaryDirectory directory;
  const std::string save = "document:SaveAs('" + directory.Path("Plan.ZEMProcess") + "')";
  Script("a:CreateChild('PhysicalActivity').Name = 'C'; b:CreateLink(a); " + save);
  const std::string before = ContentOf(directory.Path("Plan.ZEMProcess"));
  // Each pair joins activities with different fathers: c lies inside a, and a lies beside b under
  // root. CreateLink answers nil and raises no error, so the counts and the saved file have to
  // show that nothing was linked.
  Script(R"(
    local c = a.ChildrenActivities:Item("C")
    for _, link in ipairs {{c, a}, {a, c}, {c, b}, {b, c}, {a, root}} do
      assert(link[1]:CreateLink(link[2]) == nil)
    end
    assert(#a.ChildrenActivities == 4 and #c.NextCFActivities == 0 and #a.NextCFActivities == 0))" +
         save);
  // Compared as a truth value, so that a mismatch does not print two whole files.
  EXPECT_TRUE(ContentOf(directory.Path("Plan.ZEMProcess")) == before);
}

TEST_F(ScriptedActivity, WhatIsHeldOfAClosedDocumentFailsCleanly) {
  // robot belongs to a second document that stays open, so it is not the reason why Add gives nil.
  // The held collection and the attribute count fall to zero, while reading the name and setting
  // an attribute raise errors.
  Script(R"(
    b:AddActivityConstraint(a, 1)
    local constraints, attributes = b:GetActivityConstraints(1), a:GetItem("ZEMActivityAttributesImpl")
    local resources = a:GetItem("ZEMIAResources2Impl")
    local robot = documents:Add("ZEMProduct").Product
    document:Close()
    refused("closed", function() return a.Name end)
    assert(#constraints == 0 and attributes.AttrCount == 0 and resources:Add(robot, 1) == nil)
    refused("failed", function() attributes:SetAttrValue("Holes", 1) end))");
  // Called without a script, the refusals show as codes, and these differ: CreateChild reports
  // that it does not apply, the other two a plain failure.
  EXPECT_EQ(Call(a, "get_Parent").result, E_FAIL);
  EXPECT_EQ(Call(root, "CreateChild", "PhysicalActivity").result, kDoesNotApply);
  EXPECT_EQ(Call(document, "GetItem", "Item").result, E_FAIL);
}

}  // namespace
}  // namespace zenthra::test
