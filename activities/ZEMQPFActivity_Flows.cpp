// An activity's connectors, neighbours and flows.

#include <array>

#include "activities/ActivityAttributes.h"
#include "activities/ZEMQPFActivity.h"
#include "activities/ZEMQPFActivityFlowMgt.h"
#include "flows/ZEMEPCSVirtualInput.h"
#include "flows/ZEMQPFFlowsServices.h"
#include "flows/ZEMQPFPrivateLinkServices.h"
#include "foundation/Connectors.h"
#include "foundation/ProcessWalks.h"
#include "foundation/ZEMQPFErrors.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIPcsFlowMgt.h"
#include "platform/process_interfaces/ZEMIActivityDocMapping.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFControlIO.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "platform/runtime/Environment.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

/// The connector at the far end of all the flows; null unless there is exactly one.
ZEMSpecObject* OnlyFarEnd(const ObjectList& flows, const Side& side) {
  ZEMSpecObject* only = nullptr;
  for (const ZEMBaseUnknown_var& flow : flows) {
    ZEMSpecObject* end = FarEnd(flow, side);
    // Flows without a far end are passed over: the ends {A, none, A} give A, while {A, B} gives
    // null as soon as B turns up.
    if (only && end && end != only) return nullptr;
    if (end) only = end;
  }
  return only;
}

// Searches breadth first along the forward neighbours. The avoided object counts as seen from the
// start, so the search never goes on through it. With equal ends the first pass already answers
// true, which keeps Bridge from linking a neighbour to itself.
bool IsReachedWithout(ObjectRef avoided, ObjectRef from, ObjectRef to) {
  IdentitySet seen;
  seen.Insert(avoided);
  seen.Insert(from);
  ObjectList reached{from.get()};
  // The list counts from 1 and grows inside the loop, so its size has to be read again on each
  // pass. The walk ends because an object enters the list once at most.
  for (int i = 1; i <= reached.Size(); ++i) {
    if (reached[i] == to.get()) return true;
    for (const ZEMBaseUnknown_var& next : Neighbours(reached[i], CFForward)) {
      if (seen.Insert(next)) reached.Append(next);
    }
  }
  return false;
}

}  // namespace

ObjectList ZEMQPFActivity::GetControlInputs() {
  return Feature().GetListOfObjects(kControlInputs.connectors);
}

ObjectList ZEMQPFActivity::GetControlOutputs() {
  return Feature().GetListOfObjects(kControlOutputs.connectors);
}

ObjectList ZEMQPFActivity::GetProductOutputs(const ZEMIQPFItem_var& item) {
  ObjectList outputs = Feature().GetListOfObjects(kProductOutputs.connectors);
  if (item) {
    outputs.RemoveIf([&](const ZEMIQPFProductIO_var& output) {
      return !output || output->GetDefaultItem() != item;
    });
  }
  return outputs;
}

ObjectList ZEMQPFActivity::GetProductInputs(const ZEMIQPFItem_var& item) {
  const auto inputs =
      Answering<ZEMIQPFProductIO>(Feature().GetListOfObjects(kProductInputs.connectors));
  ObjectList listed;
  if (item) {
    for (const auto& input : Reversed(inputs)) {
      if (input->GetItem() == item) listed.Append(input);
    }
    return listed;
  }
  for (const auto& input : inputs) {
    const ZEMIQPFFlowMgt_var supplier = input->GetItem();
    if (!supplier) {
      listed.Append(input);
      continue;
    }
    for (const auto& output : Answering<ZEMIQPFProductIO>(supplier->GetProductOutputs(nullptr))) {
      ZEMBaseUnknown_var standIn;
      ZEMEPCSVirtualInput::Create(As<ZEMIQPFAbstractActivity>(this), output.get(), Out(standIn));
      if (standIn) listed.Append(standIn);
    }
  }
  return listed;
}

// Follows the references that point at each connector. A flow refers to its connector through the
// near end attribute, so the source of such an edge is the flow, and its far end leads to the
// neighbour. An activity joined by two flows is listed twice.
ObjectList ZEMQPFActivity::ActivitiesBeyond(const Side& side, const ZEMUnicodeString& type) {
  const ZEMSpecObject& feature = Feature();
  const AttributeId nearEnd = Attribute(side.nearEnd).IdOn(&feature);
  ObjectList activities;
  for (int i = 1, count = feature.GetListSize(side.connectors); i <= count; ++i) {
    const ZEMSpecObject* connector = feature.GetSpecObject(side.connectors, i);
    if (!connector) continue;
    connector->ForEachIncoming([&](const Edge& edge) {
      if (edge.attribute != nearEnd) return;
      const ZEMSpecObject* activity = FarActivity(edge.source, side);
      if (activity && (type.empty() || activity->IsAKindOf(type))) activities.Append(activity);
    });
  }
  return activities;
}

