// Control inputs and outputs, and the control flows between them.

#include "flows/ConnectorExt.h"
#include "flows/ControlLinks.h"
#include "flows/NodeKinds.h"
#include "flows/ZEMQPFPrivateLinkServices.h"
#include "foundation/Notify.h"
#include "foundation/ProcessWalks.h"
#include "foundation/ZEMQPFErrors.h"
#include "foundation/interfaces/ZEMIPcsControlFlow.h"
#include "foundation/interfaces/ZEMIPcsControlIO.h"
#include "platform/frame/ZEMRecord.h"
#include "platform/process_interfaces/ZEMIQPFControlFlow.h"
#include "platform/process_interfaces/ZEMIQPFControlIO.h"
#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

/// Of both control inputs and outputs.
constexpr const char* kLateType = "ControlIO";

}  // namespace

// Serves inputs and outputs alike, so nothing here may assume a direction. OwnSide tells which
// kind this connector is, and EndsOf or EndsWith sorts a pair into output and input.
class ZEMQPFControlIOExt : public ConnectorExt {
  ZEM_COMPONENT(ZEMQPFControlIOExt);

 public:
  using ConnectorExt::GetActivity;

  ZEMQPFControlIOExt() : ConnectorExt(kControlInputs, kControlOutputs) {}

  HRESULT LinkTo(const ZEMIQPFControlIO_var& other, ZEMBaseUnknown_var& oFlow) {
    return LinkConnector(Feature(), other, oFlow);
  }

  /// LinkTo for the connector of such a face, which needs no face for it.
  static HRESULT LinkConnector(ZEMSpecObject& connector, ObjectRef other,
                               ZEMBaseUnknown_var& oFlow) {
    // Sorting comes first, so linking X to Y or Y to X gives the same flow, from the output's
    // activity to the input's.
    const Ends ends = EndsOf(connector, other, kControlInputs, kControlOutputs);
    const ZEMSpecObject_var from = FatherOf(ends.output);
    const ZEMSpecObject_var to = FatherOf(ends.input);
    const ZEMIQPFActivity_var father = ControlFlowHolder(from, to);
    if (!father) {
      // During capture or replay a refused link comes back as E_FAIL. Otherwise Refuse throws, so
      // the code below runs only with a father.
      if (ZEMRecord::GetMain()->IsCapture() || ZEMRecord::GetMain()->IsReplay()) return E_FAIL;
      Refuse(from, to);
    }
    // An organisational process holds no flows.
    oFlow = Connect(ends, IsKindOf(father, ZEMQPFStrings::PhysicalActivity) ? father : nullptr);
    // Addressed to the source activity and not to the holder, so it is also sent when the holder
    // passed to Connect was null.
    Notify(QPFLinksModified, from);
    return S_OK;
  }

  void Link(const ZEMIQPFControlIO_var& other) {
    ZEMBaseUnknown_var flow;
    LinkTo(other, flow);
  }

  void LinkWithLoopBack(const ZEMIQPFControlIO_var& other) {
    // Two connectors of the same kind, such as output and output, have no direction between them,
    // so the call quietly does nothing.
    if (IsExactly(other, GetImpl()->IsA())) return;
    const Ends ends = EndsWith(other);
    const ZEMSpecObject* from = FatherOf(ends.output);
    const ZEMSpecObject* to = FatherOf(ends.input);
    // A loop back may only leave an AndOut or Switch and enter an AndIn or OrIn of the same
    // father. Switch to OrIn under one process passes; Switch to AndOut, or to an OrIn under
    // another father, is refused.
    if (!IsOneOf(from, {ZEMQPFStrings::AndOut, ZEMQPFStrings::Switch}) ||
        !IsOneOf(to, {ZEMQPFStrings::AndIn, ZEMQPFStrings::OrIn}) ||
        from->Father() != to->Father()) {
      Refuse(from, to);
    }
    // Calls NewFlow directly, so neither the creation notice of Connect nor the QPFLinksModified
    // of LinkTo is sent from here.
    NewFlow(ZEMQPFStrings::ControlFlow, ends, from->Father(), Keys::GetKeyPhysicalActivityCFSons)
        ->SetBoolean(Keys::GetKeyControlFlowLoopBack, true);
  }

  void ConnectTo(const ZEMBaseUnknown_var& other, ZEMBaseUnknown* reserved) {
    if (!reserved) ConnectToUnder(other, ProcessOfActivity());
  }

  // Takes the holder as given, without asking ControlFlowHolder, so the caller answers for the
  // choice. Nothing happens when the two connectors do not form a pair of ends.
  void ConnectToUnder(const ZEMBaseUnknown_var& other, const ZEMBaseUnknown_var& holder) {
    if (const Ends ends = EndsWith(other)) Connect(ends, holder);
  }

  void Reserved3() {}

  HRESULT GetControlFlows(ObjectList** ioFlows) {
    if (ioFlows) ListAt(ioFlows).AppendAll(Flows());
    return S_OK;
  }

  HRESULT GetControlFlows(ObjectList** ioFlows, ZEMBaseUnknown* filter) {
    // Filtering is not supported: a filter empties the list and gives E_INVALIDARG. Without one
    // the flows are appended and earlier entries stay.
    if (ioFlows && filter) ListAt(ioFlows).RemoveAll();
    return ioFlows && !filter ? GetControlFlows(ioFlows) : E_INVALIDARG;
  }

  HRESULT GetLinkedIOs(ObjectList** ioConnectors) {
    if (!ioConnectors) return E_INVALIDARG;
    ListAt(ioConnectors).AppendAll(LinkedConnectors());
    return S_OK;
  }

