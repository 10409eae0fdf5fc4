/*
 * Creates flows between two activities and collects the flows that already exist around them.
 * Creation runs the activities' own link calls while a temporary callback listens to the process,
 * because the new flow is only known from its announcement. The searches between activities share
 * one step: it takes the connectors on one side of an activity, follows their flows and keeps
 * those whose far activity is in a given list. The lookups by direction list an activity's control
 * flows without that filter. Most walks go last first, which decides the order of the results.
 */
#include "flows/ZEMQPFFlowsServices.h"

#include "foundation/Connectors.h"
#include "foundation/Notify.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFControlFlow.h"
#include "platform/process_interfaces/ZEMIQPFProductFlow.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

/// The last flow that the activity's process announces while `link` runs.
template <class Link>
ZEMBaseUnknown_var FlowMadeBy(const ZEMIQPFFlowMgt_var& activity, Link link) {
  ZEMBaseUnknown_var flow;
  const auto events = CreateActivityEvent(activity);
  // Stands in when the activity has no event object. Nothing is dispatched on it, so the code
  // below needs no special case and the flow stays null.
  ZEMQPFActivityNotificationDispatcher unheard;
  auto* dispatcher = events ? events->GetDispatcher() : &unheard;
  const ZEMCallback callback = dispatcher->AddCallback(
      {}, dispatcher->GetQPFViewsChange(), [&](const ZEMCallbackCall& call) {
        const ZEMQPFActivityNotification* plain = ActivityNotificationOf(call);
        const auto* extended = As<ZEMQPFExtendedNotification>(call.notification);
        const auto isCreation = [](const auto* notification) {
          return notification && (notification->GetNotificationKind() == QPFControlFlowCreated ||
                                  notification->GetNotificationKind() == QPFProductFlowCreated);
        };
        if (isCreation(plain) || isCreation(extended)) flow = plain->GetSon();
      });
  // The callback writes to the local `flow`, and `link` may throw, as a refused control link does.
  // Without removal on every way out, a later notice would write to a variable that is gone.
  const ScopeExit unsubscribe([&] { dispatcher->RemoveCallback(callback); });
  link();
  return flow;
}

ObjectList ConnectorsOf(ObjectRef activity, const Side& side) {
  auto* flows = As<ZEMIQPFFlowMgt>(activity);
  if (!flows) return {};
  // Sides are told apart by address, not by content. A copy of kControlInputs would match none of
  // these tests and end up as product outputs, so pass the shared constants themselves.
  if (&side == &kControlInputs) return flows->GetControlInputs();
  if (&side == &kControlOutputs) return flows->GetControlOutputs();
  return &side == &kProductInputs ? flows->GetProductInputs(nullptr)
                                  : flows->GetProductOutputs(nullptr);
}

/// Appends, last first, the flows on one side of an activity that lead to any of `others`.
void AppendFlowsTo(const ObjectList& others, ObjectRef activity, const Side& side,
                   ObjectList& ioFlows) {
  for (const ZEMBaseUnknown_var& flow : Reversed(FlowsAtAll(ConnectorsOf(activity, side), side))) {
    // A flow without an activity at its far end is left out. With `others` {A, B} and flows A>B
    // and A>C, the outputs of A give only A>B.
    const ZEMSpecObject* other = FarActivity(flow, side);
    if (other && others.Contains(other)) ioFlows.Append(flow);
  }
}

HRESULT AppendFlowsAmong(const ObjectList& activities, const Side& outputs, ObjectList& ioFlows) {
  // Looking at one side only finds each flow once, from its source: A>B turns up at A and not
  // again at B. An activity that is listed twice does give its flows twice.
  for (const auto& activity : Reversed(activities))
    AppendFlowsTo(activities, activity, outputs, ioFlows);
  return S_OK;
}

/// The nearest activities that hold products, looking through logical nodes. At the boundary of a
/// sub-process these are its feeders or its deliveries.
ObjectList ProductHolders(ObjectRef start, CFDirection direction) {
  const bool forward = direction == CFForward;
  ObjectList holders;
  ObjectList reached{start.get()};
  // `reached` is both the queue and the record of what was visited. It grows during the walk, so
  // its size is read again on each pass, and the Contains test below keeps loops from running
  // forever.
  for (int i = 1; i <= reached.Size(); ++i) {
    const ZEMBaseUnknown_var activity = reached[i];
    // Only the boundary that lies in the walking direction counts: Stop going forward, Start going
    // backward. It is tested before the logical case, so the walk ends here and the father's
    // deliveries or feeders stand in for the node.
    if (IsKindOf(activity, forward ? ZEMQPFStrings::Stop : ZEMQPFStrings::Start)) {
      if (const ZEMIQPFChildManagement_var father = FatherActivityOf(activity)) {
        holders.AppendAll(
            Take(father->GetChildren(forward ? ZEMQPFUnicodes::Deliver : ZEMQPFUnicodes::Feeder)));
      }
    } else if (IsKindOf(activity, ZEMQPFStrings::LogicalActivity)) {
      for (const ZEMBaseUnknown_var& neighbour : Neighbours(activity, direction)) {
        if (!reached.Contains(neighbour)) reached.Append(neighbour);
      }
    } else if (IsKindOf(activity, ZEMQPFStrings::Activity)) {
      // A real activity ends its branch. Going forward from a Switch that leads to B and C gives B
      // and C, but nothing behind them.
      holders.Append(activity);
    }
  }
  return holders;
}

}  // namespace

