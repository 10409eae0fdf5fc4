/*
 * Checks what an activity stores about itself: label and events, times, user attributes, resource
 * requirements and process identifiers. The tests act on activities under the shared root and read
 * the results back, after a save and reopening where persistence matters. Told() hands over the
 * events gathered so far and empties the record, so a bare call before a step drops those of the
 * setup. The script tests put an identifier script into a settings component that activity
 * creation consults, and take it back afterwards.
 */
#include <filesystem>

#include "activities/ZEMQPFActivityUserExits.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/interfaces/ZEMIPcsActivity.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/frame/Visualization.h"
#include "platform/knowledge/ZEMIKvoParmFactory.h"
#include "platform/knowledge/ZEMIParmPublisher.h"
#include "platform/process_interfaces/ZEMIPcsChildMgt.h"
#include "platform/process_interfaces/ZEMIPcsSynchronize.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFActivityTypeFactory.h"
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

TEST_F(PropertiesTest, TheLabelIsTheNameWithoutTheMarkOfAStartUpUntilOneIsSet) {
  const auto activity = Add("");
  // The mark goes when SU stands directly before a period and has text in front of it: WeldSU.3
  // gives Weld.3. SU.5 has nothing in front, ASU has no period, and in Drill.SU the letters follow
  // the period, so these names stay whole.
  for (const auto& [name, label] : {std::pair("WeldSU.3", "Weld.3"),
                                    {"DrillSU.", "Drill."},
                                    {"SU.5", "SU.5"},
                                    {"ASU", "ASU"},
                                    {"Drill.SU", "Drill.SU"}}) {
    FeatureOf(activity).SetName(name);
    EXPECT_EQ(activity->GetLabel(), label) << name;
  }
  FeatureOf(activity).SetName("WeldSU.3");
  Told();
  // The label already reads Weld.3, derived from the name, so setting that same text counts as no
  // change and tells nobody.
  activity->SetLabel("Weld.3");
  EXPECT_THAT(Told(), ElementsAre());
  ZEMIAlias_var(activity)->SetAlias("Spot");
  EXPECT_EQ(activity->GetLabel(), "Spot");
  EXPECT_EQ(ZEMISpecObject_var(activity)->GetDisplayName(), "Spot");
  // An empty label brings back the text derived from the name, and stores it as the alias. The two
  // events below come from SetAlias and from this call.
  activity->SetLabel("");
  EXPECT_EQ(ZEMIAlias_var(activity)->GetAlias(), "Weld.3");
  EXPECT_THAT(Told(), ElementsAre(QPFLabelModified, QPFLabelModified));

  EXPECT_EQ(activity->GetDescription(), "No description");
  EXPECT_EQ(activity->GetRepresentation(), "I_Activity");
  activity->SetRepresentation("I_Weld");
  // Unlike the label, the representation is announced again even when the value stays the same.
  activity->SetRepresentation("I_Weld");
  EXPECT_THAT(Told(), ElementsAre(QPFRepresentationModified, QPFRepresentationModified));
  activity->AddAttribute("n", tk_integer, "");
  activity->RemoveAttribute("n");
  EXPECT_THAT(Told(), ElementsAre(QPFAttributesModified, QPFSonModified, QPFActivityModified));
  EXPECT_EQ(ZEMIObjVisualization_var(activity)->Visualize(), E_FAIL);
  // The out pointer may be null. Whether the activity is synchronized is left open; the call
  // without a pointer merely has to agree with the call that has one.
  int synchronized = -1;
  EXPECT_EQ(
      ZEMIPcsSynchronize_var(activity)->IsSynchronized(nullptr),
      ZEMIPcsSynchronize_var(activity)->IsSynchronized(&synchronized) == S_OK ? S_OK : S_FALSE);
}