ObjectList ZEMQPFActivity::GetPreviousActivities(const ZEMUnicodeString& type) {
  return ActivitiesBeyond(kControlInputs, type);
}

ObjectList ZEMQPFActivity::GetNextActivities(const ZEMUnicodeString& type) {
  return ActivitiesBeyond(kControlOutputs, type);
}

ObjectList ZEMQPFActivity::GetPreviousProductActivities(const ZEMIQPFItem_var&) {
  ObjectList activities;
  for (const ZEMBaseUnknown_var& flow : FlowsAtAll(GetProductInputs(nullptr), kProductInputs)) {
    if (ZEMSpecObject* activity = FarActivity(flow, kProductInputs)) activities.Append(activity);
  }
  return activities;
}

ObjectList ZEMQPFActivity::GetNextProductActivities(const ZEMIQPFItem_var&) {
  return ActivitiesBeyond(kProductOutputs, {});
}

ZEMIQPFProductIO_var ZEMQPFActivity::CreateProductInput(const ZEMIQPFItem_var& item) {
  ZEMBaseUnknown_var input;
  ZEMIPcsFlowMgt_var(this)->CreateProductInput(Out(input), item);
  return input;
}

/// The library's own flow management hands the connector over without the face that its interface
/// would make for it.
ZEMBaseUnknown_var ZEMQPFActivity::NewControlConnector(const Side& side) {
  const ZEMIPcsFlowMgt_var flows = this;
  if (auto* own = ImplementerAs<ZEMQPFActivityFlowMgt>(flows)) {
    HRESULT ignored = S_OK;
    return own->MakeControlConnector(side, ignored);
  }
  ZEMBaseUnknown_var connector;
  // Sides are told apart by address, so kControlInputs or kControlOutputs itself has to be passed;
  // a copy would match neither and give null.
  if (flows && &side == &kControlInputs) flows->CreateControlInput(Out(connector));
  if (flows && &side == &kControlOutputs) flows->CreateControlOutput(Out(connector));
  return connector;
}

ZEMIQPFControlIO_var ZEMQPFActivity::CreateControlInput() {
  return NewControlConnector(kControlInputs);
}

ZEMIQPFProductIO_var ZEMQPFActivity::CreateProductOutput(const ZEMIQPFItem_var& item) {
  ZEMBaseUnknown_var output;
  ZEMIPcsFlowMgt_var(this)->CreateProductOutput(Out(output), item);
  return output;
}

ZEMIQPFControlIO_var ZEMQPFActivity::CreateControlOutput() {
  return NewControlConnector(kControlOutputs);
}

HRESULT ZEMQPFActivity::LinkTo(const ZEMBaseUnknown_var& next) {
  ZEMBaseUnknown_var flow;
  return ZEMIPcsFlowMgt_var(this)->LinkTo(next.get(), flow);
}

void ZEMQPFActivity::LinkProductTo(const ZEMIQPFFlowMgt_var& next) {
  if (!next) return;
  const bool isDelivery = IsKindOf(next, ZEMQPFStrings::Deliver);
  // A delivery is linked at the first product input it already has, while another activity gets a
  // fresh one.
  const ZEMIQPFProductIO_var input =
      isDelivery ? ZEMIQPFProductIO_var(next->GetProductInputs(nullptr).FirstOrEmpty())
                 : next->CreateProductInput(nullptr);
  if (!input || !FlowsAt(input, kProductInputs).empty()) return;
  ZEMIQPFProductIO_var output = Feature().GetSpecObject(kProductOutputs.connectors);
  if (!output) output = CreateProductOutput(nullptr);
  if (output) {
    output->LinkTo(input);
  } else if (!isDelivery) {
    // Without an output there is nothing to link, and the input made above would stay behind
    // unconnected. A delivery's input was there before, so it is kept.
    next->RemoveProductIO(input);
  }
}

ZEMIQPFFlowMgt_var ZEMQPFActivity::CreateSibling(const ZEMUnicodeString& type) {
  const ZEMIQPFChildManagement_var father = GetFatherActivity();
  return father ? father->CreateChild(type) : nullptr;
}

ZEMIQPFFlowMgt_var ZEMQPFActivity::CreateNextActivity(const ZEMUnicodeString& type) {
  ZEMIQPFFlowMgt_var next = CreateSibling(type);
  if (next) LinkTo(next);
  return next;
}

ZEMIQPFFlowMgt_var ZEMQPFActivity::CreatePreviousActivity(const ZEMUnicodeString& type) {
  ZEMIQPFFlowMgt_var previous = CreateSibling(type);
  if (previous) previous->LinkTo(this);
  return previous;
}

void ZEMQPFActivity::JoinFamilyOf(const ZEMIQPFFlowMgt_var& previous) {
  // An activity that already has a father keeps it, so inserting it on a flow does not move it to
  // another one.
  if (GetFatherActivity()) return;
  if (const ZEMIQPFChildManagement_var father = FatherActivityOf(previous)) father->AddChild(this);
}

