// Two steps, one after the other: the smallest plan whose time is computed.

#include <cstdio>
#include <cstdlib>

#include "flows/ZEMQPFLinkServices.h"
#include "platform/documents/ZEMSession.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFDynamicActivity.h"
#include "platform/process_interfaces/ZEMIQPFExecution.h"
#include "platform/process_interfaces/ZEMIQPFExecutionMgt.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/runtime/ZEMError.h"

using namespace zenthra;

/// Ends the program with the message of a failed step.
void Check(HRESULT result) {
  if (SUCCEEDED(result)) return;
  const ZEMError_var error = ZEMGetLastError(result);
  std::fprintf(stderr, "%s\n", error ? error->GetNLSMessage().CastToCharPtr() : "A step failed.");
  std::exit(EXIT_FAILURE);
}

int main() {
  ZEMDocument_var document;
  Check(ZEMDocumentServices::New("ZEMProcess", document));
  const ZEMIQPFProcessContainer_var plan = document->GetRootContainer();
  const ZEMIQPFChildManagement_var process = Take(plan->GetAllRootActivities())[1];

  const ZEMIQPFActivity_var fill = process->CreateChild("PhysicalActivity");
  const ZEMIQPFActivity_var runIn = process->CreateChild("PhysicalActivity");
  fill->SetSpecifiedCycleTime(2);
  runIn->SetSpecifiedCycleTime(7);
  Check(ZEMQPFLinkServices::Link(fill, runIn));

  // An execution mirrors the process in dynamic activities, which carry the computed times and
  // follow every later change.
  ZEMIQPFExecution_var execution;
  Check(ZEMIQPFExecutionMgt_var(process)->CreateExecution(u"Estimate", Out(execution), true,
                                                          nullptr));
  ZEMIQPFActivityRoot_var root;
  Check(execution->GetRootDynamicActivity(Out(root)));
  const ZEMIQPFDynamicActivity_var times = root;
  std::printf("The process takes %g minutes.\n", times->GetCycleTimeValue());
  runIn->SetSpecifiedCycleTime(5);
  std::printf("With 5 minutes to run in: %g minutes.\n", times->GetCycleTimeValue());
}
