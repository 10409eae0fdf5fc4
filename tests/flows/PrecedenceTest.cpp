/*
 * Checks how precedence constraints limit links, which activities may be offered as predecessors,
 * and when assigning a resource would make a cycle. Constraints are set on the later activity and
 * name the earlier one, and a link against them is refused with an error that names both ends. The
 * behaviour tests add roots beside the process and tie them to products, so that cycles can run
 * through the product structure as well.
 */
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/process_interfaces/ZEMIQPFPrecedenceMgt.h"
#include "platform/process_interfaces/ZEMIQPFResourceManagement.h"
#include "tests/flows/Flows.h"
#include "tests/support/Behaviors.h"
#include "tests/support/Products.h"
#include "tests/support/Sandbox.h"

namespace zenthra::test {
namespace {

class Precedence : public FlowsTest {
 protected:
  static void MustPrecede(const Node& earlier, const Node& later) {
    ASSERT_EQ(ZEMIQPFPrecedenceMgt_var(later)->AddPrecedenceConstraint(
                  As<ZEMIQPFAbstractActivity>(earlier)),
              S_OK);
  }
};

TEST_F(Precedence, TheCheckSeesChainsOfConstraintsButALinkOnlyDirectOnes) {
  // The order is B, C, A. A link from A to B contradicts it by way of C, which gives CFERR_0002,
  // and one from A to C contradicts a constraint directly, which gives CFERR_0001. Link itself
  // refuses just the direct case, and not even that with QPFLinkNoCheck.
  MustPrecede(c, a);
  MustPrecede(b, c);
  EXPECT_THAT(Refusal(Links::IsLinkOkForPrecedence(a, b)), ElementsAre("CFERR_0002", "A", "B"));
  EXPECT_THAT(Refusal(Links::IsLinkOkForPrecedence(a, c)), ElementsAre("CFERR_0001", "A", "C"));
  EXPECT_THAT(Refusal(Links::IsLinkOkForPrecedence(nullptr, b)), ElementsAre("ValidERR_0005"));
  EXPECT_EQ(Links::IsLinkOkForPrecedence(b, a), S_OK);

  EXPECT_EQ(Links::Link(a, b), S_OK);
  EXPECT_THAT(Refusal(Links::Link(a, c)), ElementsAre("CFERR_0001", "A", "C"));
  ZEMBaseUnknown_var flow;
  EXPECT_EQ(Links::Link(a, c, flow, Links::QPFLinkNoCheck), S_OK);
}

TEST_F(Precedence, DescendantsCountOnlyWithTheMultiLevelCheck) {
  MustPrecede(AddUnder(b, "b1"), AddUnder(a, "a1"));
  EXPECT_EQ(Links::IsLinkOkForPrecedence(a, b), S_OK);
  // The setting is switched by static calls and belongs to no object of this test, so it is turned
  // off again at the end. The check between uses EXPECT, which lets the test reach that line even
  // on failure.
  Links::ActiveMultiLevelPrecedenceCheck();
  EXPECT_THAT(Refusal(Links::IsLinkOkForPrecedence(a, b)), ElementsAre("CFERR_0001", "a1", "b1"));
  Links::DesactiveMultiLevelPrecedenceCheck();
}

TEST_F(Precedence, AConstraintOfAnAncestorOnADescendantIsIndirect) {
  const Node a1 = AddUnder(a, "a1");
  MustPrecede(c, a);
  MustPrecede(AddUnder(b, "b1"), c);
  // b1 comes before C, and C before A, the father of a1. Linking a1 to B would therefore
  // contradict a chain that starts at a child of B and ends at an ancestor of a1.
  EXPECT_EQ(Links::IndirectConstraintsCheck(a1, b), 1);
  EXPECT_EQ(Links::IndirectConstraintsCheck(b, a1), 0);
  EXPECT_EQ(Links::IndirectConstraintsCheck(a1, p), 0);
  EXPECT_EQ(Links::IndirectPrecedenceCheck(a1, b), 0);
}

TEST_F(Precedence, PossiblePredecessorsLeaveOutWhatWouldCloseACycle) {
  const Node d = Add("D"), e = Add("E");
  Add("F");
  MustPrecede(e, a);
  MustPrecede(a, b);
  MustPrecede(b, c);
  Link({{b, d}});
  const auto possible = [&] { return Names(Take(Links::ListPossiblePreviousUnderRoot(a, p))); };
  // B and C must follow A, and D follows B through a flow, so they are left out, as is E, which
  // already has to precede A. The variable set below brings back D, the one that is excluded
  // through a flow.
  EXPECT_THAT(possible(), UnorderedElementsAre("A", "F"));
  const ScopedEnvironment noCleanUp("DISABLE_CYCLICLOOP_CLEANUP", "TRUE");
  EXPECT_THAT(possible(), UnorderedElementsAre("A", "D", "F"));
}

/// Behaviours beside the process.
class Behaviours : public Precedence {
 protected:
  Node NewBehaviourOf(const ZEMIProduct_var& product) const {
    const auto root = NewBehaviorBeside(p);
    const auto extension = FeatureOf(product).AddExtension(
        *FindBuiltInStartUp(kProcessCatalog, "QPFVersionSU"), ContainerOf(p));
    // This attribute ties the product to the root of its behaviour.
    extension->SetSpecObject(extension->AddAttribute("Behavior", tk_component), root);
    return root;
  }

  ZEMIProduct_var cell = NewProduct("Cell");
  ZEMIProduct_var robot = cell->AddNewProduct("Robot");
  ZEMIProduct_var gripper = robot->AddNewProduct("Gripper");
};

TEST_F(Behaviours, AResourceCannotServeItsOwnBehaviourOrThatOfAComponent) {
  // Grip belongs to the behaviour of the gripper, which is part of the robot, so both would serve
  // themselves. The table is a sibling of the robot, and A is in no behaviour, so neither makes a
  // cycle.
  const Node grip = AddUnder(NewBehaviourOf(gripper), "Grip");
  EXPECT_TRUE(Links::IsResourceAssignmentCyclic(grip, gripper));
  EXPECT_TRUE(Links::IsResourceAssignmentCyclic(grip, robot));
  EXPECT_FALSE(Links::IsResourceAssignmentCyclic(grip, cell->AddNewProduct("Table")));
  EXPECT_FALSE(Links::IsResourceAssignmentCyclic(a, robot));

  EXPECT_FALSE(Links::CheckCyclicResourceAssignment(p, grip));
  // Once A uses the robot, the process depends on a product that contains the gripper. Putting the
  // process under Grip would close the circle.
  ZEMIQPFResourceManagement_var(a)->AddResource(
      robot, ZEMIQPFResourceManagement::Process_Uses_Resource, true);
  EXPECT_TRUE(Links::CheckCyclicResourceAssignment(p, grip));
}

TEST_F(Behaviours, ActivitiesOfOtherRootsMayPrecede) {
  EXPECT_EQ(Links::ListPossiblePreviousTSAs(a), nullptr);
  // The offer covers activities under other roots, so it is null until a behaviour with an
  // activity exists, and A, B and C are missing from it.
  AddUnder(NewBehaviourOf(gripper), "Grip");
  EXPECT_THAT(Names(Take(Links::ListPossiblePreviousTSAs(a))), ElementsAre("Grip"));
}

}  // namespace
}  // namespace zenthra::test