HRESULT ZEMQPFActivity::InsertOnControlFlow(const ZEMIQPFControlFlow_var& flow) {
  if (!flow) return S_OK;
  // Both ends are read before the flow goes. Inserting X between A and B removes the flows from A
  // to B, parallel ones included, then links A to X and X to B. With one end missing the other is
  // still linked, and the answer is S_FALSE whatever that link returned; with both present, the
  // first failure is returned.
  const ZEMIQPFFlowMgt_var previous = SourceOfControlFlow(flow);
  const ZEMIQPFFlowMgt_var next = TargetOfControlFlow(flow);
  JoinFamilyOf(previous);
  if (previous && next) previous->RemoveControlFlowsWith(next);
  const HRESULT before = previous ? previous->LinkTo(this) : S_OK;
  const HRESULT after = next ? LinkTo(next) : S_OK;
  if (!previous || !next) return S_FALSE;
  return FAILED(before) ? before : after;
}

void ZEMQPFActivity::InsertOnProductFlow(const ZEMIQPFProductFlow_var& flow) {
  const ZEMIQPFFlowMgt_var previous = FarActivity(flow, kProductInputs);
  const ZEMIQPFFlowMgt_var next = FarActivity(flow, kProductOutputs);
  JoinFamilyOf(previous);
  if (previous && next) previous->RemoveProductFlowsWith(next);
  if (previous) previous->LinkProductTo(this);
  LinkProductTo(next);
}

void ZEMQPFActivity::RemoveIO(const ZEMBaseUnknown_var& io) {
  ZEMISpecObject_var(this)->Remove(io, 0);
}

void ZEMQPFActivity::RemoveControlFlowsWith(const ZEMIQPFFlowMgt_var& other) {
  if (!other) return RemoveAllControlFlows();
  ObjectList leaving = ZEMQPFFlowsServices::ControlFlowsOf(this, CFForward);
  // Narrows the list to what gets deleted. Flows to other targets drop out and survive, while a
  // flow without a target is deleted along with those to the given activity. Flows that arrive
  // from that activity are not touched.
  leaving.RemoveIf([&](const ZEMBaseUnknown_var& flow) {
    const ZEMSpecObject* target = TargetOfControlFlow(flow);
    return target && other != target;
  });
  ZEMQPFPrivateLinkServices::DeleteFromList(&leaving);
}

// Links the neighbours around this activity, so that A to X to B leaves A to B when X lets go. It
// needs a single connector at the far end of each side: with flows arriving from both A and C,
// nothing is linked.
void ZEMQPFActivity::Bridge(const ObjectList& arriving, const ObjectList& leaving) {
  const ZEMIQPFControlIO_var output = OnlyFarEnd(arriving, kControlInputs);
  const ZEMIQPFControlIO_var input = OnlyFarEnd(leaving, kControlOutputs);
  if (!output || !input) return;
  const ZEMSpecObject_var previous = FatherOf(output);
  const ZEMSpecObject_var next = FatherOf(input);
  // No link is made when an end belongs to this activity itself, or when next already follows
  // previous on a path around it, where a direct link would add nothing to the order.
  if (previous == this || next == this || IsReachedWithout(this, previous, next)) return;
  if (!IsSwitchOn("KRZ_ROLLBACK_HF065528") &&
      MappingModeOf(this) == ZEMIActivityDocMapping::Shared &&
      FatherActivityOf(previous) != FatherActivityOf(next)) {
    return;
  }
  try {
    output->Link(input);
  } catch (const ErrorPtr<ZEMQPFInputError>&) {
    // The neighbours cannot be linked to each other. That must not keep the flows from going.
  }
}

void ZEMQPFActivity::RemoveAllControlFlows() {
  ObjectList leaving = ZEMQPFFlowsServices::ControlFlowsOf(this, CFForward);
  ObjectList arriving = ZEMQPFFlowsServices::ControlFlowsOf(this, CFBackward);
  // Bridge reads the neighbours from the flows, so it has to run before they are deleted. The link
  // it makes joins the neighbours' own connectors and is in neither list.
  Bridge(arriving, leaving);
  ZEMQPFPrivateLinkServices::DeleteFromList(&arriving);
  ZEMQPFPrivateLinkServices::DeleteFromList(&leaving);
}

void ZEMQPFActivity::RemoveProductFlowsWith(const ZEMIQPFFlowMgt_var& other) {
  for (const Side* side : other ? std::array{&kProductOutputs, &kProductInputs}
                                : std::array{&kProductInputs, &kProductOutputs}) {
    // The flows of the second side are gathered after those of the first have been removed, so a
    // flow from the activity to itself is not handled twice.
    for (const auto& flow : FlowsAtAll(Feature().GetListOfObjects(side->connectors), *side)) {
      if (!other || other == FarActivity(flow, *side)) RemoveFeature(flow);
    }
  }
}

}  // namespace zenthra
