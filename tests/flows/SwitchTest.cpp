/*
 * Gives a switch activity a rule over integer parameters and checks which branch it then chooses.
 * The rule's body names its inputs a1, a2 and so on, and its result becomes the current output,
 * which Branch() reads back. The fixture starts with one parameter of value 2, so a body of "a1"
 * gives branch 2 until a test valuates that parameter anew.
 */
#include "platform/clipboard/ZEMCCP_Actor.h"
#include "platform/frame/ZEMPathElement.h"
#include "platform/knowledge/ZEMIKvoParmFactory.h"
#include "platform/knowledge/ZEMIParmPublisher.h"
#include "platform/process_interfaces/ZEMIQPFSwitch.h"
#include "tests/flows/Flows.h"
#include "tests/support/Sandbox.h"

namespace zenthra::test {
namespace {

class Switches : public FlowsTest {
 protected:
  ZEMIKvoParm_var NewInteger(int value) const {
    return ZEMIKvoParmFactory_var(ContainerOf(p))->CreateInteger("n", value);
  }

  int Branch() const {
    ZEMIKvoParm_var current;
    EXPECT_EQ(choice->GetCurrentOutput(Out(current)), S_OK);
    return current->AsInteger();
  }

  // Takes the list by value because the switch may shorten the list it is given; the copy also
  // lets callers pass a braced list.
  HRESULT CreateRule(ObjectList inputs, const char* body) const {
    return choice->CreateRule(inputs, body);
  }

  ZEMIQPFSwitch_var choice = Add("S", "Switch");
  ZEMIKvoParm_var first = NewInteger(2);
};

TEST_F(Switches, TheRuleChoosesTheBranchAndGrowsWithNewInputs) {
  ObjectList inputs{first, first};
  // The same parameter twice counts as one input. The switch is called directly here, so that its
  // change to the caller's list, from two entries to one, can be seen.
  ASSERT_EQ(choice->CreateRule(inputs, "a1"), S_OK);
  EXPECT_EQ(inputs.Size(), 1);
  EXPECT_EQ(Branch(), 2);
  first->Valuate(1);
  EXPECT_EQ(Branch(), 1);

  ZEMIKvoRelation_var rule, later;
  choice->GetRule(Out(rule));
  // The parameters hold 3 and 1 by now, so the sum is 4 whichever of them is a1. The rule object
  // must stay the same one, as others may hold it.
  ASSERT_EQ(CreateRule({NewInteger(3), first}, "a1 + a2"), S_OK);
  choice->GetRule(Out(later));
  EXPECT_EQ(later, rule);
  EXPECT_EQ(Branch(), 4);
}

TEST_F(Switches, TheRuleIsPublishedUnderTheProcessAlsoOnceLoaded) {
  ASSERT_EQ(CreateRule({first}, "a1"), S_OK);
  // Reads p at each call, so after the reload below it asks the loaded process.
  const auto relationsOfProcess = [this] {
    ZEMListValZEMISpecObject_var relations;
    ZEMIParmPublisher_var(p)->GetAllChildren("ZEMIKvoRelation", relations);
    return ObjectList(relations.begin(), relations.end());
  };
  ZEMIKvoRelation_var rule;
  choice->GetRule(Out(rule));
  EXPECT_THAT(relationsOfProcess(), testing::Contains(rule));
  EXPECT_EQ(rule->Family(), "SwitchRelationFamily");

  const TemporaryDirectory directory;
  ASSERT_NO_FATAL_FAILURE(Reopen(document, directory.Path("plan.ZEMProcess")));
  const ObjectList roots =
      Take(ZEMIQPFProcessContainer_var(document->GetRootContainer())->GetAllRootActivities());
  // Lists count from 1, so this takes the last root. Both p and choice must be fetched again, as
  // they still refer to the document from before the reload.
  p = roots[roots.Size()];
  choice = Child(p, "Switch");
  ASSERT_EQ(choice->GetRule(Out(rule)), S_OK);
  EXPECT_THAT(relationsOfProcess(), testing::Contains(rule));
  EXPECT_EQ(rule->Family(), "SwitchRelationFamily");
  EXPECT_EQ(Branch(), 2);
}

TEST_F(Switches, APastedSwitchChoosesByARuleOfItsOwn) {
  ASSERT_EQ(CreateRule({first}, "a1"), S_OK);
  ZEMCCP_Actor::Copy({choice});
  const ObjectList pasted = ZEMCCP_Actor::Paste({Make<ZEMPathElement>(NewProcess())});
  ZEMCCP_Actor::Clear();
  ASSERT_EQ(pasted.Size(), 1);
  const ZEMIQPFSwitch_var copy = pasted[1];
  ZEMIKvoRelation_var rule, copiedRule;
  choice->GetRule(Out(rule));
  copy->GetRule(Out(copiedRule));
  EXPECT_NE(copiedRule, rule);

  // The parameter was not copied along, so the copy's own rule still reads it, and both switches
  // move to branch 1.
  first->Valuate(1);
  EXPECT_EQ(Branch(), 1);
  ZEMIKvoParm_var current;
  ASSERT_EQ(copy->GetCurrentOutput(Out(current)), S_OK);
  EXPECT_EQ(current->AsInteger(), 1);
}

TEST_F(Switches, ARefusedBodyChangesNothing) {
  ZEMIKvoRelation_var rule;
  EXPECT_EQ(CreateRule({first}, "a1 +"), E_FAIL);
  EXPECT_EQ(choice->GetRule(Out(rule)), E_FAIL);

  CreateRule({first}, "a1");
  // The body names a seventh input that does not exist; the earlier body must survive the refusal.
  EXPECT_EQ(CreateRule({NewInteger(3)}, "a7"), E_FAIL);
  std::unique_ptr<ZEMUnicodeString> body;
  choice->GetRuleBody(nullptr, Out(body));
  EXPECT_EQ(*body, "a1");
  EXPECT_EQ(choice->GetRuleBody(nullptr, nullptr), E_FAIL);
  EXPECT_EQ(Branch(), 2);
}

TEST_F(Switches, WithoutItsRuleTheBranchStaysUntilItIsReset) {
  CreateRule({first}, "a1");
  choice->SetRule(nullptr);
  // Nothing evaluates the branch any more, so it keeps the 2 computed last although the parameter
  // is now 1.
  first->Valuate(1);
  EXPECT_EQ(Branch(), 2);
  choice->ResetCurrentOutput(nullptr);
  EXPECT_EQ(Branch(), 0);
}

TEST_F(Switches, OutputsComeAndGoInOrder) {
  const auto second = NewInteger(3);
  choice->AddOutput(first.get());
  choice->AddOutput(second.get());
  choice->RemoveOutput(first.get());
  int count = 0;
  choice->GetNumberOfOutputs(&count);
  EXPECT_EQ(count, 1);
  ZEMIKvoParm_var output;
  // Positions count from 1 and close up: with the first output removed, the second moves to 1 and
  // 2 is past the end.
  EXPECT_EQ(choice->GetOutput(1, Out(output)), S_OK);
  EXPECT_EQ(output, second);
  EXPECT_EQ(choice->GetOutput(2, Out(output)), E_FAIL);
}

}  // namespace
}  // namespace zenthra::test
