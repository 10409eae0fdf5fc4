// Activity types, process roots and the two roles of a process.

#include "activities/ZEMQPFVirtualActivityType.h"
#include "activities/ZEMQPFVirtualItem.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/interfaces/ZEMIQPFApplicativeCheck.h"
#include "foundation/interfaces/ZEMIQPFWhere.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"
#include "platform/process_interfaces/ZEMIQPFActivityTypeFactory.h"
#include "platform/process_interfaces/ZEMIQPFFunctionalProcess.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/process_interfaces/ZEMIQPFPhysicalProcess.h"
#include "platform/process_interfaces/ZEMIQPFPhysicalProcessFactory.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "tests/support/Plan.h"

namespace zenthra::test {
namespace {

// Every test defines its types in a library created for it, while processes and activities live in
// the document of root. A check can therefore tell whether a call looked at the library or at the
// process.
class TypesTest : public Plan {
 protected:
  ZEMIQPFActivityType_var Define(const char* name, const char* base = "") {
    const ZEMUnicodeString super = base;
    return library->CreateActivityType(name, &super);
  }

  std::vector<std::string> Names(ObjectList* types) {
    std::vector<std::string> names;
    for (const ZEMIQPFActivityType_var type : Take(types)) names.push_back(type->GetType().str());
    return names;
  }

