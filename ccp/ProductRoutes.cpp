/*
 * Puts an activity into the path of existing product flows. The constructor turns the flows into
 * pairs of producer and consumer, and LeadThrough later needs just these pairs, as the flows
 * themselves are gone by then.
 */
#include "ccp/ProductRoutes.h"

#include "flows/ZEMQPFFlowsServices.h"
#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"
#include "platform/process_interfaces/ZEMIQPFProductFlow.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"

namespace zenthra {
namespace {

ZEMIQPFFlowMgt_var HolderOf(const ZEMIQPFProductIO_var& connector) {
  return connector ? connector->GetActivity() : nullptr;
}

}  // namespace

ObjectList ProductFlowsAlong(const ZEMIQPFControlFlow_var& flow) {
  ObjectList flows;
  ZEMQPFFlowsServices::ProductFlowsForControlFlow(flow, &flows);
  return flows;
}

ProductRoutes::ProductRoutes(const ObjectList& flows) {
  for (const ZEMIQPFProductFlow_var& flow : Answering<ZEMIQPFProductFlow>(flows)) {
    const ZEMIQPFFlowMgt_var producer = HolderOf(flow->GetProductOutput());
    const ZEMIQPFFlowMgt_var consumer = HolderOf(flow->GetProductInput());
    if (producer && consumer) _ends.emplace_back(producer, consumer);
  }
}

void ProductRoutes::LeadThrough(const ZEMIQPFFlowMgt_var& activity) const {
  // All removals come before the first new link. Were they mixed, a removal could take away a flow
  // just made when the activity is itself an end of one of the pairs.
  for (const auto& [producer, consumer] : _ends) producer->RemoveProductFlowsWith(consumer);
  for (const auto& [producer, consumer] : _ends) {
    producer->LinkProductTo(activity);
    activity->LinkProductTo(consumer);
  }
}

}  // namespace zenthra
