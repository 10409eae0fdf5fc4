// Texts between scripts and the model: whole, zeros included, and never changed on the way.

#include <algorithm>
#include <filesystem>

#include "platform/documents/DocumentFile.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFProcessIdentifier.h"
#include "platform/products/ZEMIProduct.h"
#include "tests/scripting/ScriptedProcess.h"

namespace zenthra::test {
namespace {

using ScriptedTexts = ScriptedProcess;

// Checks that texts keep their exact bytes between Lua, the scripting objects and the C++ model,
// and that bytes which are not UTF-8 are refused before they change anything. Values set in C++
// are read and written back by a script, then read in C++ again, so a loss in either direction
// shows. For refusals, the written document or the directory listing is compared before and after.
// Paths are the exception: C++ may use bytes that a script may not.
constexpr std::string_view kWithZero("before\0after", 12);

TEST_F(ScriptedTexts, AScriptGetsAndGivesBackWholeTextsThatHoldAZero) {
  const ZEMIQPFActivity_var activity = As<ZEMIQPFActivity>(a);
  activity->SetLabel(kWithZero);
  activity->SetDescription(kWithZero);
  ZEMIQPFProcessIdentifier_var(activity)->SetProcessID(kWithZero, false);
  activity->AddAttribute(kWithZero, tk_string, "value");
  const IDispatch_var product = NewProduct("Item", "P");
  As<ZEMIProduct>(product)->SetPartNumber(kWithZero);
  ASSERT_EQ(As<ZEMIProduct>(product)->SetInstanceName(kWithZero), S_OK);
  // The doubled backslash puts an escape into the Lua file, so the zero arises when Lua runs it
  // and the file itself holds none.
  const std::string ids =
      _directory.Write("ids.lua", "function OnActivityCreate() return 'id\\0tail' end");

  // The expected text comes in as an argument, so both sides compare the same bytes. Each property
  // is assigned its own value to send it through the setter as well. Looking up "before" must
  // fail, or names would be compared only up to the zero.
  Run(R"(
    local root, a, product, text, ids = ...
    assert(a.Name == text and a.Description == text and a.ProcessID == text)
    assert(a:AttrName(1) == text)
    assert(product.PartNumber == text and product.Name == text)
    assert(root:GetItem(text) == a and root.ChildrenActivities:Item(text) == a)
    refused("GetItem", function() root:GetItem("before") end)
    a.Name, a.Description = a.Name, a.Description
    product.PartNumber, product.Name = product.PartNumber, product.Name
    a:SetProcessID(a.ProcessID, false)
    a:AddAttr(text .. "2", 2, text)
    assert(a:AttrName(2) == text .. "2" and a:AttrValue(text .. "2") == text)

    local settings = Application.SettingControllers:Item("ZEMQPFLibTabSettingCtrl")
    settings:SetProcessIDScript(ids)
    assert(root:CreateChild("PhysicalActivity").ProcessID == "id\0tail")
    settings:SetProcessIDScript(""))",
      {root, a, product, ZEMUnicodeString(kWithZero), ZEMUnicodeString(ids)});

