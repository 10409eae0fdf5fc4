#include "activities/ZEMQPFActivityUserExits.h"
#include "platform/process_interfaces/ZEMIQPFLibTabSettingAtt2.h"
#include "platform/process_interfaces/ZEMIQPFProcessIdentifier.h"
#include "platform/process_interfaces/ZEMIQPFResourceManagement.h"
#include "tests/support/Plan.h"
#include "tests/support/Products.h"

namespace zenthra::test {
namespace {

using PropertiesTest = Plan;
using Resources = ZEMIQPFResourceManagement;

ZEMUnicodeString IdOf(ObjectRef activity) {
  return As<ZEMIQPFProcessIdentifier>(activity)->GetProcessID();
}

TEST_F(PropertiesTest, TimesAndUserAttributesSurviveASave) {
  auto activity = Add("A");
  activity->SetSpecifiedCycleTime(5);
  activity->SetCalculatedBeginTime(12);
  EXPECT_EQ(activity->GetCalculatedBeginTime(), 12);
  activity->SetSpecifiedBeginning(3);
  EXPECT_EQ(activity->GetCalculatedBeginTime(), -99);
  activity->AddAttribute("n", tk_integer, "");
  activity->SetAttributeValue("n", 7);
  activity->AddAttribute("L", tk_list, "");

  Reload();
  activity = Take(Tree(root)->GetChildren(kPhysical))[1];
  EXPECT_EQ(activity->GetSpecifiedCycleTime(), 5);
  EXPECT_EQ(activity->GetSpecifiedBeginning(), 3);
  EXPECT_EQ(activity->GetCalculatedBeginTime(), 12);
  EXPECT_THAT(Take(activity->GetAttrList()), ElementsAre("n", "L"));
  EXPECT_EQ(activity->GetAttributeValue("n").Get<int>(), 7);

  activity->RemoveAttribute("n");
  EXPECT_FALSE(activity->HasAttribute("n"));
  EXPECT_THAT(Take(activity->GetAttrList()), ElementsAre("L"));
}

TEST_F(PropertiesTest, ResourcesAreCountedByLinkTypeAndFoundFromAbove) {
  const ZEMIQPFResourceManagement_var top = root, activity = Add("K", Add("P"));
  const auto robot = NewProduct("Robot");
  for (const auto link : {Resources::Process_Uses_Resource, Resources::Process_Runs_On_Resource}) {
    Told();
    EXPECT_EQ(activity->AddResource(robot, link, false), S_OK);
    EXPECT_THAT(Told(), ElementsAre(15, 4, 15));
  }
  EXPECT_EQ(activity->GetNumberOfResources(Resources::AllLinkTypes), 2);
  EXPECT_EQ(activity->GetNumberOfResources(Resources::Process_Uses_Resource), 1);
  EXPECT_EQ(activity->GetNumberOfResources(Resources::Process_Manages_Viewpoint), 0);
  EXPECT_EQ(top->HasResourceAssigned(robot.get(), Resources::Process_Runs_On_Resource), S_OK);
  EXPECT_THAT(Labels(Take(top->GetActivitiesUsingResource(robot, -1))), ElementsAre("K"));
  EXPECT_THAT(Take(top->GetActivitiesUsingResource(robot, 1)), ElementsAre());

  activity->RemoveResource(robot, Resources::Process_Uses_Resource);
  EXPECT_EQ(activity->GetNumberOfResources(Resources::AllLinkTypes), 0);
  Told();
  EXPECT_EQ(activity->AddResource({}, Resources::Process_Uses_Resource, false), E_FAIL);
  EXPECT_THAT(Told(), ElementsAre());
}

TEST_F(PropertiesTest, AnIdentifierThatASiblingHasIsRefusedInSilence) {
  const ZEMIQPFProcessIdentifier_var a = Add("A"), b = Add("B");
  a->SetProcessID("10", true);
  b->SetProcessID("20", true);
  Told();
  EXPECT_EQ(b->SetProcessID("10", true), S_OK);
  EXPECT_EQ(IdOf(b), "20");
  EXPECT_THAT(Told(), ElementsAre());
  b->SetProcessID("10", false);
  EXPECT_EQ(IdOf(b), "10");
  EXPECT_THAT(Told(), ElementsAre(QPFProcessIDModified));
  EXPECT_FALSE(ZEMQPFActivityUserExits::IsProcessIDUnique("30", root));
}

TEST_F(PropertiesTest, TheUsersScriptGivesIdentifiers) {
  // A path of more than a thousand characters.
  std::string folder;
  for (int i = 0; i < 6; ++i) folder.append(200, 'd').append("/");
  std::filesystem::create_directories(directory.Path(folder));
  const ZEMIQPFLibTabSettingAtt2_var settings = ZEMInstantiateComponent("ZEMQPFLibTabSettingCtrl");
  settings->SetProcessIDScript(directory.Write(folder + "ids.lua", R"(
    function OnActivityCreate(activity) return "new " .. activity.Type end
    function OnActivityMove(activity) error("refused") end)"));
  settings->SetIDUniqueSetting(1);

  const auto first = Tree(root)->CreateChild(kPhysical),
             second = Tree(root)->CreateChild(kPhysical);
  EXPECT_EQ(IdOf(first), "new PhysicalActivity");
  EXPECT_EQ(IdOf(second), second->GetLabel());

  ZEMUnicodeString id;
  EXPECT_TRUE(FAILED(ZEMQPFActivityUserExits::GenerateProcessID(first, PMDActivityMoved, id)));
  EXPECT_EQ(id, "new PhysicalActivity");
  settings->SetProcessIDScript("");
}

}  // namespace
}  // namespace zenthra::test
