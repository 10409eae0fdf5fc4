#include "platform/clipboard/ZEMCCP_Actor.h"
#include "platform/exchange/ZEMIExportTypeManager.h"
#include "platform/process_interfaces/ZEMIQPFDynamicActivity.h"
#include "platform/process_interfaces/ZEMIQPFExecution.h"
#include "platform/process_interfaces/ZEMIQPFExecutionMgt.h"
#include "tests/support/Plan.h"

namespace zenthra::test {
namespace {

using DepthTest = Plan;

TEST_F(DepthTest, DeeplyNestedActivitiesArePastedExecutedExportedAndClosed) {
  const auto top = Add("Top");
  ZEMIQPFActivity_var bottom = top;
  for (int i = 0; i < 10'000; ++i) bottom = Tree(bottom)->CreateChild(kPhysical);
  bottom->SetSpecifiedCycleTime(3);

  ASSERT_TRUE(ZEMCCP_Actor::Copy({top}));
  Link(top, ZEMCCP_Actor::Paste({root})[1]);

  ZEMIQPFExecution_var execution;
  ZEMIQPFExecutionMgt_var(root)->CreateExecution(u"run", Out(execution), true, nullptr);
  bottom->SetSpecifiedCycleTime(4);
  ZEMIQPFActivityRoot_var times;
  execution->GetRootDynamicActivity(Out(times));
  EXPECT_EQ(ZEMIQPFDynamicActivity_var(times)->GetCycleTimeValue(), 4 + 3);

  Reload();
  EXPECT_EQ(FindExportType("ZEMProcess", "vexl")
                ->ExportData(ZEMSpecGetObjectDocument(root), directory.Path("Plan.vexl")),
            S_OK);
}

}  // namespace
}  // namespace zenthra::test
