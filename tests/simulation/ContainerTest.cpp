/*
 * Checks the members of an execution at the level of single parameters and relations: their lookup
 * by name, how they are built, switched on and off, and how flows wire them. The fixture reads the
 * relations of a dynamic activity, the execution's mirror of a planned one, and the tests compare
 * which are active and what goes into "BeginRel". A plan is made first, then executed, and then
 * edited, since the edits have to reach mirrors that exist already. The last test stops and
 * resumes the following of the process.
 */
#include <functional>
#include <set>

#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/knowledge/ZEMIKvoRelation.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "simulation/ZEMQPFSimulationContExt.h"
#include "tests/support/Schedule.h"

namespace zenthra::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using Simulation = ZEMQPFSimulationContExt;

/// The relations by name, and the attributes that hold them.
const std::pair<const char*, Attribute> kRelations[] = {
    {"EndRel", Keys::GetKeyDynamicActivityEndRel},
    {"BeginRel", Keys::GetKeyDynamicActivityBeginRel},
    {"BeginRelNP", Keys::GetKeyDynamicActivityBeginRelNP},
    {"CTRel", Keys::GetKeyDynamicActivityCTRel},
    {"CTRelNC", Keys::GetKeyDynamicActivityCTRelNC}};

// Adds to the schedule fixture a view of an execution's relations, so that tests can state wiring
// as sets of names and lists of inputs.
class Container : public Schedule {
 protected:
  Simulation& Members() const { return *Simulation::Of(execution); }

  /// The names of the relations that are active.
  static std::set<std::string> Active(ObjectRef dynamic) {
    std::set<std::string> active;
    for (const auto& [name, attribute] : kRelations) {
      ZEMIKvoRelation_var relation;
      // A relation that is not built yet fails the lookup and counts as inactive, so the set can
      // be asked for at any stage of the building.
      if (Simulation::GetRelation(dynamic, name, relation) == S_OK && relation->IsActivated()) {
        active.insert(name);
      }
    }
    return active;
  }

  static ObjectList BeginRelInputs(ObjectRef dynamic) {
    ZEMIKvoRelation_var relation;
    Simulation::GetRelation(dynamic, "BeginRel", relation);
    // A missing relation gives an empty list, the same as a relation without inputs. Tests that
    // must tell the two apart look the relation up themselves.
    return relation ? relation->InParameters() : ObjectList();
  }

  static ZEMIKvoParm_var SpecifiedBeginning(ObjectRef activity) {
    return ZEMKvo_GetParm(*ZEMISpecAttrAccess_var(activity.get()),
                          Keys::GetKeyActivitynewSpecifiedBeginning);
  }
};

TEST_F(Container, NamesTheTimesAndRelationsOfADynamicActivityExactly) {
  const auto a = Add("A", 3);
  Execute();
  const ZEMIQPFDynamicActivity_var dynamic = Dynamic(a);
  const std::pair<const char*, ZEMIKvoParm_var> parameters[] = {
      {"Beginning", dynamic->GetBeginning()},
      {"End", dynamic->GetEnd()},
      {"CycleTime", dynamic->GetCycleTime()}};
  for (const auto& [name, expected] : parameters) {
    ZEMIKvoParm_var parameter;
    EXPECT_EQ(Simulation::GetParameter(dynamic, name, parameter), S_OK) << name;
    EXPECT_EQ(parameter, expected) << name;
    // The planned activity has no such parameter. The variable still holds the one just found, so
    // the next check proves that a failure empties it.
    EXPECT_EQ(Simulation::GetParameter(a, name, parameter), E_FAIL) << name;
    EXPECT_FALSE(parameter) << name;
  }
  for (const auto& [name, attribute] : kRelations) {
    ZEMIKvoRelation_var relation;
    EXPECT_EQ(Simulation::GetRelation(dynamic, name, relation), S_OK) << name;
    ASSERT_TRUE(relation) << name;
    EXPECT_EQ(relation, ZEMIKvoRelation_var(FeatureOf(dynamic).GetSpecObject(attribute))) << name;
    EXPECT_EQ(Simulation::GetRelation(a, name, relation), E_FAIL) << name;
  }

  // Names match in full and by case, and a relation's name is no parameter's. The variable starts
  // filled to show that an unknown name empties it too.
  for (const char* unknown : {"beginning", "Begin", "CYCLETIME", "", "EndRel"}) {
    ZEMIKvoParm_var parameter = dynamic->GetEnd();
    EXPECT_EQ(Simulation::GetParameter(dynamic, unknown, parameter), E_INVALIDARG) << unknown;
    EXPECT_FALSE(parameter) << unknown;
  }
  for (const char* unknown : {"endrel", "CTRELNC", "relCTNC", "", "End"}) {
    ZEMIKvoRelation_var relation;
    EXPECT_EQ(Simulation::GetRelation(dynamic, unknown, relation), E_INVALIDARG) << unknown;
  }
}

