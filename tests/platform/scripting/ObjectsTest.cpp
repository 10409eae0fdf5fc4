// The platform's own scripting objects, driven by scripts.

#include <gmock/gmock.h>

#include "platform/documents/ZEMSession.h"
#include "platform/knowledge/ZEMIKvoParmFactory.h"
#include "platform/knowledge/ZEMIParmPublisher.h"
#include "platform/products/ZEMPrdServices.h"
#include "platform/runtime/ZEMError.h"
#include "platform/scripting/ZEMIAParameters.h"
#include "platform/scripting/ZEMScriptUtilities.h"
#include "tests/support/ScriptTest.h"

namespace zenthra::test {
namespace {

using ScriptObjects = ScriptTest;

// A script may hold objects longer than their document is open. After Close both the document and
// its root product must refuse use, while opening the path again brings back what was saved.
TEST_F(ScriptObjects, ADocumentIsSavedClosedAndOpened) {
  // Save comes before there is a path, so it has to refuse, and the failed SaveAs must leave the
  // document fit for the next one. Setting PartNumber clears Saved, and the Save after it is what
  // makes "Pump" appear once the file is opened again. Opening one path twice gives one document,
  // so the count stays 1, also after the refused Add and Open.
  Run(R"(
    local path = dir .. "/pump.ZEMProduct"
    local document = documents:Add("ZEMProduct")
    assert(document.Path == "" and not document.Saved and not document.ReadOnly)
    refused("it has no file yet", function() document:Save() end)
    refused("Cannot save", function() document:SaveAs(dir .. "/missing/pump.ZEMProduct") end)
    document:SaveAs(path)
    assert(document.Saved and document.Name == "pump.ZEMProduct" and document.FullName == path)
    assert(document.Path == dir and documents:Item("pump.ZEMProduct") == document)

    local root = document.Product
    root.PartNumber = "Pump"
    assert(not document.Saved and root.Parent == document and document.Parent == Application)
    document:Save()
    document:Close()
    assert(#documents == 0)
    refused("closed", function() return document.Name end)
    refused("closed", function() return root.PartNumber end)

    document = documents:Open(path)
    assert(document.Product.PartNumber == "Pump" and document.Saved)
    assert(documents:Open(path) == document and #documents == 1)
    refused("not implemented", function() return document.Selection end)
    refused('cannot be exported as "vexl"', function() document:ExportData(path, "vexl") end)
    refused('no document type "Poem"', function() documents:Add("Poem") end)
    refused("Cannot open", function() documents:Open(dir .. "/test.lua") end)
    assert(#documents == 1))");
}

// A name is the part number with an instance number behind it, as in B.1. Item takes a position or
// a name, and Remove also takes the object itself.
TEST_F(ScriptObjects, ProductsAreAddedFoundAndRemoved) {
  // With four children the positions 0 and 5 lie just outside, and "b.1" shows that case counts.
  // Removing b through a.Products is refused, as b is no child of a. Remove then gets a position,
  // an object and a name in turn, which leaves B alone. The last loop removes the element it is
  // standing on, so the walk must bear a change of the list.
  Run(R"(
    local root = documents:Add("ZEMProduct").Product
    local children = root.Products
    local a, b, c, d = children:AddNewProduct("A"), children:AddNewProduct("B"),
                       children:AddNewProduct("C"), children:AddNewProduct("D")
    assert(b.Name == "B.1" and b.PartNumber == "B" and b.Parent == root)
    assert(children:Item(2) == b and children:Item("B.1") == b and children:GetItem("B.1") == b)
    for _, index in ipairs({0, 5, -1, 1.5, "", "b.1", true}) do
      refused("no element", function() children:Item(index) end)
    end

    refused("invalid argument", function() a.Products:Remove(b) end)
    children:Remove(1)
    children:Remove(c)
    children:Remove("D.1")
    assert(#children == 1 and children:Item(1) == b)
    refused("removed", function() return d.Name end)
    for child in children:Each() do children:Remove(child) end
    assert(#children == 0))");
}

TEST_F(ScriptObjects, ComponentsComeFromFiles) {
  // The content is no product document, yet the file is accepted, and the component is named
  // robot.1 after it.
  _directory.Write("robot.dev", "a robot");
  // The names at the end also prove that a refused call adds nothing: {path, 7} starts with a good
  // file, yet there is no Bolt.3. One file given twice makes two instances, named after the part
  // number "Bolt" and not the file name "bolt". A product put into itself would give a tree
  // without an end.
  Run(R"(
    local bolt, path = documents:Add("ZEMProduct"), dir .. "/bolt.ZEMProduct"
    bolt.Product.PartNumber = "Bolt"
    bolt:SaveAs(path)
    local children = documents:Add("ZEMProduct").Product.Products
    children:AddComponentsFromFiles({path, path, dir .. "/robot.dev"})
    refused("invalid argument", function() children:AddComponentsFromFiles({path, 7}) end)
    refused("gone.dev", function() children:AddComponentsFromFiles({dir .. "/gone.dev"}) end)
    refused("contain itself", function() bolt.Product.Products:AddComponentsFromFiles({path}) end)
    local names = {}
    for child in children:Each() do names[#names + 1] = child.Name end
    assert(table.concat(names, " ") == "Bolt.1 Bolt.2 robot.1"))");
}

TEST_F(ScriptObjects, EachSettingsControllerShowsItsOwnSettings) {
  // All three controllers are written before any is read back, so a value kept in a shared place
  // would show up as wrong.
  Run(R"(
    local controllers = Application.SettingControllers
    assert(#controllers == 3)
    controllers:Item("ZEMQPFTreeTabSettingCtrl").ResourceFilter = 4
    controllers:Item("ZEMQPFVerifTabSettingCtrl").AutoReframeFilter = 1
    controllers:Item("ZEMQPFLibTabSettingCtrl"):PutListOfLibraryFilePath({"a.act", "b.act"})
    assert(controllers:Item("ZEMQPFTreeTabSettingCtrl").ResourceFilter == 4)
    assert(controllers:Item("ZEMQPFLibTabSettingCtrl"):GetListOfLibraryFilePath()[2] == "b.act"))");
}

TEST_F(ScriptObjects, FormulasJoinThePublishedParameters) {
  ZEMDocument_var document;
  ZEMDocumentServices::New("ZEMProduct", document);
  const ZEMIParmPublisher_var publisher = PrdGiveDocRootProduct(document.get());
  const ZEMIKvoParmFactory_var factory = publisher->GetContainer();
  // All four start at 3. NotSeen keeps Own out of the script's collection, which therefore counts
  // 3, and Pi can be read but not set.
  for (const auto& [name, access] :
       {std::pair{"Width", ReadWrite}, {"Area", ReadWrite}, {"Pi", ReadOnly}, {"Own", NotSeen}}) {
    const ZEMIKvoParm_var parameter = factory->CreateReal(name, 3);
    parameter->SetUserAccess(access);
    publisher->Append(parameter);
  }
  // The handles listed after the script arrive as its "..." values, the last one being relations
  // without a publisher. In a formula a1 is the first input, so "a2" refers to nothing when there
  // is one input. Area becomes 3 * 3 = 9, then 5 * 5 = 25, and a direct write is refused until
  // Activated is false. Switching the formula on again replaces the 1 with 25. Once it is removed,
  // a Width of 6 leaves Area at 25.
  Run(R"(
    local parameters, relations, none = ...
    assert(#parameters == 3 and #relations == 0 and #none == 0)
    local width, area = parameters:Item("Width"), parameters:Item(2)
    refused("protected", function() parameters:Item("Pi").Value = 4 end)
    refused("does not fit", function() width.Value = "wide" end)
    refused("no valid formula", function() relations:CreateFormula("F", area, {width}, "a2") end)
    refused("invalid argument", function() relations:CreateFormula("F", nil, {width}, "a1") end)
    refused("takes no relations", function() none:CreateFormula("F", area, {}, "1") end)

    local square = relations:CreateFormula("Square", area, {width}, "a1 * a1")
    assert(area.Value == 9 and relations:Item("Square").Body == "a1 * a1")
    width.Value = 5
    assert(area.Value == 25)
    refused('from the relation "Square"', function() area.Value = 1 end)
    square.Activated = false
    area.Value = 1
    square.Activated = true
    assert(area.Value == 25)
    relations:Remove("Square")
    width.Value = 6
    assert(area.Value == 25 and #relations == 0)

    documents:Item(1):Close()
    assert(#parameters == 0))",
      {IDispatch_var(ScriptParametersOf(publisher)), IDispatch_var(ScriptRelationsOf(publisher)),
       IDispatch_var(ScriptRelationsOf({}))});
}

TEST_F(ScriptObjects, AFormulaBetweenActivitiesOutlivesASave) {
  // The cycle time is 4 * 3 = 12 before the save and 5 * 3 = 15 after opening, so the file has to
  // keep the formula with its links and not just its result. Removing Drill takes away the
  // formula's target; the last line changes its input once more and must simply succeed.
  Run(R"(
    local document, path = documents:Add("ZEMProcess"), dir .. "/plan.ZEMProcess"
    local process = document:GetItem("Process")
    local mark, drill = process:CreateChild("PhysicalActivity"), process:CreateChild("PhysicalActivity")
    mark.Name, drill.Name = "Mark", "Drill"
    mark:AddAttr("Holes", 0, "4")
    drill.Relations:CreateFormula("Time", drill.Parameters:Item("newSpecifiedCT"),
                                  {mark.Parameters:Item("Holes")}, "a1 * 3")
    assert(drill.CycleTime == 12)
    document:SaveAs(path)
    document:Close()

    process = documents:Open(path):GetItem("Process")
    process:GetItem("Mark").Parameters:Item("Holes").Value = 5
    drill = process:GetItem("Drill")
    assert(drill.CycleTime == 15 and #drill.Relations == 1)
    local time = drill.Parameters:Item("newSpecifiedCT")
    process.ChildrenActivities:Remove("Drill")
    refused("removed", function() return time.Value end)
    process:GetItem("Mark").Parameters:Item("Holes").Value = 6)");
}

}  // namespace
}  // namespace zenthra::test