TEST_F(PropertiesTest, TimesHaveDefaultsAndOnlyARootKeepsItsCalculatedBeginning) {
  const auto activity = Add("A");
  EXPECT_EQ(activity->GetSpecifiedCycleTime(), 5);
  EXPECT_EQ(activity->GetSpecifiedBeginning(), 0);
  EXPECT_EQ(activity->GetCalculatedCycleTime(), 0);
  EXPECT_EQ(activity->GetCalculatedBeginTime(), -99);
  // A negative time is ignored and the default of 5 stays, whereas 0 is a valid time and is
  // stored.
  activity->SetSpecifiedCycleTime(-1);
  EXPECT_EQ(activity->GetSpecifiedCycleTime(), 5);
  activity->SetSpecifiedCycleTime(0);
  EXPECT_EQ(activity->GetSpecifiedCycleTime(), 0);
  activity->SetCalculatedBeginTime(0);
  EXPECT_EQ(activity->GetCalculatedBeginTime(), 0);

  // The order matters: specifying a beginning afterwards leaves the root's calculated 12 alone,
  // while an activity below the root goes back to -99, as the save test shows.
  root->SetCalculatedBeginTime(12);
  root->SetSpecifiedBeginning(3);
  EXPECT_EQ(root->GetCalculatedBeginTime(), 12);
}

TEST_F(PropertiesTest, ACalculatedCycleTimeThatHoldsNoParameterIsHandedDownAgainByTheTypes) {
  const ZEMIQPFActivityTypeFactory_var library =
      ZEMIQPFActivityRoot_var(root)->CreateLibrary(directory.Path("Shop.act"));
  const ZEMUnicodeString physical;
  const auto drill = library->CreateActivityType("Drill", &physical);
  // The parameter sits on the type, so the activity made from Drill reads 3 without a value of its
  // own.
  const ZEMIKvoParm_var time = ZEMIKvoParmFactory_var(ContainerOf(drill))->CreateReal("CT", 3);
  FeatureOf(drill).SetSpecObject(Keys::GetKeyActivityCalculatedCT, time);
  const ZEMIQPFActivity_var plain = Add("A"), drilling = Tree(root)->CreateChild("Drill");
  ASSERT_TRUE(drilling);
  EXPECT_EQ(drilling->GetCalculatedCycleTime(), 3);

  for (const auto& activity : {plain, drilling}) {
    ZEMSpecObject& feature = FeatureOf(activity);
    // Both activities get 8 in the newer attribute and a null parameter. The results differ by
    // what stands behind the null: nothing for the plain one, the type's parameter for the other.
    feature.SetDouble(Keys::GetKeyActivitynewCalculatedCT, 8);
    feature.SetSpecObject(Keys::GetKeyActivityCalculatedCT, nullptr);
  }
  // A plain activity has nothing to inherit, and keeps its time in the newer attribute.
  EXPECT_EQ(plain->GetCalculatedCycleTime(), 8);
  EXPECT_EQ(drilling->GetCalculatedCycleTime(), 3);
  // By now the local null is gone, so it no longer hides the type's parameter.
  EXPECT_FALSE(FeatureOf(drilling).HasLocalValue(Keys::GetKeyActivityCalculatedCT));

  FeatureOf(drilling).SetSpecObject(Keys::GetKeyActivityCalculatedCT, nullptr);
  // The new time is written into the type's own parameter, and the newer attribute keeps its 8.
  drilling->SetCalculatedCycleTime(4);
  EXPECT_EQ(time->AsReal(), 4);
  EXPECT_EQ(FeatureOf(drilling).GetDouble(Keys::GetKeyActivitynewCalculatedCT), 8);
  plain->SetCalculatedCycleTime(6);
  EXPECT_EQ(plain->GetCalculatedCycleTime(), 6);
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
  // The value that comes back is 12, so the fall to -99 seen before the save does not outlast it.
  EXPECT_EQ(activity->GetCalculatedBeginTime(), 12);
  EXPECT_THAT(Take(activity->GetAttrList()), ElementsAre("n", "L"));
  EXPECT_EQ(activity->GetAttributeValue("n").Get<int>(), 7);

  activity->RemoveAttribute("n");
  EXPECT_FALSE(activity->HasAttribute("n"));
  EXPECT_THAT(Take(activity->GetAttrList()), ElementsAre("L"));
}

