// A file whose process breaks an invariant of the model is refused when it is opened, with the
// reason, before anything works on it.

#include <functional>

#include "foundation/ActivityTree.h"
#include "foundation/ZEMPrivateProcessUtilities.h"
#include "platform/process_interfaces/ZEMIQPFExecution.h"
#include "platform/process_interfaces/ZEMIQPFExecutionMgt.h"
#include "platform/runtime/ZEMError.h"
#include "simulation/DynamicActivities.h"
#include "tests/support/Plan.h"

namespace zenthra::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// A process R with a child A and a grandchild A1, and an execution of it.
class DamagedProcess : public testing::Test {
 public:
  // Members are initialised before this body runs, so R, A and A1 exist when the execution is
  // created. DynamicOf looks up the dynamic activities under the same name, "run".
  DamagedProcess() {
    ZEMIQPFExecution_var execution;
    ZEMIQPFExecutionMgt_var(root)->CreateExecution(u"run", Out(execution), true, nullptr);
  }
  ~DamagedProcess() override { CloseAllDocuments(); }

  static ZEMIQPFActivity_var Add(const char* label, ObjectRef father) {
    const ZEMIQPFActivity_var activity = Tree(father)->CreateChild(kPhysical);
    activity->SetLabel(label);
    return activity;
  }

  // Lists count from one, so [1] is the first dynamic activity of the run. The activity must take
  // part in that execution, since the list is not checked for being empty.
  static ZEMSpecObject& DynamicOf(ObjectRef activity) {
    return FeatureOf(Take(GetDynamicActivities(As<ZEMIQPFAbstractActivity>(activity), u"run"))[1]);
  }

  static ZEMSpecObject& BeginRelationOf(ObjectRef activity) {
    return *DynamicOf(activity).GetSpecObject(Keys::GetKeyDynamicActivityBeginRel);
  }

  /// Shows `shown` under `holder` as the services would refuse to.
  static void ShowBelow(ObjectRef shown, ObjectRef holder) {
    // The entry is made in the holder's container and appended straight to the list of sons, so no
    // service gets the chance to check for a cycle.
    ZEMISpecObject_var entry;
    ZEMPrivateProcessUtilities::InstanciatePmd(entry, ContainerOf(holder), {}, "FilteredChild");
    FeatureOf(holder).Append(Keys::GetKeyPhysicalActivitySons, entry);
    FeatureOf(entry).SetSpecObject(kRelatedTo, shown);
  }

  TemporaryDirectory directory;
  const ZEMIQPFActivity_var root = NewProcess("R");
  // The order of declaration matters: A needs the root, and A1 needs A.
  const ZEMIQPFActivity_var a = Add("A", root), a1 = Add("A1", a);
};

struct Damage {
  const char* name;
  std::function<void(const DamagedProcess&)> make;
  const char* reason;
};

// GoogleTest finds this overload by its argument and prints the name of a failing case in place of
// its bytes.
void PrintTo(const Damage& damage, std::ostream* os) { *os << damage.name; }

class DamagedProcesses : public DamagedProcess, public testing::WithParamInterface<Damage> {};

constexpr const char* kShownUnderItself = "shows an activity under itself";
constexpr const char* kRelationAway = "not held by its activity";

TEST_P(DamagedProcesses, AreRefusedWithTheFileAndTheReason) {
  // The damage is done in memory and saving must still succeed, because the refusal belongs to
  // opening. Removing the document makes the next call read the file.
  GetParam().make(*this);
  const std::string path = directory.Path("Damaged.ZEMProcess");
  const ZEMDocument_var document = ZEMSpecGetObjectDocument(root);
  ASSERT_EQ(ZEMDocumentServices::SaveAs(*document, path), S_OK);
  ZEMDocumentServices::Remove(*document);

  ZEMDocument_var opened;
  const auto error = ZEMGetLastError(ZEMDocumentServices::OpenDocument(path, opened));
  ASSERT_TRUE(error);
  EXPECT_THAT(error->GetNLSMessage().str(), AllOf(HasSubstr(path), HasSubstr(GetParam().reason)));
  // A refusal hands out no document and leaves none in the session under that path.
  EXPECT_FALSE(opened);
  EXPECT_FALSE(ZEMSession::GetPtrSession()->Find(path));
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedProcesses,
    testing::Values(
        Damage{"TheEntryOfASubProcessShowsItsProcess",
               [](const DamagedProcess& p) {
                 // The first father entry of A is the one through which R shows it. Pointed at R
                 // instead, it makes R its own child.
                 FeatureOf(FeatureOf(p.a).GetCfgFather()[1]).SetSpecObject(kRelatedTo, p.root);
               },
               kShownUnderItself},
        Damage{"AChildShowsItsFather", [](const DamagedProcess& p) { p.ShowBelow(p.a, p.a1); },
               kShownUnderItself},
        Damage{"TheBeginRelationIsTakenFromItsActivity",
               [](const DamagedProcess& p) {
                 p.DynamicOf(p.a).Unset(Keys::GetKeyDynamicActivityBeginRel);
               },
               kRelationAway},
        Damage{"TheRelationOfAnotherActivityStandsInItsPlace",
               [](const DamagedProcess& p) {
                 // The relation is present here but belongs to A, so testing that one exists would
                 // miss this case.
                 p.DynamicOf(p.a1).SetSpecObject(Keys::GetKeyDynamicActivityBeginRel,
                                                 &p.BeginRelationOf(p.a));
               },
               kRelationAway}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(DamagedProcess, OpensWhenSound) {
  // The same process without damage must open, otherwise the refusals would prove nothing. A1 is
  // absent from the list because it is a child of A.
  ZEMDocument_var document = ZEMSpecGetObjectDocument(root);
  ASSERT_NO_FATAL_FAILURE(Reopen(document, directory.Path("Sound.ZEMProcess")));
  EXPECT_THAT(Children(RootActivityOf(document)), ElementsAre("Start", "A", "Stop"));
}

}  // namespace
}  // namespace zenthra::test
