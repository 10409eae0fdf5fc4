// How flows are stored.
//
// An activity owns its connectors. A flow names an output and an input, and is owned by the father
// of their activities; a connector finds its flows by an inverse look-up.

#pragma once

#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/features/ZEMSpecObject.h"

namespace zenthra {

/// One of the four sorts of connector.
struct Side {
  const char* type;
  Attribute::Getter connectors;  ///< The activity's list of them.
  Attribute::Getter nearEnd;     ///< The attribute by which a flow names such a connector.
  Attribute::Getter farEnd;
};

inline constexpr Side kControlInputs{"ControlInput", Keys::GetKeyActivityCInputs,
                                     Keys::GetKeyControlFlowControlInput,
                                     Keys::GetKeyControlFlowControlOutput};
inline constexpr Side kControlOutputs{"ControlOutput", Keys::GetKeyActivityCOutputs,
                                      Keys::GetKeyControlFlowControlOutput,
                                      Keys::GetKeyControlFlowControlInput};
inline constexpr Side kProductInputs{"ProductInput", Keys::GetKeyActivityPInputs,
                                     Keys::GetKeyProductFlowInput, Keys::GetKeyProductFlowOutput};
inline constexpr Side kProductOutputs{"ProductOutput", Keys::GetKeyActivityPOutputs,
                                      Keys::GetKeyProductFlowOutput, Keys::GetKeyProductFlowInput};

/// The attribute by which a "Start", "Stop", "Feeder" or "Deliver" names its father's connector.
inline constexpr Attribute::Getter kAssociatedConnector = Keys::GetKeyStartAssociatedConnector;
inline constexpr Attribute::Getter kProductInstance = Keys::GetKeyProductIOProdInst;

/// The flows at a connector, in the order in which they were made. None for a virtual one.
inline ObjectList FlowsAt(ObjectRef connector, const Side& side) {
  const auto* feature = As<ZEMSpecObject>(connector);
  return feature ? feature->ListPointing(side.nearEnd) : ObjectList();
}

/// The flows at all those connectors.
inline ObjectList FlowsAtAll(const ObjectList& connectors, const Side& side) {
  ObjectList flows;
  for (const ZEMBaseUnknown_var& connector : connectors) flows.AppendAll(FlowsAt(connector, side));
  return flows;
}

/// The connector at the other end of a flow that is seen from that side, or null.
inline ZEMSpecObject* FarEnd(ObjectRef flow, const Side& side) {
  const auto* feature = As<ZEMSpecObject>(flow);
  return feature ? feature->GetSpecObject(side.farEnd) : nullptr;
}

inline ZEMSpecObject* FarActivity(ObjectRef flow, const Side& side) {
  return FatherOf(FarEnd(flow, side));
}

inline ZEMSpecObject* SourceOfControlFlow(ObjectRef flow) {
  return FarActivity(flow, kControlInputs);
}
inline ZEMSpecObject* TargetOfControlFlow(ObjectRef flow) {
  return FarActivity(flow, kControlOutputs);
}

/// Makes `follower` carry whatever product `source` carries. Either may be null.
inline void HandProductOn(ZEMSpecObject* source, ZEMSpecObject* follower) {
  if (source && follower) follower->Bind(kProductInstance, *source, kProductInstance);
}

}  // namespace zenthra