TEST_F(PropertiesTest, AUserAttributeTakesOnlyValuesOfItsKind) {
  const auto activity = Add("A");
  activity->AddAttribute("Speed", tk_double, "");
  activity->AddAttribute("Tool", tk_specobject, "");
  activity->AddAttribute("Parts", tk_list, "");
  // An integer is not converted for a real attribute: 3 is dropped and the value stays 0.0.
  activity->SetAttributeValue("Speed", 3);
  EXPECT_EQ(activity->GetAttributeValue("Speed").Get<double>(), 0.0);
  activity->SetAttributeValue("Speed", 2.5);
  EXPECT_EQ(activity->GetAttributeValue("Speed").Get<double>(), 2.5);
  // Beside a parameter, an object attribute is still found.
  activity->SetAttributeValue("Tool", ZEMBaseUnknown_var(root));
  EXPECT_EQ(activity->GetAttributeValue("Tool").Get<ZEMBaseUnknown_var>(), root);
  // A list without entries reads as Empty, so HasAttribute is what shows that the attribute
  // exists.
  EXPECT_EQ(activity->GetAttributeValue("Parts").type(), CORBAAny::Empty);
  EXPECT_TRUE(activity->HasAttribute("Parts"));

  TextList names{"Before"};
  // The names are appended to the caller's list, which keeps what it held.
  ZEMIPcsActivity_var(activity)->GetAttrList(names);
  EXPECT_THAT(names, ElementsAre("Before", "Speed", "Tool", "Parts"));

  activity->AddAttribute("Feed.1", tk_double, "");
  {
    // With the switch on, Feed stands for Feed.1. Setting and removing look at the switch at each
    // call, since one process sees it on, off and on again; TRUE and 1 both turn it on.
    const ScopedEnvironment truncated("KRZ_TRUNCATE_ATTRIBUTE_PERIOD", "TRUE");
    activity->SetAttributeValue("Feed", 4.0);
  }
  EXPECT_EQ(activity->GetAttributeValue("Feed.1").Get<double>(), 4.0);
  activity->RemoveAttribute("Feed");
  EXPECT_TRUE(activity->HasAttribute("Feed.1"));
  {
    const ScopedEnvironment truncated("KRZ_TRUNCATE_ATTRIBUTE_PERIOD", "1");
    activity->RemoveAttribute("Feed");
  }
  EXPECT_FALSE(activity->HasAttribute("Feed.1"));
}

/// The objects that a user attribute gives, one or a list.
ObjectList ObjectsIn(const CORBAAny& value) {
  // A single object is wrapped in a list, so one matcher serves both kinds; other types, Empty
  // among them, give an empty list.
  if (value.type() == CORBAAny::Objects) return value.Get<ObjectList>();
  if (value.type() == CORBAAny::Object) return {value.Get<ZEMBaseUnknown_var>()};
  return {};
}