  HRESULT GetLinkedIOs(ObjectList** oConnectors, ZEMBaseUnknown* filter) {
    // Cleared before the arguments are judged, so the caller holds null after a failure and
    // otherwise a new list. The overload without a filter appends to the caller's list instead.
    if (oConnectors) *oConnectors = nullptr;
    if (!oConnectors || filter) return E_INVALIDARG;
    ListAt(oConnectors).AppendAll(Answering<ZEMIPcsControlIO>(LinkedConnectors()));
    return S_OK;
  }

  // A flow points at its connectors, so it is found by looking backwards along that reference.
  // With several flows only the first is given; GetControlFlows lists them all.
  ZEMIQPFControlFlow_var GetControlFlow() { return Feature().FirstPointing(OwnSide().nearEnd); }
  ZEMIQPFControlIO_var GetLinkedIO() { return FarEnd(GetControlFlow(), OwnSide()); }

  HRESULT GetActivity(ZEMISpecObject** oActivity) {
    QueryInto(Feature().Father(), oActivity);
    return oActivity ? S_OK : E_INVALIDARG;
  }

 private:
  [[noreturn]] static void Refuse(ObjectRef from, ObjectRef to) {
    ThrowInputError("InputERR_1003", {LabelOf(from), LabelOf(to)});
  }

  static ZEMSpecObject_var Connect(const Ends& ends, ObjectRef holder) {
    ZEMSpecObject_var flow =
        NewFlow(ZEMQPFStrings::ControlFlow, ends, holder, Keys::GetKeyPhysicalActivityCFSons,
                kControlInputs, kControlOutputs);
    // Must follow NewFlow, as it carries the finished flow. FlowMadeBy in ZEMQPFFlowsServices.cpp
    // gets hold of a new control flow through this notice alone.
    Notify(QPFControlFlowCreated, holder, flow);
    return flow;
  }
};

ZEMIQPFActivity_var ControlFlowHolder(ObjectRef from, ObjectRef to) {
  ZEMIQPFActivity_var father;
  // Nothing may leave a Stop or enter a Start. For the rest only S_OK counts, so S_FALSE from
  // GetSharedFather also means that no flow is allowed.
  if (IsKindOf(from, ZEMQPFStrings::Stop) || IsKindOf(to, ZEMQPFStrings::Start) ||
      ZEMQPFPrivateLinkServices::GetSharedFather(from, to, father) != S_OK) {
    return nullptr;
  }
  return father;
}

bool IsOwnControlConnector(ObjectRef connector) {
  // Both kinds of connector derive from the one late type, so a single test covers them. An object
  // that is no ZEMSpecObject gives false.
  const auto* feature = As<ZEMSpecObject>(connector);
  return feature && feature->IsAKindOf(kLateType);
}

HRESULT LinkControlConnectors(ZEMSpecObject& output, ObjectRef input, ZEMBaseUnknown_var& oFlow) {
  return ZEMQPFControlIOExt::LinkConnector(output, input, oFlow);
}

ZEM_IMPLEMENT(ZEMQPFControlIOExt, Extension, ZEMBaseUnknown, kLateType);
ZEM_TIE(ZEMIPcsControlIO, ZEMQPFControlIOExt);
ZEM_TIE(ZEMIQPFControlIO, ZEMQPFControlIOExt);
ZEM_TIE(ZEMISpecObject, ZEMQPFControlIOExt);
ZEM_TIE(LifeCycleObject, ZEMQPFControlIOExt);

class ZEMEQPFControlFlow : public ZEMIQPFControlFlow {
  ZEM_COMPONENT(ZEMEQPFControlFlow);

 public:
  // FarEnd takes the side to look away from, so the output is reached by naming the inputs, and
  // the other way round below. Swapping the constants would reverse every flow.
  ZEMIQPFControlIO_var GetControlOutput() override { return FarEnd(this, kControlInputs); }
  ZEMIQPFControlIO_var GetControlInput() override { return FarEnd(this, kControlOutputs); }
  bool IsLoopBack() override { return FeatureOf(this).GetBoolean(Keys::GetKeyControlFlowLoopBack); }
};

ZEM_IMPLEMENT(ZEMEQPFControlFlow, DirectExtension, ZEMIQPFControlFlow, "ControlFlow");
ZEM_BOA(ZEMIQPFControlFlow, ZEMEQPFControlFlow);

class ZEMEPcsControlFlow : public ZEMIPcsControlFlow {
  ZEM_COMPONENT(ZEMEPcsControlFlow);

 public:
  HRESULT GetControlOutput(ZEMIPcsControlIO** oConnector) override {
    return Give(kControlInputs, oConnector);
  }
  HRESULT GetControlInput(ZEMIPcsControlIO** oConnector) override {
    return Give(kControlOutputs, oConnector);
  }

 private:
  // E_FAIL means that the flow has no connector at that end. A connector that is there passes on
  // whatever QueryInto answers.
  HRESULT Give(const Side& opposite, ZEMIPcsControlIO** oConnector) const {
    const ZEMSpecObject* end = FarEnd(this, opposite);
    return end ? QueryInto(end, oConnector) : E_FAIL;
  }
};

ZEM_IMPLEMENT(ZEMEPcsControlFlow, DirectExtension, ZEMIPcsControlFlow, "ControlFlow");
ZEM_BOA(ZEMIPcsControlFlow, ZEMEPcsControlFlow);

}  // namespace zenthra
