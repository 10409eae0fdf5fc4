/*
 * Pairs connectors into output and input, creates the flow between them and takes a connector's
 * dependents along on removal. The two sides given to the constructor tell which types are inputs
 * and outputs, so control and product connectors can share the code. EndsOf settles the direction,
 * and NewFlow relies on the ends it gives. A separate extension leads from a connector to its
 * logical activity.
 */
#include "flows/ConnectorExt.h"

#include "foundation/ActivityTree.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/process_interfaces/ZEMIPcsConnector.h"
#include "platform/process_interfaces/ZEMIQPFLogicalActivity.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Walk.h"

namespace zenthra {

ConnectorExt::Ends ConnectorExt::EndsOf(ZEMSpecObject& connector, ObjectRef other,
                                        const Side& inputs, const Side& outputs) {
  ZEMSpecObject* end = As<ZEMSpecObject>(other);
  if (connector.IsExpired() || !IsAlive(end)) return {};
  // The order in which two connectors are given does not matter: output with input and input with
  // output both yield {output, input}, while two inputs yield empty ends.
  if (connector.IsAKindOf(outputs.type) && IsKindOf(other, inputs.type)) return {&connector, end};
  if (connector.IsAKindOf(inputs.type) && IsKindOf(other, outputs.type)) return {end, &connector};
  return {};
}

ObjectList ConnectorExt::LinkedConnectors() const {
  ObjectList connectors;
  for (const ZEMBaseUnknown_var& flow : Flows()) connectors.Append(FarEnd(flow, OwnSide()));
  return connectors;
}

ZEMSpecObject_var ConnectorExt::NewFlow(std::string_view type, const Ends& ends, ObjectRef holder,
                                        Attribute list, const Side& inputs, const Side& outputs) {
  // The ends must be tested before this call, since the input is dereferenced here to place the
  // flow.
  ZEMSpecObject_var flow = NewFeatureBeside(*ends.input, type);
  if (auto* feature = As<ZEMSpecObject>(holder)) feature->Append(list, flow);
  flow->SetSpecObject(inputs.nearEnd, ends.input);
  flow->SetSpecObject(outputs.nearEnd, ends.output);
  return flow;
}

ZEMSpecObject* ConnectorExt::ProcessOfActivity() const {
  ZEMSpecObject* activity = Feature().Father();
  return IsKindOf(activity, ZEMQPFStrings::PhysicalActivity) ? &ProcessOf(*activity) : nullptr;
}

void ConnectorExt::remove(int closing) {
  const ZEMSpecObject_var connector = this;
  // With a father, RemoveFeature takes over and nothing below runs in this call. The nodes and
  // flows are removed here only once there is no father, and not at all when `closing` is nonzero.
  if (closing == 0 && connector->Father()) return RemoveFeature(connector);
  if (closing == 0) {
    for (const auto& node : Reversed(connector->ListPointing(kAssociatedConnector)))
      RemoveFeature(node);
    for (const ZEMBaseUnknown_var& flow : Reversed(Flows())) RemoveObject(flow);
  }
  connector->remove(closing);
}

class ZEMPcsConnectorExt : public ZEMIPcsConnector {
  ZEM_COMPONENT(ZEMPcsConnectorExt);

 public:
  HRESULT GetLogicalActivity(ZEMBaseUnknown** oLogicalActivity) override {
    const ZEMSpecObject* node = FeatureOf(this).FirstPointing(kAssociatedConnector);
    return node ? HandOutAs<ZEMIQPFLogicalActivity>(node, oLogicalActivity) : E_FAIL;
  }
};

ZEM_IMPLEMENT(ZEMPcsConnectorExt, DirectExtension, ZEMIPcsConnector, "ControlIO", "ProductIO");
ZEM_BOA(ZEMIPcsConnector, ZEMPcsConnectorExt);

}  // namespace zenthra