TEST_F(PropertiesTest, AnAttributeOfComponentsRefersToObjectsThatStayWhereTheyAre) {
  ZEMIQPFProcessContainer_var process = ZEMSpecGetObjectDocument(root)->GetRootContainer();
  const ZEMBaseUnknown_var robot = AddResource(process, NewProduct("Robot"));
  const auto other = NewProcess("Other");
  const ZEMBaseUnknown_var far = Add("Far", other);
  ZEMIQPFActivity_var holder = Add("H");
  const ZEMBaseUnknown_var sibling = Add("B");
  holder->AddAttribute("One", tk_component, "");
  holder->AddAttribute("Many", tk_list, "");
  // One is a sibling, one a resource of the process and one an activity in another document. Each
  // pass overwrites the attribute One, which ends with Far, and adds to Many, which ends with all
  // three.
  for (const auto& object : {sibling, robot, far}) {
    holder->SetAttributeValue("One", object);
    holder->SetAttributeValue("Many", object);
  }
  // The captures are by reference so that, after the reload, the lambda sees the new process.
  // Children, fathers and the resource count are checked because an attribute that took ownership
  // would move an object.
  const auto expectInPlace = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_THAT(Children(root, kPhysical), ElementsAre("H", "B"));
    const auto b = Take(Tree(root)->GetChildren(kPhysical))[2];
    EXPECT_EQ(FatherOf(b), &FeatureOf(root));
    EXPECT_EQ(FatherOf(far), &FeatureOf(other));
    EXPECT_EQ(Take(process->GetResources()).Size(), 1);
  };
  expectInPlace("set");
  EXPECT_THAT(ObjectsIn(holder->GetAttributeValue("One")), ElementsAre(far));
  EXPECT_THAT(ObjectsIn(holder->GetAttributeValue("Many")), ElementsAre(sibling, robot, far));

  Reload();
  process = ZEMSpecGetObjectDocument(root)->GetRootContainer();
  holder = Take(Tree(root)->GetChildren(kPhysical))[1];
  expectInPlace("reopened");
  EXPECT_THAT(ObjectsIn(holder->GetAttributeValue("One")), ElementsAre(far));
  const ObjectList many = ObjectsIn(holder->GetAttributeValue("Many"));
  ASSERT_EQ(many.Size(), 3);
  EXPECT_THAT(Labels({many[1], many[3]}), ElementsAre("B", "Far"));
  EXPECT_EQ(ZEMIProduct_var(many[2])->GetPartNumber(), "Robot");

  holder->RemoveAttribute("Many");
  expectInPlace("attribute removed");
  // Neither the attribute nor its holder owns what it refers to, so B, Far and the robot outlive
  // both.
  RemoveObject(holder);
  EXPECT_THAT(Children(root, kPhysical), ElementsAre("B"));
  EXPECT_THAT(Children(other, kPhysical), ElementsAre("Far"));
  EXPECT_EQ(Take(process->GetResources()).Size(), 1);
}

TEST_F(PropertiesTest, AnAttributeOfComponentsLosesTheObjectsThatGo) {
  const auto other = NewProcess("Other");
  const ZEMBaseUnknown_var far = Add("Far", other), sibling = Add("B");
  const auto holder = Add("H");
  holder->AddAttribute("One", tk_component, "");
  holder->AddAttribute("Many", tk_list, "");
  holder->SetAttributeValue("One", sibling);
  // The sibling is handed in twice, so its removal has to leave no entry of it, not just drop the
  // first.
  for (const auto& object : {sibling, far, sibling}) holder->SetAttributeValue("Many", object);

  RemoveObject(sibling);
  EXPECT_EQ(holder->GetAttributeValue("One").type(), CORBAAny::Empty);
  EXPECT_THAT(ObjectsIn(holder->GetAttributeValue("Many")), ElementsAre(far));
  // A document closed unsaved leaves a link that reads as broken, and gives no object.
  holder->SetAttributeValue("One", far);
  ZEMDocumentServices::Remove(*ZEMSpecGetObjectDocument(other));
  for (const char* name : {"One", "Many"}) {
    EXPECT_TRUE(holder->HasAttribute(name)) << name;
    EXPECT_THAT(ObjectsIn(holder->GetAttributeValue(name)), ElementsAre()) << name;
  }
  Reload();
  const ZEMIQPFActivity_var reopened = Take(Tree(root)->GetChildren(kPhysical))[1];
  for (const char* name : {"One", "Many"}) {
    EXPECT_THAT(ObjectsIn(reopened->GetAttributeValue(name)), ElementsAre()) << name;
  }
}

