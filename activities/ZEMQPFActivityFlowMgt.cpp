#include "activities/ZEMQPFActivityFlowMgt.h"

#include "activities/ZEMQPFActivity.h"
#include "activities/ZEMQPFPhysicalActivity.h"
#include "flows/ControlLinks.h"
#include "flows/NodeKinds.h"
#include "foundation/ActivityTree.h"
#include "foundation/Connectors.h"
#include "foundation/Notify.h"
#include "foundation/ProcessWalks.h"
#include "foundation/ZEMQPFErrors.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIPcsControlIO.h"
#include "foundation/interfaces/ZEMIPcsProductIO.h"
#include "platform/frame/ZEMRecord.h"
#include "platform/process_interfaces/ZEMIQPFControlIO.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "platform/process_interfaces/ZEMQPFProcessConstraintType.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

namespace {

/// The connector, or null when it answers no ZEMIQPFControlIO.
ZEMBaseUnknown_var ControlConnector(const ZEMBaseUnknown_var& connector) {
  const bool answers = IsOwnControlConnector(connector) || Answers<ZEMIQPFControlIO>(connector);
  return answers ? connector : nullptr;
}

/// One end of a control flow to be made. The control connectors of the library's own activities are
/// read from their feature in place, and a physical one makes its own without the faces that its
/// interface would give them; another flow management is asked through its interface.
class FlowEnd {
 public:
  explicit FlowEnd(ObjectRef activity)
      : _flows(activity), _physical(ZEMQPFPhysicalActivity::Behind(_flows.get())) {
    ZEMQPFActivity* own = _physical;
    if (!own) own = ImplementerAs<ZEMQPFActivity>(_flows);
    if (own) _feature = &FeatureOf(own);
  }

  const ZEMIQPFFlowMgt_var& operator->() const { return _flows; }
  const ZEMIQPFFlowMgt_var& Flows() const { return _flows; }

  /// The first connector on that side; null when there is none.
  ZEMBaseUnknown_var First(const Side& side) const {
    bool empty = true;
    if (_feature) return ControlConnector(_feature->GetFirstOfList(side.connectors, empty));
    return ControlConnector(Listed(side).FirstOrEmpty());
  }

  /// Whether the library's own activity makes the connectors, so that they lie under it.
  bool IsOwn() const { return _feature; }

  /// False when the activity is known to refuse a new connector.
  bool MayMakeConnector() const {
    return !_feature || !IsOneOf(_flows, {ZEMQPFStrings::Feeder, ZEMQPFStrings::Deliver});
  }

  bool Lacks(const Side& side) const {
    if (!_feature) return Listed(side).empty();
    bool empty = true;
    _feature->GetFirstOfList(side.connectors, empty);
    return empty;
  }

  /// A new connector on that side, as the activity's CreateControlInput or CreateControlOutput
  /// makes it.
  ZEMBaseUnknown_var New(const Side& side) const {
    if (_physical) return ControlConnector(_physical->NewControlConnector(side));
    if (&side == &kControlInputs) return _flows->CreateControlInput();
    return _flows->CreateControlOutput();
  }

 private:
  ObjectList Listed(const Side& side) const {
    return &side == &kControlInputs ? _flows->GetControlInputs() : _flows->GetControlOutputs();
  }

  ZEMIQPFFlowMgt_var _flows;
  ZEMQPFPhysicalActivity* _physical;
  const ZEMSpecObject* _feature = nullptr;
};

/// What ZEMIQPFControlIO::LinkTo of the output does. The library's own connectors are linked
/// without the faces that the interface would give them.
HRESULT LinkConnectors(ObjectRef output, ObjectRef input, ZEMBaseUnknown_var& oFlow) {
  if (IsOwnControlConnector(output)) return LinkControlConnectors(FeatureOf(output), input, oFlow);
  return ZEMIQPFControlIO_var(output)->LinkTo(input, oFlow);
}

}  // namespace

ZEM_IMPLEMENT(ZEMQPFActivityFlowMgt, DirectExtension, ZEMIPcsFlowMgt, "Activity");
ZEM_BOA(ZEMIPcsFlowMgt, ZEMQPFActivityFlowMgt);

HRESULT ZEMQPFActivityFlowMgt::CheckConstraints(ObjectRef next) {
  const ObjectList constraining = ConstraintsOf(this, All_Constraints);
  if (constraining.empty() || FatherActivityOf(this) != FatherActivityOf(next)) return S_OK;
  const ObjectList common = ObjectList::Intersection(constraining, PhysicalAlong(next, CFForward));
  return common.empty() ? S_OK : InternalError("CFERR_0001", {LabelOf(this), LabelOf(common[1])});
}

