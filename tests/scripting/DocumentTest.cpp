// The scripting object of a process document, and the positions that it gives access to.

#include "platform/process_interfaces/ZEMIQPFMovable.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "tests/scripting/ScriptedProcess.h"
#include "tests/support/Products.h"

namespace zenthra::test {
namespace {

using ScriptedDocument = ScriptedProcess;

// Checks what a process document offers to scripts: lookup by name, activity libraries, the two
// product lists and the positions of products. The first tests change a document through the
// script or its container and read the result through the other route or after reopening. The
// position tests share a fixture that prepares two products and puts the position manager and its
// list into each script. That list is fetched before the test's own lines run, so it has to follow
// later changes.
TEST_F(ScriptedDocument, AProcessIsFoundBeforeAListProduct) {
  As<ZEMIQPFProcessContainer>(As<ZEMDocument>(document)->GetRootContainer())
      ->CreateProcess("Second");
  // "Item" first finds the list product. After the second process takes that name, the same lookup
  // finds the process. Names must match in case, and the activity A is not found from the
  // document. A missing library raises no error.
  Script(R"(
    assert(document:GetItem("Item").PartNumber == "Item")
    assert(document:GetItem("Resource").PartNumber == "Resource" and document.PPRDocument == nil)
    for _, name in ipairs {"", "item", "A"} do refused("GetItem", function() document:GetItem(name) end) end
    local second = document:GetItem("Second")
    second.Name = "Item"
    assert(second ~= root and document:GetItem("Item") == second)
    document:OpenActivityLibrary(dir .. "/Missing.act"))");
}

TEST_F(ScriptedDocument, AProcessDocumentServesAsALibraryToItselfAndToOneThatItServes) {
  // Plan serves itself and Other, and Other serves Plan. Opening either must therefore open both,
  // once each, or the count of documents would not be 2. The number of children is taken after the
  // last change, to show that reopening neither loses nor repeats one. The loop rebinds `document`
  // and `other`, so the second pass closes the documents opened by the first.
  Script(R"(
    local path, otherPath = dir .. "/Plan.ZEMProcess", dir .. "/Other.ZEMProcess"
    document:SaveAs(path)
    document:OpenActivityLibrary(path)
    local other = documents:Add("ZEMProcess")
    other:OpenActivityLibrary(path)
    other:SaveAs(otherPath)
    document:OpenActivityLibrary(otherPath)
    for _, d in ipairs {document, other} do d:GetItem("Process"):CreateChild("PhysicalActivity") end
    document:Save()
    other:Save()
    local children = #document:GetItem("Process").ChildrenActivities

    for _, first in ipairs {path, otherPath} do
      document:Close()
      other:Close()
      assert(#documents == 0)
      local opened = documents:Open(first)
      assert(opened.Saved and #documents == 2)
      document, other = documents:Item("Plan.ZEMProcess"), documents:Item("Other.ZEMProcess")
      assert(document.Saved and other.Saved)
      assert(#document:GetItem("Process").ChildrenActivities == children)
      document:OpenActivityLibrary(path)
      document:OpenActivityLibrary(otherPath)
      assert(document.Saved and other.Saved)
    end)");
}

TEST_F(ScriptedDocument, TheListProductsShowTheVeryProductsOfTheProcess) {
  const ZEMIQPFProcessContainer_var container = As<ZEMDocument>(document)->GetRootContainer();
  const IDispatch_var bolt = NewProduct("Item", "Bolt");
  // The container must give the same object that AddNewProduct returned, not another one that
  // describes it.
  EXPECT_EQ(Take(container->GetProducts()), ObjectList{bolt});
  Script(
      R"(local products = document:GetItem("Item").Products; products:Remove(products:Item(1)))");
  EXPECT_TRUE(Take(container->GetProducts()).empty());
}

class ScriptedPositions : public ScriptedProcess {
 protected:
  // Hides the base version in order to put more locals before `body`. The lookups of Part1.1 and
  // Base.1 rely on both products existing, which the members below ensure before a test starts.
  void Script(const std::string& body) {
    ScriptedProcess::Script(
        "local manager = document.StatePositionManagement; local all = manager:GetAllPositions(); "
        "local products = document:GetItem('Item').Products; "
        "local part, base = products:Item('Part1.1'), products:Item('Base.1'); " +
        body);
  }

  ZEMIQPFMovable_var part = NewProduct("Item", "Part1");
  ZEMIQPFMovable_var base = NewProduct("Item", "Base");
};

TEST_F(ScriptedPositions, AreNamedListedAndDeleted) {
  // Positions are grouped by component, not by reference: `ofBase` is empty until Base becomes the
  // component of `absolute`. Without a name, `relative` is found under a label built from both
  // products. Deleting one of two positions makes the next number 2 again, not 3. The list is
  // empty after the document closes, and reading it raises no error.
  Script(R"(
    assert(#all == 0 and all.Parent == manager)
    local absolute, relative = manager:CreateAbsolutePosition(part), manager:CreatePosition(part, base)
    assert(names(all) == "Pos_Part1.1_Abs_1 Pos_Part1.1_Base.1_2")
    assert(absolute:GetReference() == nil and relative:GetReference().PartNumber == "Base")
    local ofBase = manager:GetPositionsOfProduct(base)
    assert(#ofBase == 0 and #manager:GetPositionsOfProduct(part) == 2)
    absolute:SetComponent(base)
    assert(ofBase:Item(1) == absolute and absolute:GetComponent() == base)
    relative.Name = ""
    assert(all:Item("Part1.1 % Base.1") == relative)

    for _, wrong in ipairs {a, document} do
      refused("failed", function() manager:CreateAbsolutePosition(wrong) end)
      refused("failed", function() manager:DeletePosition(wrong) end)
      refused("failed", function() relative:SetReference(wrong) end)
    end
    manager:DeletePosition(absolute)
    assert(#all == 1 and a.Name == "A")
    assert(manager:CreateAbsolutePosition(part).Name == "Pos_Part1.1_Abs_2")
    document:Close()
    assert(#all == 0 and names(all) == ""))");
}

TEST_F(ScriptedPositions, AMatrixIsTwelveNumbersAndPlacesTheComponent) {
  // Base must be moved before the script runs, because a new absolute position takes the present
  // matrix of its component. The 7 read at index 12 also shows that the two refused calls, with
  // eleven numbers and with a text, changed nothing.
  base->SetPositionMatrix(Placement(0, 0, 0, 7), nullptr);
  Script(R"(
    local source, position = manager:CreateAbsolutePosition(base), manager:CreatePosition(part, base)
    refused("failed", function() source:SetMatrix {1, 0, 0, 0, 1, 0, 0, 0, 1, 5, 0} end)
    refused("failed", function() source:SetMatrix {1, 0, 0, 0, 1, 0, 0, 0, 1, 5, 0, "0"} end)
    assert(source:GetMatrix()[12] == 7)
    source:SetMatrix {0, 1, 0, -1, 0, 0, 0, 0, 1, 5, 0, 0.5, 9, 9, 9, 9}
    position:SetMatrixFromPosition(source)
    assert(table.concat(position:GetMatrix(), " ") == "0.0 1.0 0.0 -1.0 0.0 0.0 0.0 0.0 1.0 5.0 0.0 0.5")
    position:Apply())");
  ZEMMathTransformation placed;
  part->GetPositionMatrix(&placed, nullptr);
  // The matrix holds nine numbers for the rotation, then x, y and z; what follows the twelfth is
  // dropped. The position is relative to Base, which is still at height 7 because `source` was not
  // applied, so 0.5 becomes 7.5.
  EXPECT_THAT(placed, IsPlacement(90, 5, 0, 7.5));
}

TEST_F(ScriptedPositions, GoToTheFirstComponentsDocumentWhileThatIsOpen) {
  // The first component belongs to `other`, so both positions go there, even the one for `part`.
  // Closing `other` takes them away, and the next position goes to the manager's own document.
  Script(R"(
    local other = documents:Add("ZEMProcess")
    manager:CreateAbsolutePosition(other:GetItem("Item").Products:AddNewProduct("Far"))
    manager:CreateAbsolutePosition(part)
    assert(#all == 0 and #other.StatePositionManagement:GetAllPositions() == 2)
    other:Close()
    manager:CreateAbsolutePosition(part)
    assert(#all == 1))");
}

}  // namespace
}  // namespace zenthra::test