TEST_F(Container, BuildsAndSwitchesTheRelationsOfANewDynamicActivity) {
  const auto a = Add("A", 3), b = Add("B", 2);
  Chain({a, b});
  Execute();
  ZEMBaseUnknown_var made;
  // B now has two mirrors. The new one already has "BeginRel", but "EndRel" comes only with the
  // building of the time relations.
  ASSERT_EQ(Members().InstantiateDynamicActivity(b.get(), Out(made)), S_OK);
  EXPECT_THAT(Dynamics(b), ElementsAre(Dynamic(b), made));
  ZEMIKvoRelation_var relation;
  EXPECT_EQ(Simulation::GetRelation(made, "BeginRel", relation), S_OK);
  EXPECT_EQ(Simulation::GetRelation(made, "EndRel", relation), E_FAIL);

  // The first call builds without switching on; the second, on the same mirror, activates. Then B
  // begins at A's end, 3, and ends at 3 + 2 = 5.
  EXPECT_EQ(Simulation::BuildTimeRelations(made, Simulation::WithoutActivation), S_OK);
  EXPECT_THAT(Active(made), IsEmpty());
  EXPECT_EQ(Simulation::GetRelation(made, "EndRel", relation), S_OK);
  EXPECT_EQ(Simulation::BuildTimeRelations(made, Simulation::WithActivation), S_OK);
  EXPECT_THAT(Active(made), UnorderedElementsAre("BeginRel", "CTRelNC", "EndRel"));
  const ZEMIQPFDynamicActivity_var times = made;
  EXPECT_THAT((std::vector{times->GetBeginningValue(), times->GetEndValue()}), ElementsAre(3, 5));

  EXPECT_EQ(Simulation::DeactivateRelations(made), S_OK);
  EXPECT_THAT(Active(made), IsEmpty());
  // Each update switches on its own relation alone, so all three are needed to undo the
  // deactivation.
  EXPECT_EQ(Simulation::UpdateBeginRelations(made), S_OK);
  EXPECT_THAT(Active(made), ElementsAre("BeginRel"));
  Simulation::UpdateCycleTimeRelations(made);
  Simulation::UpdateEndRelation(made);
  EXPECT_THAT(Active(made), UnorderedElementsAre("BeginRel", "CTRelNC", "EndRel"));
  // Without a predecessor "BeginRelNP" takes the place of "BeginRel"; the two are not active
  // together.
  ZEMIQPFFlowMgt_var(a)->RemoveControlFlowsWith(b);
  Simulation::UpdateRelations(made);
  EXPECT_THAT(Active(made), UnorderedElementsAre("BeginRelNP", "CTRelNC", "EndRel"));

  for (const ObjectRef refused : {ObjectRef(), ObjectRef(a)}) {
    EXPECT_EQ(Simulation::BuildTimeRelations(refused, Simulation::WithActivation), E_INVALIDARG);
  }
  // A null object gives E_FAIL here, but E_INVALIDARG when relations are to be built.
  EXPECT_EQ(Simulation::DeactivateRelations(nullptr), E_FAIL);
  EXPECT_EQ(Simulation::UpdateBeginRelations(nullptr), E_FAIL);
  // A dynamic activity stands for no other.
  ZEMBaseUnknown* none = a.get();
  EXPECT_EQ(Members().InstantiateDynamicActivity(ZEMIQPFAbstractActivity_var(made).get(), &none),
            E_FAIL);
  EXPECT_EQ(none, nullptr);
}