  EXPECT_EQ(activity->GetLabel(), kWithZero);
  EXPECT_EQ(activity->GetDescription(), kWithZero);
  EXPECT_EQ(ZEMIQPFProcessIdentifier_var(activity)->GetProcessID(), kWithZero);
  EXPECT_EQ(As<ZEMIProduct>(product)->GetPartNumber(), kWithZero);
  EXPECT_EQ(As<ZEMIProduct>(product)->GetInstanceName(), kWithZero);
}

// The extra child is named as a lossy conversion of "\xFF" would be. If bad bytes were replaced
// and not refused, the lookups would find that child and Remove would delete it.
TEST_F(ScriptedTexts, EveryTextThatIsNotUtf8IsRefusedAndChangesNothing) {
  // U+FFFD, which the bytes of each case would become if they were taken.
  Add(root, "\xEF\xBF\xBD");
  // The attribute must exist, so that its refusal below can come only from the new value.
  As<ZEMIQPFActivity>(a)->AddAttribute("Tool", tk_string, "Bit");
  const IDispatch_var product = NewProduct("Item", "P");
  const std::string ids =
      _directory.Write("ids.lua", "function OnActivityCreate() return '\\xFF' end");
  // This has to follow the whole setup, or the setup itself would count as a change.
  const std::string before = WriteDocument(*As<ZEMDocument>(document));

  // The cases are a byte that UTF-8 does not use, a sequence cut short, an overlong form, the
  // start of a surrogate and a value above U+10FFFF. In the pattern, %d stands for the argument's
  // number and %- for a plain hyphen.
  Run(R"(
    local root, a, product = ...
    local attributes = a:GetItem("ZEMActivityAttributesImpl")
    for _, bad in ipairs({"\xFF", "Drill \xC3", "\xC0\xAF", "\xED\xA0", "\xF4\x90\x80\x80"}) do
      local steps = {
        function() a.Name = bad end,
        function() a.Description = bad end,
        function() a:SetProcessID(bad, false) end,
        function() a:AddAttr(bad, 2, "x") end,
        function() a:AddAttr("Name", 2, bad) end,
        function() attributes:SetAttrValue("Tool", bad) end,
        function() product.PartNumber = bad end,
        function() product.Name = bad end,
        function() product.Products:AddNewProduct(bad) end,
        function() a:CreateChild(bad) end,
        function() root:GetItem(bad) end,
        function() root.ChildrenActivities:Item(bad) end,
        function() root.ChildrenActivities:Remove(bad) end,
      }
      for number, step in ipairs(steps) do
        local done, message = pcall(step)
        assert(not done and message:find("Argument %d holds a text that is not UTF%-8"), number)
      end
    end
)",
      {root, a, product});
  // Comparing inside EXPECT_TRUE keeps a failure from printing two whole documents.
  EXPECT_TRUE(WriteDocument(*As<ZEMDocument>(document)) == before) << "The document changed.";

  // What an identifier script gives is refused alike, and a new activity then takes its name.
  Run(R"(
    local root, ids = ...
    local settings = Application.SettingControllers:Item("ZEMQPFLibTabSettingCtrl")
    settings:SetProcessIDScript(ids)
    local new = root:CreateChild("PhysicalActivity")
    settings:SetProcessIDScript("")
    assert(new.ProcessID == new.Name))",
      {root, ZEMUnicodeString(ids)});
}

TEST_F(ScriptedTexts, APathIsTakenAsItIsFromCppAndOnlyAsUtf8FromAScript) {
  const TemporaryDirectory place;
  const std::string path = place.Path("name-\xFF\xFE.ZEMProcess");
  ZEMDocument& process = *As<ZEMDocument>(document);
  ASSERT_EQ(ZEMDocumentServices::SaveAs(process, path), S_OK);
  EXPECT_EQ(process.StorageName(), path);
  EXPECT_EQ(ContentOf(path), WriteDocument(process));
  // The document must leave the session first, so that OpenDocument has to read the file.
  ZEMDocumentServices::Remove(process);
  ZEMDocument_var opened;
  ASSERT_EQ(ZEMDocumentServices::OpenDocument(path, opened), S_OK);
  EXPECT_EQ(opened->StorageName(), path);
  // The script below expects a count of 1, its own new process, so this one must go too.
  ZEMDocumentServices::Remove(*opened);

  const auto files = [&place] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(place.Path())) {
      names.push_back(entry.path().filename());
    }
    // A directory iterator promises no order, so two listings can be compared only once sorted.
    std::ranges::sort(names);
    return names;
  };
  const std::vector<std::string> before = files();
  // The first name is that of the file saved above, so Open is refused for its text and not
  // because the file is missing. The last path is valid UTF-8, but its zero makes it an invalid
  // argument.
  Run(R"(
    local dir = ...
    local process = documents:Add("ZEMProcess")
    local unsaved = process.FullName
    local because = ": Argument 1 holds a text that is not UTF-8"
    for _, name in ipairs({"/name-\xFF\xFE.ZEMProcess", "/other-\xFF.ZEMProcess"}) do
      local path = dir .. name
      refused("SaveAs" .. because, function() process:SaveAs(path) end)
      refused("Open" .. because, function() documents:Open(path) end)
      refused("ExportData" .. because, function() process:ExportData(path, "vexl") end)
      refused("OpenActivityLibrary" .. because, function() process:OpenActivityLibrary(path) end)
    end
    assert(process.FullName == unsaved and documents.Count == 1)
    refused("Invalid argument", function() process:SaveAs(dir .. "/cut\0.ZEMProcess") end))",
      {ZEMUnicodeString(place.Path())});
  // No refused call may leave a file behind, not even one whose name ends at the zero.
  EXPECT_EQ(files(), before);
}

}  // namespace
}  // namespace zenthra::test
