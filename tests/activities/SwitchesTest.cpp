// The environment switches of activities. Most are read once, by the first activity that needs
// them, so their effect is seen in a process of its own.

#include "platform/process_interfaces/ZEMIPcsChildMgt.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"
#include "platform/process_interfaces/ZEMIQPFActivityTypeFactory.h"
#include "platform/process_interfaces/ZEMIQPFPrivateChildMgt.h"
#include "platform/runtime/Binding.h"
#include "tests/support/Plan.h"

namespace zenthra::test {

/// An application that shows no children of the activities that it labels "Private".
class NoneShown : public ZEMIQPFPrivateChildMgt {
  ZEM_COMPONENT(NoneShown);

 public:
  // The list is empty whatever name is asked for, which hides children that do exist.
  ObjectList* GetPrivateChildren(const ZEMUnicodeString&) override { return HandOut(ObjectList()); }
};

// An object that is no activity fails the cast and counts as not private.
int IsPrivate(ZEMBaseUnknown* object) {
  auto* activity = As<ZEMIQPFAbstractActivity>(object);
  return activity && activity->GetLabel() == "Private";
}

ZEM_IMPLEMENT(NoneShown, DirectExtension, ZEMIQPFPrivateChildMgt, "PhysicalActivity");
ZEM_BOA(ZEMIQPFPrivateChildMgt, NoneShown);
// The extension is declared for the whole type; this condition narrows it to the activities that
// IsPrivate accepts.
ZEM_CONDITION("PhysicalActivity", ZEMIQPFPrivateChildMgt, IsPrivate);

namespace {

/// What the switches that are read once decide.
struct Decided {
  bool startBesideANamesake;  ///< A start is made where a child is named like one.
  // An activity derived from the partner's type is accepted where BasicAction is the authorized
  // child.
  bool partnersActionIsBasic;
  bool parameterFoundBeforeItsPeriod;
};

// The environment must be set beforehand, since a switch that has been read no longer changes. The
// activities made here stay behind in root.
Decided Observe(const ZEMIQPFActivity_var& root, const std::string& libraryPath) {
  const ZEMIQPFChildManagement_var father = Tree(root)->CreateChild(kPhysical);
  // Starter begins with Start, and under the strict rule that label alone stops a real start from
  // being made.
  father->CreateChild(kPhysical)->SetLabel("Starter");
  const bool start = static_cast<bool>(father->CreateChild("Start"));

  const ZEMIQPFActivityTypeFactory_var library =
      ZEMIQPFActivityRoot_var(root)->CreateLibrary(libraryPath);
  const ZEMUnicodeString physical, partner = "VRKOlpRbqBaseActivity";
  const auto cell = library->CreateActivityType("Cell", &physical);
  // Robot derives from the partner's type, and that from the physical one. With physical children
  // no longer authorized, it can enter Cell if its partner ancestor passes for a basic action.
  cell->RemoveAuthorizedChild(kPhysical);
  cell->SetAuthorizedChild("BasicAction");
  library->CreateActivityType(partner, &physical);
  library->CreateActivityType("Robot", &partner);
  const bool robot = static_cast<bool>(Tree(Tree(root)->CreateChild("Cell"))->CreateChild("Robot"));

  const ZEMIQPFActivity_var measured = Tree(root)->CreateChild(kPhysical);
  measured->AddAttribute("Speed.1", tk_double, "");
  const bool speed = measured->GetAttributeValue("Speed").type() == CORBAAny::Real;
  return {start, robot, speed};
}

using SwitchesTest = Plan;

TEST_F(SwitchesTest, UnsetTheyKeepTheStrictRules) {
  const Decided decided = Observe(root, directory.Path("Shop.act"));
  EXPECT_FALSE(decided.startBesideANamesake);
  EXPECT_FALSE(decided.partnersActionIsBasic);
  EXPECT_FALSE(decided.parameterFoundBeforeItsPeriod);
}

TEST_F(SwitchesTest, SetBeforeTheFirstActivityTheyRelaxTheRules) {
  const ScopedEnvironment rollback("KRZ_ROLLBACK_IR1192510", "TRUE");
  const ScopedEnvironment partner("KRZ_PMD_ALLOW_VORKA_TYPE", "1");
  const ScopedEnvironment truncate("KRZ_TRUNCATE_ATTRIBUTE_PERIOD", "1");
  // The three variables stay in scope until the call returns. A new process is needed because in
  // this one another test may already have fixed the switches.
  InNewProcess([this] {
    const Decided decided = Observe(root, directory.Path("Shop.act"));
    EXPECT_TRUE(decided.startBesideANamesake);
    EXPECT_TRUE(decided.partnersActionIsBasic);
    EXPECT_TRUE(decided.parameterFoundBeforeItsPeriod);
  });
}

TEST_F(SwitchesTest, PrivateChildrenAreShownUnlessTheSwitchIsOnAtTheCall) {
  const auto activity = Add("Private");
  Add("Child", activity);
  EXPECT_THAT(Children(activity), ElementsAre());
  EXPECT_EQ(ZEMIPcsChildMgt_var(activity)->GetNumberOfChildren(nullptr, ""), 0);
  // Read at each call, this switch can be flipped within one process: on, the stored child is
  // listed; off, the extension's empty list replaces it.
  for (const char* on : {"1", "TRUE"}) {
    const ScopedEnvironment stored("KRZ_PLM_NO_PRIVATE_CHILD", on);
    EXPECT_THAT(Children(activity), ElementsAre("Child"));
  }
  EXPECT_THAT(Children(activity), ElementsAre());
}

}  // namespace
}  // namespace zenthra::test
