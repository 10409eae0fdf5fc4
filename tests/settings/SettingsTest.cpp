/*
 * Checks the settings of the library, tree and verification tabs through their three ways in: the
 * session's facade, the controllers' own interfaces and the scripting interfaces. These share one
 * repository, so a value that one writes is read back through another or looked up in the
 * repository by name. Because that repository outlives a test, the fixture's destructor removes
 * the file and loads again. The tests cover defaults, locks, resets, commit and rollback, and what
 * becomes of the file when loading or saving fails.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/documents/ZEMSession.h"
#include "platform/process_interfaces/ZEMIALibTabSettingAtt.h"
#include "platform/process_interfaces/ZEMIATreeTabSettingAtt.h"
#include "platform/process_interfaces/ZEMIAVerifTabSettingAtt.h"
#include "platform/process_interfaces/ZEMIQPFConfig.h"
#include "platform/process_interfaces/ZEMIQPFLibTabSettingAtt2.h"
#include "platform/process_interfaces/ZEMIQPFTreeTabSettingAtt2.h"
#include "platform/process_interfaces/ZEMIQPFVerifTabSettingAtt.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/ZEMError.h"
#include "platform/runtime/ZEMObject.h"
#include "platform/settings/SettingsRepository.h"
#include "tests/support/Sandbox.h"

namespace zenthra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

template <class Interface>
Handle<Interface> Controller(const char* name) {
  return ZEMInstantiateComponent(name);
}

SettingsRepository& Repository() { return SettingsRepository::Named("TorvaConfig"); }
ZEMIQPFConfig_var Facade() { return ZEMSession::GetPtrSession(); }

/// The settings outlive a test, in memory and in their file. Each test leaves neither behind: the
/// next finds them loaded from no file.
class Settings : public testing::Test {
 protected:
  ~Settings() override {
    // A test that stops early may leave dump mode on. The file must go before the load, or the
    // load would bring this test's values back.
    ZEMSysSettingController::SetDumpMode(false);
    std::filesystem::remove(Repository().GetPath());
    EXPECT_EQ(Repository().Load(), S_OK);
  }
};

/// Records the numbers of the scripting operations that are called.
struct MethodRecorder : ScriptCallExits {
  MethodRecorder() { CurrentScriptCallExits() = this; }
  ~MethodRecorder() { CurrentScriptCallExits() = nullptr; }
  // The method number doubles as the token, so the exit after the call can check that it gets back
  // what the exit before it returned.
  std::intptr_t ExitBeforeCall(const ScriptCall& call) override { return call.method; }
  void ExitAfterCall(const ScriptCall& call, std::intptr_t token, HRESULT) override {
    EXPECT_EQ(token, call.method);
    methods.push_back(call.method);
  }
  std::vector<int> methods;
};

TEST_F(Settings, AnUnsetFilterGivesTheFacadeItsDefaultAndAScriptAFailure) {
  const auto facade = Facade();
  EXPECT_THAT((std::vector{facade->GetResourceFilter(), facade->GetAttributeFilter(),
                           facade->GetConnectorFilter(), facade->GetItemFilter(),
                           facade->GetFirstPPItemFilter(), facade->GetCompoundFilter(),
                           facade->GetLogicalActivitiesFilter(), facade->GetExpandCollapse(),
                           facade->GetDisplayNameMode()}),
              ElementsAre(0, 0, 1, 0, 1, 1, 0, 0, 0));

  const auto script = Controller<ZEMIATreeTabSettingAtt>(kTreeTabSettings);
  int value = 9;
  // The same unset filter is 1 through the facade, but a failure with 0 written over the 9 through
  // the script.
  EXPECT_EQ(script->get_OutputProductFilter(value), E_FAIL);
  EXPECT_EQ(value, 0);
  // The facade's connector filter and the script's output product filter are one stored setting,
  // "ConnectorFilter".
  facade->SetConnectorFilter(5);
  EXPECT_EQ(script->get_OutputProductFilter(value), S_OK);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(std::get<int>(*Repository().Find("ConnectorFilter")), 5);
}

TEST_F(Settings, TheLibraryListIsStoredAsOneTextAndAResetEmptiesTheWholeTab) {
  const auto script = Controller<ZEMIALibTabSettingAtt>(kLibTabSettings);
  MethodRecorder recorder;
  // Each entry is followed by ";;". The 7 is no text and is stored as an empty entry, which gives
  // "a.act;;" + ";;" + "b.act;;".
  EXPECT_EQ(script->PutListOfLibraryFilePath({{"a.act", 7, "b.act"}, 1}), S_OK);
  EXPECT_EQ(std::get<std::string>(*Repository().Find("ListOfLibraries")), "a.act;;;;b.act;;");
  EXPECT_THAT(Take(Facade()->GetListOfLibraries()), ElementsAre("a.act", "", "b.act"));

  // Although a single name is passed, the library list is empty afterwards. Dump mode behaves
  // differently, as the next test shows.
  EXPECT_EQ(script->ResetToAdminValuesByName({{"UniqueCheck"}}), S_FALSE);
  std::unique_ptr<SAFEARRAY> paths;
  EXPECT_EQ(script->GetListOfLibraryFilePath(Out(paths)), S_OK);
  EXPECT_THAT(paths->elements, IsEmpty());
  ZEMBaseDispatch* item = nullptr;
  script->GetItem(nullptr, item);
  // One number for each of the four script calls, in their order: put, reset, get, item. The
  // facade's read in between leaves no number.
  EXPECT_THAT(recorder.methods, ElementsAre(2, 16, 1, 22));

  // Without a closing ";;" the last entry is not read, so "B" is missing. What is read is
  // appended, so "kept" stays in front.
  Repository().Write("ListOfLibraries", "A;;B");
  TextList read{"kept"};
  Controller<ZEMIQPFLibTabSettingAtt>(kLibTabSettings)->GetListOfLibraryFilePath(read);
  EXPECT_THAT(read, ElementsAre("kept", "A"));
}

TEST_F(Settings, InDumpModeTheLibraryTabResetsOnlyWhatIsNamed) {
  const auto libraries = Controller<ZEMIQPFLibTabSettingAtt2>(kLibTabSettings);
  libraries->SetProcessIDScript("id.lua");
  libraries->SetIDUniqueSetting(1);
  ZEMSysSettingController::SetDumpMode(true);
  const char* const names[] = {"IDUniqueSetting"};
  EXPECT_EQ(ZEMISysSettingController_var(libraries)->ResetToAdminValues(names, 1), S_OK);
  ZEMSysSettingController::SetDumpMode(false);

  // On failure this interface leaves the caller's 7 alone, whereas the scripting one writes 0.
  int unique = 7;
  EXPECT_EQ(libraries->GetIDUniqueSetting(unique), E_FAIL);
  EXPECT_EQ(unique, 7);
  ZEMUnicodeString script;
  EXPECT_EQ(libraries->GetProcessIDScript(script), S_OK);
  EXPECT_EQ(script, "id.lua");
}

TEST_F(Settings, AScriptReadsEmptyValuesWhereThereAreNoneAndLocksWithAnyTruth) {
  const auto script = Controller<ZEMIALibTabSettingAtt>(kLibTabSettings);
  // Even on failure the script receives an allocated empty text, which the caller has to free.
  BSTR text = nullptr;
  EXPECT_EQ(script->GetProcessIDScript(text), E_FAIL);
  ASSERT_TRUE(text);
  EXPECT_EQ(ZEMUnicodeString(text), "");
  SysFreeString(text);
  int value = 7;
  EXPECT_EQ(script->GetIDUniqueSetting(value), E_FAIL);
  EXPECT_EQ(value, 0);

  // 2 is neither VARIANT_TRUE, which is -1, nor VARIANT_FALSE. A comparison with VARIANT_TRUE
  // would miss it and leave the setting open.
  for (const VARIANT_BOOL truth : {VARIANT_TRUE, VARIANT_BOOL{2}}) {
    EXPECT_EQ(script->SetIDUniqueSettingLock(truth), S_OK);
    EXPECT_EQ(script->SetIDUniqueSetting(1), E_FAIL);
    EXPECT_EQ(script->SetIDUniqueSettingLock(VARIANT_FALSE), S_OK);
    EXPECT_EQ(script->SetIDUniqueSetting(1), S_OK);
  }
}

TEST_F(Settings, TheTwoDisplayOrdersShareOneLockButNotTheirValues) {
  const auto tree = Controller<ZEMIQPFTreeTabSettingAtt2>(kTreeTabSettings);
  tree->SetDisplayOrder(3);
  ZEMSettingInfo info;
  // Only the display order was set, yet the information on the process order reports a change.
  ASSERT_EQ(tree->GetDisplayProcessOrderInfo(&info), S_OK);
  EXPECT_STREQ(info.publicName, "DisplayProcessOrder");
  EXPECT_TRUE(info.isModified);

  // The lock taken through the process order's information stops the display order, while the
  // process order itself can still be set. The refused 4 leaves the 3 in place.
  info.setLock(true);
  EXPECT_EQ(tree->SetDisplayOrder(4), E_FAIL);
  EXPECT_EQ(tree->SetDisplayProcessOrder(1), S_OK);
  int order = 0;
  tree->GetDisplayOrder(order);
  EXPECT_EQ(order, 3);

  std::vector<VARIANT> results;
  const auto script = Controller<ZEMIATreeTabSettingAtt>(kTreeTabSettings);
  DISPID id = 0;
  script->GetIDsOfNames("GetDisplayOrderInfo", id);
  ASSERT_EQ(script->Invoke(id, {}, results), S_OK);
  EXPECT_EQ(results[0].ToText() + results[1].ToText(), "UserLocked");
}

TEST_F(Settings, ChangesRollBackResetAndSurviveASave) {
  const auto verification = Controller<ZEMIAVerifTabSettingAtt>(kVerifTabSettings);
  const auto libraries = Controller<ZEMIQPFLibTabSettingAtt2>(kLibTabSettings);
  // Quotes, a backslash and a line break all have to come back unchanged from the text file.
  const ZEMUnicodeString oddPath = "a \"b\"\\\nc.lua";
  libraries->SetProcessIDScript(oddPath);
  libraries->SetProcessIDScriptLock(true);
  verification->put_ImpliedResourceFilter(2);
  verification->put_AllResourceFilter(3);
  verification->Commit();
  // The 9 comes after the commit, so the rollback returns to 2. The reset then drops the 3 before
  // the save, so the file holds the 2, no AllResourceFilter, and the locked path.
  verification->put_ImpliedResourceFilter(9);
  verification->Rollback();
  verification->ResetToAdminValuesByName({{"AllResourceFilter"}});
  ASSERT_EQ(verification->SaveRepository(), S_OK);

  // Memory is made to differ from the file, so that what is read after the load can come from the
  // file alone.
  verification->ResetToAdminValues();
  libraries->SetProcessIDScriptLock(false);
  int value = 0;
  EXPECT_EQ(verification->get_ImpliedResourceFilter(value), E_FAIL);

  ASSERT_EQ(Repository().Load(), S_OK);
  verification->get_ImpliedResourceFilter(value);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(verification->get_AllResourceFilter(value), E_FAIL);
  EXPECT_EQ(libraries->SetProcessIDScript("other"), E_FAIL);
  ZEMUnicodeString path;
  libraries->GetProcessIDScript(path);
  EXPECT_EQ(path, oddPath);
}

TEST_F(Settings, ADamagedFileFailsTheFirstRequestAndIsNeverOverwritten) {
  // The damaged file has to be in place before the settings are first requested, which a new
  // process ensures.
  InNewProcess([] {
    const std::string path = Repository().GetPath();
    std::filesystem::create_directories(ZEMSplitPath(path).directory);
    ASSERT_FALSE(WriteFileAtomically(path, "integer UniqueCheck many\n"));

    // The first request gives nothing; the second gives a controller, and later ones the same.
    // Saving through it has to fail, or the user's damaged text would be lost.
    EXPECT_FALSE(ZEMInstantiateComponent(kLibTabSettings));
    const auto controller = Controller<ZEMISysSettingController>(kLibTabSettings);
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller, ZEMInstantiateComponent(kLibTabSettings));
    EXPECT_TRUE(FAILED(controller->SaveRepository()));
    EXPECT_EQ(ContentOf(path), "integer UniqueCheck many\n");
  });
}

TEST_F(Settings, ASaveThatRunsOutOfSpaceFailsPlainlyAndLeavesTheOldFile) {
  const auto libraries = Controller<ZEMIQPFLibTabSettingAtt2>(kLibTabSettings);
  const auto controller = Controller<ZEMISysSettingController>(kLibTabSettings);
  libraries->SetIDUniqueSetting(1);
  ASSERT_EQ(controller->SaveRepository(), S_OK);
  const std::string path = Repository().GetPath();
  const std::string saved = ContentOf(path);
  // A thousand characters make the new content longer than the old file, whose size is the limit
  // below.
  libraries->SetProcessIDScript(ZEMUnicodeString(std::string(1000, 'x')));

  // The limit ends with the lambda, so it covers the save and not the checks after it.
  const HRESULT result = [&] {
    const FileSizeLimit limit(saved.size());
    return controller->SaveRepository();
  }();
  const auto error = ZEMGetLastError(result);
  ASSERT_TRUE(error);
  EXPECT_THAT(error->GetNLSMessage().str(),
              HasSubstr("Cannot save the settings \"" + path + "\": File too large"));
  EXPECT_EQ(ContentOf(path), saved);
  // One entry in the directory means that the failed save left no partial file beside the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ZEMSplitPath(path).directory), {}),
            1);
}

}  // namespace
}  // namespace zenthra::test