/// An empty value takes the object from an attribute of an object; an attribute of components keeps
/// what it links to, and no attribute takes a value of another type or an object that is gone.
TEST_F(PropertiesTest, AnEmptyValueClearsAnObjectAndValuesOfAnotherTypeChangeNothing) {
  const auto holder = Add("H");
  const ZEMBaseUnknown_var b = Add("B"), gone = Add("Gone");
  RemoveObject(gone);
  for (const auto& [kind, clears] : {std::pair{tk_specobject, true},
                                     {tk_external, true},
                                     {tk_component, false},
                                     {tk_list, false}}) {
    const ZEMUnicodeString name = "Kind" + std::to_string(kind);
    holder->AddAttribute(name, kind, "");
    holder->SetAttributeValue(name, b);
    // The list holding B is refused even by the list attribute, which takes one object per call;
    // the last value is an object already removed.
    for (const CORBAAny& refused :
         {CORBAAny(3), CORBAAny(2.5), CORBAAny("B"), CORBAAny(ObjectList{b}), CORBAAny(gone)}) {
      holder->SetAttributeValue(name, refused);
      EXPECT_THAT(ObjectsIn(holder->GetAttributeValue(name)), ElementsAre(b)) << kind;
    }
    holder->SetAttributeValue(name, CORBAAny());
    EXPECT_EQ(ObjectsIn(holder->GetAttributeValue(name)).empty(), clears) << kind;
    EXPECT_TRUE(holder->HasAttribute(name)) << kind;
  }
}

TEST_F(PropertiesTest, EveryKnowledgeObjectWithATypeIsListedAndAParameterOfNoKindIsItsValue) {
  const auto activity = Add("A");
  activity->AddAttribute("Speed", tk_double, "");
  const ZEMIKvoParmFactory_var factory = ContainerOf(activity);
  const ZEMSpecObject_var check = factory->CreateCheck("Check", {}, {}, "");
  const ZEMSpecObject_var untyped =
      FindBuiltInStartUp(kLiteralsCatalog, "KvoParameter")->Instanciate("Untyped", factory);
  for (const auto& member : {check, untyped}) ZEMIDescendants_var(activity)->Append(member);

  // Check was appended before Untyped yet is listed after it: the parameters come first, then the
  // relation.
  EXPECT_THAT(Take(activity->GetAttrList()), ElementsAre("Speed", "Untyped", "Check"));
  EXPECT_TRUE(activity->HasAttribute("Check"));
  // A relation holds no value, and one parameter of no kind is its own.
  EXPECT_EQ(activity->GetAttributeValue("Check").type(), CORBAAny::Empty);
  EXPECT_EQ(activity->GetAttributeValue("Untyped").Get<ZEMBaseUnknown_var>(), untyped);
  activity->SetAttributeValue("Untyped", 2.5);
  EXPECT_EQ(activity->GetAttributeValue("Untyped").Get<ZEMBaseUnknown_var>(), untyped);
}