TEST_F(Container, ALinkBetweenActivitiesMirroredTwiceWiresTheFirstOfEach) {
  const auto a = Add("A", 3), b = Add("B", 2);
  Execute();
  ZEMBaseUnknown_var secondOfA, secondOfB;
  // Both activities get a second mirror before they are linked, so the link has two candidates at
  // each end. It joins the first ones; the second mirror of B keeps its specified beginning as
  // sole input and runs on "BeginRelNP".
  ASSERT_EQ(Members().CreateDynamicActivity(a.get(), Out(secondOfA)), S_OK);
  ASSERT_EQ(Members().CreateDynamicActivity(b.get(), Out(secondOfB)), S_OK);
  ASSERT_EQ(ZEMIQPFFlowMgt_var(a)->LinkTo(b), S_OK);
  EXPECT_THAT(BeginRelInputs(Dynamic(b)), ElementsAre(SpecifiedBeginning(b), Dynamic(a)->GetEnd()));
  EXPECT_THAT(BeginRelInputs(secondOfB), ElementsAre(SpecifiedBeginning(b)));
  EXPECT_THAT(Active(secondOfB), Contains("BeginRelNP"));
  EXPECT_EQ(Beginning(b), 3);
}

TEST_F(Container, WithoutPredecessorBeginRelKeepsItsOutputAlone) {
  const auto a = Add("A", 3), b = Add("B", 2);
  // Three ways to lose the same flow: by its two ends, by deleting the flow object, and by
  // deleting the connector at B. Lists count from 1, so index 1 is the first and here the sole
  // flow.
  const std::pair<const char*, std::function<void()>> unlinks[] = {
      {"RemoveControlFlowsWith", [&] { ZEMIQPFFlowMgt_var(a)->RemoveControlFlowsWith(b); }},
      {"RemoveObject",
       [&] { RemoveObject(FeatureOf(root).GetSpecObject(Keys::GetKeyPhysicalActivityCFSons, 1)); }},
      {"RemoveControlIO",
       [&] {
         ZEMIQPFFlowMgt_var(b)->RemoveControlIO(ZEMIQPFFlowMgt_var(b)->GetControlInputs()[1]);
       }},
  };
  for (const auto& [name, unlink] : unlinks) {
    SCOPED_TRACE(name);
    ASSERT_EQ(ZEMIQPFFlowMgt_var(a)->LinkTo(b), S_OK);
    Execute();
    unlink();
    ZEMIKvoRelation_var relation;
    ASSERT_EQ(Simulation::GetRelation(Dynamic(b), "BeginRel", relation), S_OK);
    // The specified beginning has to go along with the predecessor's end; the output alone stays.
    EXPECT_THAT(relation->InParameters(), ElementsAre());
    EXPECT_THAT(relation->OutParameters(), ElementsAre(Dynamic(b)->GetBeginning()));
    EXPECT_THAT(Active(Dynamic(b)), UnorderedElementsAre("BeginRelNP", "CTRelNC", "EndRel"));
    EXPECT_EQ(Beginning(b), 0);
    // The next predecessor brings the specified beginning back.
    ASSERT_EQ(ZEMIQPFFlowMgt_var(a)->LinkTo(b), S_OK);
    EXPECT_THAT(BeginRelInputs(Dynamic(b)),
                ElementsAre(SpecifiedBeginning(b), Dynamic(a)->GetEnd()));
    EXPECT_EQ(Beginning(b), 3);
    // Flow and execution are both taken away, so the next way starts from an unlinked plan and a
    // new execution.
    ZEMIQPFFlowMgt_var(a)->RemoveControlFlowsWith(b);
    ZEMIQPFExecutionMgt_var(root)->RemoveExecution(execution.get());
  }
}

TEST_F(Container, StopsFollowingItsProcessWhenUnsubscribed) {
  Add("A", 3);
  Execute();
  // B is added while nobody follows. Subscribing again catches up and mirrors it once; A and B run
  // side by side, so the root takes max(3, 4) = 4.
  EXPECT_EQ(Members().Unsubscribe(), S_OK);
  const auto b = Add("B", 4);
  EXPECT_TRUE(Dynamics(b).empty());
  EXPECT_EQ(Members().Unsubscribe(), S_OK);
  EXPECT_EQ(Members().Subscribe(), S_OK);
  EXPECT_EQ(Dynamics(b).Size(), 1);
  EXPECT_EQ(CycleTime(root), 4);

  const Node other = ZEMIQPFProcessContainer_var(document->GetRootContainer())->CreateProcess("");
  ZEMIQPFExecution_var elsewhere;
  ASSERT_EQ(ZEMIQPFExecutionMgt_var(other)->CreateExecution(u"run", Out(elsewhere), true, nullptr),
            S_OK);
  // The reference is taken while the process exists. Once that is removed, there is nothing left
  // to unsubscribe from, which is reported as a failure.
  Simulation& members = *Simulation::Of(elsewhere);
  RemoveObject(other);
  EXPECT_EQ(members.Unsubscribe(), E_FAIL);
}

}  // namespace
}  // namespace zenthra::test
