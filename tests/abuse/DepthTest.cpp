/*
 * Builds chains of activities and products nested thousands of levels deep and sends them through
 * copy, paste, execution, export and reload, so that work done once per level meets an extreme
 * depth. Each test grows its chain by adding a child to the last one made, then checks a result
 * that depends on the far end: a summed cycle time, or a count of levels taken again after each
 * export or reload.
 */
#include "platform/clipboard/ZEMCCP_Actor.h"
#include "platform/exchange/ZEMIExportTypeManager.h"
#include "platform/process_interfaces/ZEMIPcsExportMgr.h"
#include "platform/process_interfaces/ZEMIQPFDynamicActivity.h"
#include "platform/process_interfaces/ZEMIQPFExecution.h"
#include "platform/process_interfaces/ZEMIQPFExecutionMgt.h"
#include "platform/products/ZEMPrdServices.h"
#include "platform/runtime/ZEMObject.h"
#include "tests/support/Plan.h"

namespace zenthra::test {
namespace {

using DepthTest = Plan;

ZEMIProduct_var ItemsOf(ZEMDocument& document) {
  const ZEMIProduct_var ppr =
      PrdGetRefProductByNameInContainer(document.FindContainer("ZEMQPFPPRCont"), "PPRProduct");
  // Lists count from 1, so this is the first child, under which the product test grows its chain.
  return ppr->ListChildren()[1];
}

/// How many products named `number` lie below the deepest product below `top`, itself included.
int NestingBelow(ZEMIProduct_var top, const char* number) {
  while (top->GetChildrenCount() > 0) top = top->ListChildren()[1];
  int depth = 0;
  // Climbs from the bottom and stops at the first product of another name, so a break in the chain
  // lowers the count.
  for (; top && top->GetPartNumber() == number; top = top->GetFatherProduct()) ++depth;
  return depth;
}

TEST_F(DepthTest, DeeplyNestedActivitiesArePastedExecutedExportedAndClosed) {
  const auto top = Add("Top");
  ZEMIQPFActivity_var bottom = top;
  // Each pass goes one level down, so a walk that recursed here would need some 10'000 nested
  // calls.
  for (int i = 0; i < 10'000; ++i) bottom = Tree(bottom)->CreateChild(kPhysical);
  bottom->SetSpecifiedCycleTime(3);

  ASSERT_TRUE(ZEMCCP_Actor::Copy({top}));
  Link(top, ZEMCCP_Actor::Paste({root})[1]);

  ZEMIQPFExecution_var execution;
  ZEMIQPFExecutionMgt_var(root)->CreateExecution(u"run", Out(execution), true, nullptr);
  // Changed after the paste and after the execution was created: the copy keeps 3, while the
  // existing execution must take up 4 from the bottom level.
  bottom->SetSpecifiedCycleTime(4);
  ZEMIQPFActivityRoot_var times;
  execution->GetRootDynamicActivity(Out(times));
  // The copy is linked after the original, so their times add up to 7.
  EXPECT_EQ(ZEMIQPFDynamicActivity_var(times)->GetCycleTimeValue(), 4 + 3);

  Reload();
  EXPECT_EQ(FindExportType("ZEMProcess", "vexl")
                ->ExportData(ZEMSpecGetObjectDocument(root), directory.Path("Plan.vexl")),
            S_OK);
}

TEST_F(DepthTest, DeeplyNestedProductsAreExportedSavedAndClosed) {
  // Each product holds an occurrence of all below it, so that these are half a million.
  constexpr int kDepth = 1'000;
  ZEMDocument_var document = ZEMSpecGetObjectDocument(root);
  ZEMIProduct_var deepest = ItemsOf(*document);
  for (int i = 0; i < kDepth; ++i) deepest = deepest->AddNewProduct("Part");
  EXPECT_EQ(NestingBelow(ItemsOf(*document), "Part"), kDepth);

  EXPECT_EQ(
      FindExportType("ZEMProcess", "vexl")->ExportData(document.get(), directory.Path("Plan.vexl")),
      S_OK);
  const ZEMIPcsExportMgr_var manager = ZEMInstantiateComponent("ZEMPcsExportMgr");
  manager->SetProcessDocument(document.get());
  manager->SetPartNumber(ZEMPcsContext::PPR, "Plan");
  manager->SetExportContext(ZEMPcsContext::PPR);
  bool reserved = false;
  ASSERT_EQ(manager->Run(reserved, nullptr, false), S_OK);
  for (const ZEMPcsContext context :
       {ZEMPcsContext::Products, ZEMPcsContext::Resources, ZEMPcsContext::PPR}) {
    ZEMDocument* exported = nullptr;
    // A failure must end the test here, since the pointer is dereferenced below.
    ASSERT_EQ(manager->GetProductDocument(context, exported), S_OK);
    if (context == ZEMPcsContext::Products) {
      EXPECT_EQ(NestingBelow(PrdGiveDocRootProduct(exported), "Part"), kDepth);
    }
    ZEMDocumentServices::Remove(*exported);
  }

  Reload();
  // Fetched anew through root, as the earlier handle belongs to the document before the reload.
  document = ZEMSpecGetObjectDocument(root);
  EXPECT_EQ(NestingBelow(ItemsOf(*document), "Part"), kDepth);
}

}  // namespace
}  // namespace zenthra::test