TEST_F(PropertiesTest, ResourcesAreCountedByLinkTypeAndFoundFromAbove) {
  const ZEMIQPFResourceManagement_var top = root, activity = Add("K", Add("P"));
  const auto robot = NewProduct("Robot");
  // The same robot is assigned twice, once under each link type, and each assignment is a
  // requirement of its own, which is why the total below is 2.
  for (const auto link : {Resources::Process_Uses_Resource, Resources::Process_Runs_On_Resource}) {
    Told();
    EXPECT_EQ(activity->AddResource(robot, link, false), S_OK);
    EXPECT_THAT(Told(), ElementsAre(15, 4, 15));
  }
  // A negative link type is no link type: only the requirements count it as all of them.
  for (const auto& [link, count] : {std::pair{Resources::AllLinkTypes, 2},
                                    {Resources::Process_Uses_Resource, 1},
                                    {Resources::Process_Runs_On_Resource, 1},
                                    {Resources::Process_Manages_Viewpoint, 0},
                                    {static_cast<Resources::ZEMQPFResourceLinkType>(-1), 0}}) {
    EXPECT_EQ(activity->GetNumberOfResources(link), count) << link;
    EXPECT_EQ(top->HasResourceAssigned(robot.get(), link), count ? S_OK : S_FALSE) << link;
    // The list starts with root to show that users are appended. K is added once even when both
    // link types match, so the size is 2, not 3.
    ObjectList users{root};
    EXPECT_EQ(top->SubActivitiesForResource(robot, &users, link), count ? S_OK : S_FALSE) << link;
    EXPECT_EQ(users.Size(), count ? 2 : 1) << link;
  }
  ObjectList* found = nullptr;
  EXPECT_EQ(activity->GetRsRqObjects(robot, -1, found), S_OK);
  EXPECT_EQ(Take(found).Size(), 2);
  EXPECT_THAT(Labels(Take(top->GetActivitiesUsingResource(robot, -1))), ElementsAre("K"));
  EXPECT_THAT(Take(top->GetActivitiesUsingResource(robot, 1)), ElementsAre());

  // Naming one link type does not spare the other: both requirements for the robot go, and the
  // count falls from 2 to 0.
  activity->RemoveResource(robot, Resources::Process_Uses_Resource);
  EXPECT_EQ(activity->GetNumberOfResources(Resources::AllLinkTypes), 0);
  ObjectList* requirements = nullptr;
  activity->GetResourceRequirements(requirements);
  EXPECT_THAT(Take(requirements), ElementsAre());
  // Its first requirement is gone: the update looks again, and finds none.
  const ZEMISpecUpdate_var update = activity;
  update->SetUpToDate(true);
  EXPECT_TRUE(update->IsUpToDate());
  Told();
  EXPECT_EQ(activity->AddResource({}, Resources::Process_Uses_Resource, false), E_FAIL);
  EXPECT_THAT(Told(), ElementsAre());
}

TEST_F(PropertiesTest, AResourceIsFoundThroughADetailPastItsStartAndStop) {
  const auto other = NewProcess("Other");
  const ZEMIQPFResourceManagement_var inner = Add("Inner", other);
  const auto robot = NewProduct("Robot"), press = NewProduct("Press");
  ASSERT_EQ(inner->AddResource(robot, Resources::Process_Uses_Resource, false), S_OK);
  // The search goes from root to D, through the detail into the other process and on to Inner,
  // which is named as the user instead of D.
  ZEMIPcsChildMgt_var(Add("D"))->SetDetail(other);
  const ZEMIQPFResourceManagement_var top = root;
  EXPECT_EQ(top->HasResourceAssigned(robot.get(), Resources::AllLinkTypes), S_OK);
  EXPECT_EQ(top->HasResourceAssigned(press.get(), Resources::AllLinkTypes), S_FALSE);
  ObjectList users;
  EXPECT_EQ(top->SubActivitiesForResource(robot, &users, Resources::AllLinkTypes), S_OK);
  EXPECT_THAT(Labels(users), ElementsAre("Inner"));
  ZEMDocumentServices::Remove(*ZEMSpecGetObjectDocument(other));
}

TEST_F(PropertiesTest, AnIdentifierThatASiblingHasIsRefusedInSilence) {
  const ZEMIQPFProcessIdentifier_var a = Add("A"), b = Add("B");
  a->SetProcessID("10", true);
  b->SetProcessID("20", true);
  Told();
  // S_OK comes back although 10 was refused, so a caller has to read the identifier to learn the
  // outcome. Passing false skips the comparison with siblings and lets both have 10.
  EXPECT_EQ(b->SetProcessID("10", true), S_OK);
  EXPECT_EQ(IdOf(b), "20");
  EXPECT_THAT(Told(), ElementsAre());
  b->SetProcessID("10", false);
  EXPECT_EQ(IdOf(b), "10");
  EXPECT_THAT(Told(), ElementsAre(QPFProcessIDModified));
  // No activity here was given 30, yet the answer for the root is false.
  EXPECT_FALSE(ZEMQPFActivityUserExits::IsProcessIDUnique("30", root));
}