  // GoogleTest builds a new fixture object for each TEST_F, so this initializer runs again before
  // every test and names such as Drill can be reused from one test to the next.
  ZEMIQPFActivityTypeFactory_var library =
      ZEMIQPFActivityRoot_var(root)->CreateLibrary(directory.Path("Shop.act"));
};

TEST_F(TypesTest, SubTypesComeDepthFirstAndNamesGoFromTheEnd) {
  const auto machine = Define("Machine");
  Define("Drill", "Machine");
  Define("DeepDrill", "Drill");
  Define("Press", "Machine");
  // The second argument is the depth. Depth 1 stops at Drill and Press; depth 2 also reaches
  // DeepDrill, which is listed right after its father Drill and before Press.
  EXPECT_THAT(Names(machine->GetSubType(machine.get(), 1)), ElementsAre("Drill", "Press"));
  EXPECT_THAT(Names(machine->GetSubType(machine.get(), 2)),
              ElementsAre("Drill", "DeepDrill", "Press"));

  // Written straight into the feature so that the list holds A twice. One removal leaves A, B and
  // not B, A, which shows that the search runs from the end and takes a single entry.
  FeatureOf(machine).SetStrings(Keys::GetKeyPhysicalActivityAuthorizedChild, {"A", "B", "A"});
  EXPECT_EQ(machine->RemoveAuthorizedChild("A"), S_OK);
  EXPECT_THAT(Take(machine->GetAuthorizedChildrenList()), ElementsAre("A", "B"));
  EXPECT_EQ(machine->RemoveAuthorizedChild("C"), E_FAIL);
  EXPECT_EQ(machine->SetAuthorizedChild(""), E_FAIL);
  // Neither the repeated name nor the empty one is stored, so three calls leave one entry.
  for (const char* item : {"Screw", "Screw", ""}) machine->SetAuthorizedItem(item);
  EXPECT_THAT(Take(machine->GetAuthorizedItemList()), ElementsAre("Screw"));

  // A final SU is cut from the name: DrillingSU becomes Drilling. SUB contains the same letters
  // but does not end in them, so it stays whole.
  EXPECT_EQ(Define("DrillingSU")->GetType(), "Drilling");
  EXPECT_EQ(Define("SUB")->GetType(), "SUB");
}

TEST_F(TypesTest, OnlyAPhysicalTypeRemovesAnEmptyName) {
  // The first tuple fixes the element type, which lets the second be written as a bare braced
  // list. Each row gives the name, the base and the expected result of removing an empty child
  // name.
  for (const auto& [name, base, removed] :
       {std::tuple{"Cell", "", S_OK}, {"Plant", "OrgProcess", E_FAIL}}) {
    const auto type = Define(name, base);
    ASSERT_TRUE(type) << name;
    FeatureOf(type).SetStrings(Keys::GetKeyPhysicalActivityAuthorizedChild, {"", "A"});
    EXPECT_EQ(type->RemoveAuthorizedChild(""), removed) << name;
    // Two entries were written. Cell loses the empty one and keeps 1; Plant refuses the removal
    // and keeps 2. The next check shows that Plant still removes a name that is not empty.
    EXPECT_EQ(Take(type->GetAuthorizedChildrenList()).Size(), removed == S_OK ? 1 : 2) << name;
    EXPECT_EQ(type->RemoveAuthorizedChild("A"), S_OK) << name;
  }
}

TEST_F(TypesTest, ANewSubTypeIsInstanciableAndAnnouncedTwiceToThoseWhoFollowTypes) {
  const auto drill = Define("Drill");
  std::vector<int> told;
  auto* dispatcher =
      CreateActivityEvent(FindBuiltInStartUp(kProcessCatalog, kPhysical))->GetDispatcher();
  const ZEMCallback callback =
      dispatcher->AddCallback({}, dispatcher->GetQPFViewsChange(), [&](const auto& call) {
        told.push_back(As<ZEMQPFActivityNotification>(call.notification)->GetNotificationKind());
      });
  const auto deep = drill->CreateSubType("DeepDrill", {});
  // The callback writes to the local vector told, so it is taken off before the ASSERT below,
  // which may leave the test early and destroy that vector.
  dispatcher->RemoveCallback(callback);
  ASSERT_TRUE(deep);
  EXPECT_TRUE(deep->IsInstanciable());
  EXPECT_EQ(deep->GetSuperType(), drill);
  EXPECT_THAT(told, ElementsAre(QPFActivityTypeModified, QPFActivityTypeModified));
  // Three refusals, each answered with an empty type: a name already defined, an empty name, and a
  // container that belongs to the process document and not to the library.
  EXPECT_FALSE(drill->CreateSubType("DeepDrill", {}));
  EXPECT_FALSE(drill->CreateSubType("", {}));
  EXPECT_FALSE(drill->CreateSubType("Elsewhere", ContainerOf(root)));
}

TEST_F(TypesTest, IsRootDecidesWhatIsARootAndOtherwiseHavingNoFatherDoes) {
  const auto a = Add("A");
  EXPECT_FALSE(Answers<ZEMIQPFActivityRoot>(a));
  // The flag outweighs the place in the tree: A has a father and still answers as a root once it
  // is true. Below, a process without a father stops being one when the flag is false.
  FeatureOf(a).SetBoolean(Keys::GetKeyPhysicalActivityIsRoot, true);
  EXPECT_TRUE(Answers<ZEMIQPFActivityRoot>(a));

  const ZEMIQPFProcessContainer_var processes = ZEMSpecGetObjectDocument(root)->GetRootContainer();
  const ZEMIQPFActivity_var plant = processes->CreateProcess(kPhysical);
  FeatureOf(plant).SetBoolean(Keys::GetKeyPhysicalActivityIsRoot, false);
  EXPECT_FALSE(Answers<ZEMIQPFActivityRoot>(plant));

  // The result is dropped on purpose. It takes up what the set-up announced, so the next Told
  // shows just what the failed GetLibrary caused, which is nothing.
  Told();
  EXPECT_FALSE(ZEMIQPFActivityRoot_var(root)->GetLibrary(directory.Path("None.act")));
  EXPECT_THAT(Told(), ElementsAre());
  EXPECT_EQ(Take(ZEMIQPFActivityRoot_var(root)->GetLibraryNames()).Size(),
            Take(ZEMIQPFActivityRoot_var(root)->GetLibraries()).Size());
}

TEST_F(TypesTest, AnOrganisationalFatherTakesEveryCandidate) {
  const ZEMIQPFProcessContainer_var processes = ZEMSpecGetObjectDocument(root)->GetRootContainer();
  const ZEMIQPFApplicativeCheck_var plant = processes->CreateProcess("OrgProcess");
  // Both result lists start with root in them to prove that the call empties them first.
  // ObjectList counts from 1, so the expected entries are A and the container; the null candidate
  // ends up in neither list.
  ObjectList candidates{Add("A"), ContainerOf(root), nullptr}, accepted{root}, refused{root};
  EXPECT_EQ(plant->CheckAuthChildList(candidates, accepted, refused), S_OK);
  EXPECT_THAT(accepted, ElementsAre(candidates[1], candidates[2]));
  EXPECT_THAT(refused, ElementsAre());
  ZEMBaseUnknown_var none;
  EXPECT_EQ(plant->CheckAuthChild(none), E_FAIL);
}

TEST_F(TypesTest, ARootMadeFromATypeMakesPhysicalProcessesThatLeadBackToIt) {
  Define("Line");
  const ZEMIQPFProcessContainer_var processes = ZEMSpecGetObjectDocument(root)->GetRootContainer();
  const ZEMIQPFActivity_var functional = processes->CreateProcess("Line");
  const auto station = Add("Station", functional);
  EXPECT_TRUE(Answers<ZEMIQPFFunctionalProcess>(functional));
  EXPECT_TRUE(Answers<ZEMIQPFPhysicalProcessFactory>(functional));
  EXPECT_FALSE(Answers<ZEMIQPFPhysicalProcess>(functional));
  EXPECT_TRUE(Answers<ZEMIQPFPhysicalProcess>(station));
  EXPECT_FALSE(Answers<ZEMIQPFFunctionalProcess>(station));
  // S_FALSE here, before a physical process has been made, and S_OK for the same call further
  // down, once one exists.
  EXPECT_EQ(ZEMIQPFFunctionalProcess_var(functional)->SynchronizeInstances(), S_FALSE);

  ZEMIQPFActivityRoot_var made;
  ASSERT_EQ(ZEMIQPFPhysicalProcessFactory_var(functional)->CreatePhysicalProcess(Out(made)), S_OK);
  const ZEMIQPFPhysicalProcess_var physical = made;
  ASSERT_TRUE(physical);
  ZEMIQPFActivityRoot_var back;
  EXPECT_EQ(physical->GetFunctionalProcess(Out(back)), S_OK);
  EXPECT_EQ(back, functional);
  // The copy of station is taken from the tree of the new process, since GetFunctionalActivity
  // maps copies to originals. Handing it station itself, which is no part of that process, gives
  // E_FAIL.
  const ZEMIQPFAbstractActivity_var copy = Take(Tree(made)->GetChildren(kPhysical)).FirstOrEmpty();
  ASSERT_TRUE(copy);
  ZEMIQPFAbstractActivity_var original;
  EXPECT_EQ(physical->GetFunctionalActivity(copy.get(), Out(original)), S_OK);
  EXPECT_EQ(original, station);
  EXPECT_EQ(physical->GetFunctionalActivity(station.get(), Out(original)), E_FAIL);
  EXPECT_EQ(ZEMIQPFFunctionalProcess_var(functional)->SynchronizeInstances(), S_OK);
  // Comes last because the checks above still read objects of that document.
  ZEMDocumentServices::Remove(*ZEMSpecGetObjectDocument(made));
}

TEST_F(TypesTest, ARunTimeTypeAnswersAsTheTypeItHoldsOrFromWhatItWasGiven) {
  const auto plain = Add("Plain");
  const ZEMIContainer_var container = ContainerOf(root);
  // Made from an activity, a name and a container, the type answers with just these: it has no
  // authorized children and refuses both a new child and a sub type.
  const ZEMIQPFActivityType_var offered =
      Make<ZEMQPFVirtualActivityType>(plain, ZEMUnicodeString("Offered"), container);
  EXPECT_EQ(offered->GetType(), "Offered");
  EXPECT_TRUE(offered->IsInstanciable());
  EXPECT_THAT(Take(offered->GetAuthorizedChildrenList()), ElementsAre());
  EXPECT_EQ(offered->SetAuthorizedChild(kPhysical), E_FAIL);
  EXPECT_FALSE(offered->CreateSubType("Sub", {}));
  ZEMIContainer_var where;
  EXPECT_EQ(ZEMIQPFWhere_var(offered)->GetContainer(Out(where)), S_OK);
  EXPECT_EQ(where, container);

  const auto drill = Define("Drill");
  drill->SetAuthorizedChild("Bit");
  // Made from an existing type, it passes on the answers of that type, including its container.
  // Only Bit is added in this test, yet kPhysical is listed ahead of it, so the match has to name
  // both.
  const ZEMIQPFActivityType_var asDrill = Make<ZEMQPFVirtualActivityType>(drill);
  EXPECT_EQ(asDrill->GetType(), "Drill");
  EXPECT_THAT(Take(asDrill->GetAuthorizedChildrenList()), ElementsAre(kPhysical, "Bit"));
  EXPECT_EQ(ZEMIQPFWhere_var(asDrill)->GetContainer(Out(where)), S_OK);
  EXPECT_EQ(where, ContainerOf(drill));

  // An empty type is a valid argument. The object then gives neutral answers and fails only where
  // a container would have to be handed out.
  const ZEMIQPFActivityType_var empty = Make<ZEMQPFVirtualActivityType>(ZEMIQPFActivityType_var());
  EXPECT_FALSE(empty->IsInstanciable());
  EXPECT_EQ(empty->GetIcon(), "");
  EXPECT_EQ(empty->GetOperatorLabel(), nullptr);
  EXPECT_EQ(ZEMIQPFWhere_var(empty)->GetContainer(Out(where)), E_FAIL);
  EXPECT_EQ(Make<ZEMQPFVirtualActivityType>(Add("Other"), ZEMUnicodeString("O"), container)
                ->GetSuperType(),
            offered->GetSuperType());

  const ZEMIQPFItem_var result = Make<ZEMQPFVirtualItem>(plain);
  EXPECT_EQ(result->GetLabel(), "Result of process \"Plain\" in \"" +
                                    ZEMSpecGetObjectDocument(root)->StorageName() + "\"");
  EXPECT_EQ(result->GetType(), "");
}

}  // namespace
}  // namespace zenthra::test