HRESULT ZEMQPFActivityFlowMgt::CreateControlFlow(ZEMBaseUnknown* next, ZEMBaseUnknown_var& oFlow,
                                                 bool skipCheck) {
  const FlowEnd from(this);
  const FlowEnd to(next);
  if (!IsAlive(from.Flows()) || !IsAlive(to.Flows())) return E_FAIL;
  if (const HRESULT result = skipCheck ? S_OK : CheckConstraints(to.Flows()); FAILED(result)) {
    return result;
  }

  // A switch has one output for each of its branches, and an or-join one input.
  ZEMBaseUnknown_var output;
  ZEMBaseUnknown_var input;
  if (!IsExactly(from.Flows(), ZEMQPFStrings::Switch)) output = from.First(kControlOutputs);
  if (!IsExactly(to.Flows(), ZEMQPFStrings::OrIn)) input = to.First(kControlInputs);
  const bool outputIsNew = !output;
  const bool inputIsNew = !input;
  // A refusal is known before anything is made, so that it leaves no connector and tells nobody.
  if ((outputIsNew && !from.MayMakeConnector()) || (inputIsNew && !to.MayMakeConnector()) ||
      (from.IsOwn() && to.IsOwn() && !ControlFlowHolder(from.Flows(), to.Flows()))) {
    return E_FAIL;
  }
  if (outputIsNew) output = from.New(kControlOutputs);
  if (inputIsNew) input = to.New(kControlInputs);

  // Both get their other connector too, so that a user can go on linking.
  ZEMBaseUnknown_var otherOutput;
  ZEMBaseUnknown_var otherInput;
  if (!ZEMRecord::GetMain()->IsReplay()) {
    if (!IsExactly(to.Flows(), ZEMQPFStrings::Switch) && to.Lacks(kControlOutputs)) {
      otherOutput = to.New(kControlOutputs);
    }
    if (!IsExactly(from.Flows(), ZEMQPFStrings::OrIn) && from.Lacks(kControlInputs)) {
      otherInput = from.New(kControlInputs);
    }
  }
  HRESULT result = E_FAIL;
  if (output && input) {
    try {
      result = LinkConnectors(output, input, oFlow);
    } catch (const ErrorPtr<ZEMError>&) {
      result = E_FAIL;
    }
  }
  if (FAILED(result)) {
    // Another flow management refused only now: what was made for the link goes again.
    if (outputIsNew && output) from->RemoveControlIO(output);
    if (inputIsNew && input) to->RemoveControlIO(input);
    if (otherOutput) to->RemoveControlIO(otherOutput);
    if (otherInput) from->RemoveControlIO(otherInput);
  }
  return result;
}

HRESULT ZEMQPFActivityFlowMgt::LinkTo(ZEMBaseUnknown* next, ZEMBaseUnknown_var&) {
  ZEMBaseUnknown_var flow;
  return CreateControlFlow(next, flow, false);
}

ZEMSpecObject_var ZEMQPFActivityFlowMgt::MakeControlConnector(const Side& side, HRESULT& oResult) {
  if (IsExactly(this, ZEMQPFStrings::Feeder) || IsExactly(this, ZEMQPFStrings::Deliver)) {
    oResult = E_NOTIMPL;
    return nullptr;
  }
  ZEMSpecObject& activity = FeatureOf(this);
  const ZEMSpecObject_var connector = NewFeatureBeside(activity, side.type);
  oResult = connector ? S_OK : E_FAIL;
  if (!connector) return nullptr;
  activity.Append(side.connectors, connector);
  Notify(&side == &kControlInputs ? QPFInputCreated : QPFOutputCreated, this, connector);
  return connector;
}

HRESULT ZEMQPFActivityFlowMgt::CreateControlConnector(const Side& side,
                                                      ZEMBaseUnknown** oConnector) {
  if (!oConnector) return E_INVALIDARG;
  *oConnector = nullptr;
  HRESULT result = S_OK;
  const ZEMSpecObject_var connector = MakeControlConnector(side, result);
  return connector ? HandOutAs<ZEMIPcsControlIO>(connector, oConnector) : result;
}

HRESULT ZEMQPFActivityFlowMgt::CreateProductConnector(const Side& side, QPFModifyKind kind,
                                                      ZEMBaseUnknown** oConnector,
                                                      const ZEMBaseUnknown_var& item) {
  if (!oConnector) return E_INVALIDARG;
  *oConnector = nullptr;
  if (IsExactly(this, ZEMQPFStrings::Start) || IsExactly(this, ZEMQPFStrings::Stop)) return S_OK;
  ZEMSpecObject& activity = FeatureOf(this);
  const ZEMIQPFProductIO_var connector = NewFeatureBeside(activity, side.type);
  if (!connector) return E_FAIL;
  connector->SetProductInstance(item);
  activity.Append(side.connectors, connector);
  NotifyExtended(QPFNoKind, kind, this, connector);
  return HandOutAs<ZEMIPcsProductIO>(connector, oConnector);
}

HRESULT ZEMQPFActivityFlowMgt::CreateControlInput(ZEMBaseUnknown** oInput) {
  return CreateControlConnector(kControlInputs, oInput);
}

HRESULT ZEMQPFActivityFlowMgt::CreateControlOutput(ZEMBaseUnknown** oOutput) {
  return CreateControlConnector(kControlOutputs, oOutput);
}

HRESULT ZEMQPFActivityFlowMgt::CreateProductInput(ZEMBaseUnknown** oInput,
                                                  const ZEMBaseUnknown_var& item) {
  return CreateProductConnector(kProductInputs, QPFInputCreated, oInput, item);
}

HRESULT ZEMQPFActivityFlowMgt::CreateProductOutput(ZEMBaseUnknown** oOutput,
                                                   const ZEMBaseUnknown_var& item) {
  return CreateProductConnector(kProductOutputs, QPFOutputCreated, oOutput, item);
}

}  // namespace zenthra