TEST_F(PropertiesTest, TheUsersScriptGivesIdentifiers) {
  // A path of more than a thousand characters.
  std::string folder;
  // Each round adds 201 characters, so the six make 1206 while each folder name stays within the
  // usual limit of 255.
  for (int i = 0; i < 6; ++i) folder.append(200, 'd').append("/");
  std::filesystem::create_directories(directory.Path(folder));
  const ZEMIQPFLibTabSettingAtt2_var settings = ZEMInstantiateComponent("ZEMQPFLibTabSettingCtrl");
  settings->SetProcessIDScript(directory.Write(folder + "ids.lua", R"(
    function OnActivityCreate(activity) return "new " .. activity.Type end
    function OnActivityMove(activity)
      if activity.Name == "Stuck" then error("refused") end
      return "new PhysicalActivity"
    end)"));
  // Uniqueness is on, so the second activity, for which the script gives the same text, gets no
  // identifier from it and reads its label instead.
  settings->SetIDUniqueSetting(1);

  const auto first = Tree(root)->CreateChild(kPhysical),
             second = Tree(root)->CreateChild(kPhysical);
  EXPECT_EQ(IdOf(first), "new PhysicalActivity");
  EXPECT_EQ(IdOf(second), second->GetLabel());

  // A moved activity keeps its identifier when the new one is taken.
  ZEMUnicodeString id;
  EXPECT_EQ(ZEMQPFActivityUserExits::GenerateProcessID(second, PMDActivityMoved, id), S_OK);
  EXPECT_EQ(id, "new PhysicalActivity");
  EXPECT_EQ(IdOf(second), second->GetLabel());
  // The script sees the new label as the activity's Name and raises its error. The id variable
  // keeps the text of the earlier call.
  first->SetLabel("Stuck");
  EXPECT_TRUE(FAILED(ZEMQPFActivityUserExits::GenerateProcessID(first, PMDActivityMoved, id)));
  EXPECT_EQ(id, "new PhysicalActivity");
  EXPECT_EQ(ZEMQPFActivityUserExits::GenerateProcessID(Take(Tree(root)->GetChildren("Start"))[1],
                                                       PMDActivityCreated, id),
            E_FAIL);
  settings->SetProcessIDScript("");
}

TEST_F(PropertiesTest, EachIdentifierScriptRunsAfreshAndSixteenNestAtMost) {
  const ZEMIQPFLibTabSettingAtt2_var settings = ZEMInstantiateComponent("ZEMQPFLibTabSettingCtrl");
  // Each run creates a sibling, whose creation runs the script again inside the first. The counter
  // would climb if the runs shared their globals, but each starts with it unset and returns call
  // 1.
  settings->SetProcessIDScript(directory.Write("ids.lua", R"(
    function OnActivityCreate(activity)
      calls = (calls or 0) + 1
      activity.Parent:CreateChild("PhysicalActivity")
      return "call " .. calls
    end)"));
  // Uniqueness is off, or the repeated call 1 would be refused.
  settings->SetIDUniqueSetting(0);
  const int before = Take(Tree(root)->GetChildren(kPhysical)).Size();
  Tree(root)->CreateChild(kPhysical);
  settings->SetProcessIDScript("");

  const ObjectList made = Take(Tree(root)->GetChildren(kPhysical));
  // Sixteen nested runs each create one activity on top of the first, 1 + 16 = 17. The last is
  // made with the limit reached, so no script runs for it and it reads its label.
  ASSERT_EQ(made.Size() - before, 17);
  for (int i = before + 1; i < made.Size(); ++i) EXPECT_EQ(IdOf(made[i]), "call 1") << i;
  const ZEMIQPFActivity_var deepest = made[made.Size()];
  EXPECT_EQ(IdOf(deepest), deepest->GetLabel());
}

}  // namespace
}  // namespace zenthra::test