HRESULT ZEMQPFFlowsServices::AddControlFlow(const ZEMIQPFFlowMgt_var& from,
                                            const ZEMIQPFFlowMgt_var& to,
                                            ZEMIQPFControlFlow** oFlow) {
  if (!from || !to || !oFlow) return E_INVALIDARG;
  HRESULT result = E_FAIL;
  const ZEMBaseUnknown_var flow = FlowMadeBy(from, [&] { result = from->LinkTo(to); });
  // The result of LinkTo matters only when no flow was announced. It can then be a success with
  // `oFlow` untouched, so callers should set their pointer to null beforehand.
  return flow ? QueryInto(flow, oFlow) : result;
}

HRESULT ZEMQPFFlowsServices::AddProductFlow(const ZEMIQPFFlowMgt_var& from,
                                            const ZEMIQPFFlowMgt_var& to,
                                            ZEMIQPFProductFlow** oFlow) {
  if (!from || !to || !oFlow) return E_INVALIDARG;
  const ZEMBaseUnknown_var flow = FlowMadeBy(from, [&] { from->LinkProductTo(to); });
  // Unlike AddControlFlow, this has no result of the link call to fall back on, so silence from
  // the process counts as failure.
  return flow ? QueryInto(flow, oFlow) : E_FAIL;
}

HRESULT ZEMQPFFlowsServices::ControlFlowsBetweenActivities(const ObjectList& activities,
                                                           ObjectList& ioFlows) {
  return AppendFlowsAmong(activities, kControlOutputs, ioFlows);
}

HRESULT ZEMQPFFlowsServices::ProductFlowsBetweenActivities(const ObjectList& activities,
                                                           ObjectList& ioFlows) {
  return AppendFlowsAmong(activities, kProductOutputs, ioFlows);
}

HRESULT ZEMQPFFlowsServices::GetLinkBetweenActivities(const ObjectList& activities,
                                                      ObjectList& oFlows) {
  // The two calls below only append, so old entries must go first. `oFlows` must therefore not be
  // the same list as `activities`, which would be emptied before it is read.
  oFlows.RemoveAll();
  ControlFlowsBetweenActivities(activities, oFlows);
  return ProductFlowsBetweenActivities(activities, oFlows);
}

HRESULT ZEMQPFFlowsServices::GetLinkBetween(const ZEMIQPFAbstractActivity_var& activity,
                                            const ObjectList& activities, ObjectList& oFlows) {
  oFlows.RemoveAll();
  // Pointers keep the identity of the constants, which ConnectorsOf depends on. The order here is
  // also the order of the result: control before product, outgoing before incoming.
  for (const Side* side : {&kControlOutputs, &kControlInputs, &kProductOutputs, &kProductInputs}) {
    AppendFlowsTo(activities, activity, *side, oFlows);
  }
  return S_OK;
}

HRESULT ZEMQPFFlowsServices::GetFlowsForIOs(const ObjectList* controlConnectors,
                                            ObjectList** ioFlows) {
  if (!controlConnectors || !ioFlows) return E_INVALIDARG;
  ObjectList& flows = ListAt(ioFlows);
  for (const ZEMBaseUnknown_var& connector : Reversed(*controlConnectors)) {
    // The side is chosen for each connector, so a list may mix inputs and outputs. Whatever is not
    // a control input is treated as an output.
    flows.AppendAll(FlowsAt(
        connector, IsKindOf(connector, kControlInputs.type) ? kControlInputs : kControlOutputs));
  }
  return S_OK;
}

ObjectList ZEMQPFFlowsServices::ControlFlowsOf(ObjectRef activity, CFDirection direction) {
  const ObjectList connectors =
      ConnectorsOf(activity, direction == CFForward ? kControlOutputs : kControlInputs);
  ObjectList flows;
  // Pointing at a local list makes GetFlowsForIOs append to it instead of making a new one that
  // would have to be released.
  ObjectList* list = &flows;
  GetFlowsForIOs(&connectors, &list);
  return flows;
}

HRESULT ZEMQPFFlowsServices::GetNextControlFlows(const ZEMIQPFFlowMgt* activity,
                                                 ObjectList** ioFlows) {
  if (!activity || !ioFlows) return E_INVALIDARG;
  ListAt(ioFlows).AppendAll(ControlFlowsOf(activity, CFForward));
  return S_OK;
}

HRESULT ZEMQPFFlowsServices::GetPreviousControlFlows(const ZEMIQPFFlowMgt* activity,
                                                     ObjectList** ioFlows) {
  if (!activity || !ioFlows) return E_INVALIDARG;
  ListAt(ioFlows).AppendAll(ControlFlowsOf(activity, CFBackward));
  return S_OK;
}

HRESULT ZEMQPFFlowsServices::ProductFlowsForControlFlow(const ZEMIQPFControlFlow_var& flow,
                                                        ObjectList* ioFlows) {
  if (!ioFlows) return E_INVALIDARG;
  const ObjectList before = ProductHolders(SourceOfControlFlow(flow), CFBackward);
  const ObjectList after = ProductHolders(TargetOfControlFlow(flow), CFForward);
  // Only what runs in the direction of the flow: with A>B and B>A, product flow B=A goes with B>A.
  ObjectList flows;
  for (const auto& activity : Reversed(before))
    AppendFlowsTo(after, activity, kProductOutputs, flows);
  // A holder can occur twice in `before`: two Start nodes reached through one junction each add
  // the feeders of their father. Cleaning the local list leaves the caller's earlier entries
  // alone.
  flows.RemoveDuplicates();
  ioFlows->AppendAll(flows);
  return S_OK;
}

}  // namespace zenthra
