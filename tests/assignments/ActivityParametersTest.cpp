/*
 * Checks which parameter an activity offers as its cycle time, how its attributes are listed, and
 * what an activity inside a behavior may attach. The fixture supplies one activity and a factory
 * for parameters and relations in the same container. Each test writes attributes directly into
 * the features and then reads them back through the functions under test.
 */
#include "foundation/ActivityParameters.h"

#include "foundation/Behaviors.h"
#include "platform/knowledge/ZEMIKvoParm.h"
#include "platform/knowledge/ZEMIKvoParmFactory.h"
#include "platform/knowledge/ZEMIKvoRelation.h"
#include "tests/assignments/Workshop.h"

namespace zenthra::test {
namespace {

using testing::ElementsAre;

class ActivityParameters : public Workshop {
 protected:
  ZEMIKvoParm_var CycleTime() const {
    ZEMIKvoParm_var parameter;
    GetCycleTimeParam(a.get(), Out(parameter));
    return parameter;
  }

  const ZEMIQPFActivity_var a = NewActivity();
  // Built from the container of a, so it has to stay declared after a.
  const ZEMIKvoParmFactory_var factory = ContainerOf(a);
};

TEST_F(ActivityParameters, AnOlderTimeWinsUntilItIsMigrated) {
  ZEMIKvoParm_var none;
  EXPECT_EQ(GetProcessTimeParameter(a.get(), "specifiedCT", Out(none)), E_INVALIDARG);
  const auto newer = CycleTime(), older = factory->CreateReal("Time", 8);
  EXPECT_EQ(newer->AsReal(), 5);
  FeatureOf(a).SetSpecObject(Keys::GetKeyActivitySpecifiedCT, older);
  const ZEMIKvoRelation_var check = factory->CreateCheck("Check", {}, {older}, "a1 > 0");

  // Each round looks before it migrates. The values TRUE and 1 with a trailing space change
  // nothing, so older is still found in the second and third rounds; the exact value 1 migrates
  // after the last look.
  for (const char* value : {"TRUE", "1 ", "1"}) {
    EXPECT_EQ(CycleTime(), older);
    const ScopedEnvironment environment("HOV_QPF_NEWLIT", value);
    MigrationNewLiterals(ContainerOf(a), false);
  }
  EXPECT_EQ(CycleTime(), newer);
  // The newer parameter takes over the 8 in place of its own 5, and the relation now reads from
  // it.
  EXPECT_EQ(newer->AsReal(), 8);
  EXPECT_THAT(check->InParameters(), ElementsAre(newer));
}

TEST_F(ActivityParameters, UserAttributesComeBeforeRelations) {
  EXPECT_EQ(GetActivityAttributes(a), nullptr);
  const auto speed = factory->CreateReal("Speed", 1);
  const auto check = factory->CreateCheck("Check", {}, {speed}, "a1 > 0");
  const auto* list = FeatureOf(a).AddAttribute("LstKvoParam", tk_list, tk_component);
  // Appended in the opposite order to the expected one, so the result shows sorting by kind.
  FeatureOf(a).Append(list, check);
  FeatureOf(a).Append(list, speed);
  EXPECT_THAT(Take(GetActivityAttributes(a)), ElementsAre(speed, check));
}

TEST_F(ActivityParameters, ABehaviorMayNotAttachTheResourceThatItDrives) {
  const auto robot = NewResource("Robot"), tool = NewResource("Tool");
  const ZEMSpecObject_var behavior = NewBehavior();
  ContainerOf(behavior)->SetUserId(kBehaviorContainer);
  const auto extension = FeatureOf(robot).AddExtension(
      *FindBuiltInStartUp(kProcessCatalog, "QPFVersionSU"), ContainerOf(behavior));
  // This attribute is what ties robot to the behavior, and through it IsATSA finds robot from
  // step.
  extension->SetSpecObject(extension->AddAttribute("Behavior", tk_component), behavior);
  const auto step = NewActivity(behavior);

  ZEMBaseUnknown_var driven;
  EXPECT_FALSE(IsATSA(a, driven));
  EXPECT_TRUE(IsATSA(step, driven));
  EXPECT_EQ(driven, robot);
  EXPECT_FALSE(Assign(step, robot, ZEMIQPFItemMgt::Attach));
  EXPECT_TRUE(Assign(step, tool, ZEMIQPFItemMgt::Attach));
  EXPECT_EQ(SetBehaviorSwitch(step, true), E_FAIL);
}

}  // namespace
}  // namespace zenthra::test
