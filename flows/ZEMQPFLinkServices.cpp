// Linking activities, and wiring the products that follow from a link.

#include "flows/ZEMQPFLinkServices.h"

#include <unordered_map>

#include "flows/ControlLinks.h"
#include "flows/NodeKinds.h"
#include "foundation/ActivityTree.h"
#include "foundation/Connectors.h"
#include "foundation/Notify.h"
#include "foundation/ProcessWalks.h"
#include "foundation/interfaces/ZEMIPcsFlowMgt.h"
#include "platform/features/StructureStamp.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFControlFlow.h"
#include "platform/process_interfaces/ZEMIQPFDynamicActivity.h"
#include "platform/process_interfaces/ZEMIQPFPrivateChildMgt.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

using Strings = ZEMQPFStrings;

HRESULT Answer(bool yes) { return yes ? S_OK : S_FALSE; }

void AppendNewLastFirst(const ObjectList& activities, ObjectList& ioWork) {
  for (const ZEMBaseUnknown_var& activity : Reversed(activities)) {
    if (!ioWork.Contains(activity)) ioWork.Append(activity);
  }
}

bool HasSeveralPredecessors(const ZEMSpecObject& activity) {
  if (activity.GetListSize(kControlInputs.connectors) > 1) return true;
  const ZEMSpecObject* input = activity.GetSpecObject(kControlInputs.connectors);
  const Attribute flowEnd = kControlInputs.nearEnd;
  return input && input->FirstPointing(flowEnd, input->FirstPointing(flowEnd));
}

/// Searches from the narrow end, so that a wide fork or join is not listed for each of its links.
bool AreLinked(const ZEMIQPFFlowMgt_var& from, const ZEMIQPFFlowMgt_var& to) {
  const auto* target = As<ZEMSpecObject>(to);
  return target && !HasSeveralPredecessors(*target) ? Neighbours(to, CFBackward).Contains(from)
                                                    : Neighbours(from, CFForward).Contains(to);
}

/// How many members of a list, from the first on, a search found of no use. They stay so until
/// something goes (ReleaseStamp), so that the search need only look at those appended since.
class UselessPrefixes {
 public:
  /// `member(k)` gives the k-th of the `size` members.
  template <class Member>
  int Known(const ZEMSpecObject& holder, int size, Member member) {
    Refresh();
    const auto found = _prefixes.find(&holder);
    if (found == _prefixes.end()) return 0;
    const auto [count, last] = found->second;
    return count <= size && member(count) == last ? count : 0;
  }

  /// Unless something went since `stamp`: the first `count` members, up to `last`, are of no use.
  void Keep(const ZEMSpecObject& holder, int count, const ZEMSpecObject* last,
            std::uint64_t stamp) {
    Refresh();
    if (stamp == _stamp && count > 0) _prefixes[&holder] = {count, last};
  }

 private:
  void Refresh() {
    if (_stamp == ReleaseStamp()) return;
    _prefixes.clear();
    _stamp = ReleaseStamp();
  }

  std::uint64_t _stamp = 0;
  std::unordered_map<const ZEMSpecObject*, std::pair<int, const ZEMSpecObject*>> _prefixes;
};

/// Whether every member of the list is at hand: one that is not loaded may yet turn out of use.
bool IsLoaded(const ZEMSpecObject& holder, Attribute list) {
  for (int i = holder.GetListSize(list); i > 0; --i) {
    if (!holder.GetSpecObject(list, i)) return false;
  }
  return true;
}

/// The "Deliver" children that the father's child management lists, without a copy, when they are
/// its own sons: those of a physical activity that is not detailed and shows no private children.
/// Valid until sons are listed again.
const std::vector<ZEMSpecObject*>* OwnDeliveries(ObjectRef father) {
  const auto* feature = As<ZEMSpecObject>(father);
  if (!feature || !feature->IsAKindOf(Strings::PhysicalActivity) || IsDetailed(*feature) ||
      Answers<ZEMIQPFPrivateChildMgt>(father)) {
    return nullptr;
  }
  return IndexedSons(*feature, Strings::Deliver);
}

/// The free input of the last "Deliver" child that has one.
bool GiveOneFreeDeliveryInput(const ZEMIQPFChildManagement_var& father,
                              ZEMIQPFProductIO_var& oInput) {
  const std::vector<ZEMSpecObject*>* own = OwnDeliveries(father);
  if (!own) {
    for (const auto& delivery : Reversed(Take(father->GetChildren(ZEMQPFUnicodes::Deliver)))) {
      if (ZEMQPFLinkServices::GiveOneFreeProductInput(delivery, oInput) == S_OK) return true;
    }
    return false;
  }
  // A link to a stop node makes a delivery each time, and would try all the earlier ones again.
  static UselessPrefixes full;
  const std::uint64_t since = ReleaseStamp();
  const ZEMSpecObject& holder = FeatureOf(father);
  const int size = static_cast<int>(own->size());
  const int known = full.Known(holder, size, [own](int k) { return (*own)[k - 1]; });
  const std::vector<ZEMSpecObject*> unknown(own->begin() + known, own->end());
  int settled = size;
  for (int k = size; k > known; --k) {
    ZEMSpecObject* delivery = unknown[k - known - 1];
    if (ZEMQPFLinkServices::GiveOneFreeProductInput(delivery, oInput) == S_OK) return true;
    if (!IsLoaded(*delivery, kProductInputs.connectors)) settled = k - 1;
  }
  // A delivery that changes may get a free input.
  for (ZEMSpecObject* delivery : unknown) delivery->ReportChanges();
  if (settled > known) full.Keep(holder, settled, unknown[settled - known - 1], since);
  return false;
}

/// The feeders beside a start node; one is made when there is none.
ObjectList FeedersBeside(ObjectRef start) {
  const ZEMIQPFChildManagement_var father = FatherActivityOf(start);
  if (!father) return {};
  const ObjectList feeders = Take(father->GetChildren(ZEMQPFUnicodes::Feeder));
  return feeders.empty() ? ObjectList{father->CreateChild(ZEMQPFUnicodes::Feeder)} : feeders;
}

HRESULT CanLink(const ZEMIQPFFlowMgt_var& activity, const char* closedEnd) {
  if (!activity) return E_FAIL;
  return Answer(!IsOneOf(activity, {closedEnd, Strings::Feeder, Strings::Deliver}) &&
                !Answers<ZEMIQPFActivityRoot>(activity));
}

/// Puts a new node on the only control flow of an activity's only connector.
HRESULT InsertNode(const ZEMIQPFFlowMgt_var& activity, const Side& side, const char* type,
                   HRESULT withoutNode, ZEMIQPFFlowMgt_var& oNode) {
  // It may be the very handle that is emptied now.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): so the copy is needed.
  const ZEMIQPFFlowMgt_var given = activity;
  oNode = nullptr;
  if (!given) return E_FAIL;
  const ObjectList connectors =
      &side == &kControlInputs ? given->GetControlInputs() : given->GetControlOutputs();
  const ObjectList flows = FlowsAtAll(connectors, side);
  if (connectors.Size() != 1 || flows.Size() != 1) return S_FALSE;
  // The node goes beside the activity, and could not take the place of a flow that is refused
  // between the two: it would only cut the flow.
  if (!ControlFlowHolder(SourceOfControlFlow(flows[1]), TargetOfControlFlow(flows[1]))) {
    return E_FAIL;
  }
  if (const ZEMIQPFChildManagement_var father = FatherActivityOf(given))
    oNode = father->CreateChild(type);
  if (!oNode) return withoutNode;
  const HRESULT result = oNode->InsertOnControlFlow(flows[1]);
  return FAILED(result) ? result : S_OK;
}

}  // namespace

HRESULT ZEMQPFLinkServices::Link(const ZEMIQPFFlowMgt_var& from, const ZEMIQPFFlowMgt_var& to) {
  ZEMBaseUnknown_var flow;
  return Link(from, to, flow, QPFLinkWithChecks);
}

HRESULT ZEMQPFLinkServices::Link(const ZEMIQPFFlowMgt_var& from, const ZEMIQPFFlowMgt_var& to,
                                 ZEMBaseUnknown_var& oFlow, ZEMQPFLinkSettings settings) {
  oFlow = nullptr;
  const ZEMIPcsFlowMgt_var source = from;
  if (!source || !to) return E_FAIL;
  const bool skipsChecks = settings == QPFLinkNoCheck || settings == QPFLinkNoCheckNoEvent;
  if (!skipsChecks && AreLinked(from, to)) return S_FALSE;
  const HRESULT result = source->CreateControlFlow(to.get(), oFlow, skipsChecks);
  if (FAILED(result)) return result;

  ObjectList outputs;
  ObjectList receivers;
  if (FAILED(PreviousProductOutputList(from, outputs)) ||
      FAILED(NextProductActivityList(to, receivers))) {
    return E_FAIL;
  }
  WireProducts(outputs, receivers);
  if (settings != QPFLinkNoCheckNoEvent) {
    DispatchOnRootOf(from, ZEMQPFActivityNotification(QPFActivityModified, FatherActivityOf(from)));
  }
  return S_OK;
}

void ZEMQPFLinkServices::WireProducts(const ObjectList& outputs, const ObjectList& activities) {
  for (const auto& output : Reversed(Answering<ZEMIQPFProductIO>(outputs))) {
    for (const ZEMBaseUnknown_var& activity : Reversed(activities)) {
      ZEMIQPFProductIO_var input;
      if (ProvideInputForLink(activity, input) == S_OK) output->LinkTo(input);
    }
  }
}

HRESULT ZEMQPFLinkServices::PreviousProductOutputList(const ZEMIQPFFlowMgt_var& activity,
                                                      ObjectList& ioOutputs) {
  ObjectList work{activity};
  for (int i = 1; i <= work.Size(); ++i) {
    const ZEMIQPFFlowMgt_var current = work[i];
    if (!current || IsOneOf(current, {Strings::Stop, Strings::Deliver})) continue;
    if (IsJunction(current)) {
      AppendNewLastFirst(Neighbours(current, CFBackward), work);
    } else if (IsExactly(current, Strings::Start)) {
      AppendNewLastFirst(FeedersBeside(current), work);
    } else if (const ObjectList outputs = current->GetProductOutputs(nullptr); !outputs.empty()) {
      ioOutputs.AppendAll(outputs);
    } else {
      ioOutputs.Append(current->CreateProductOutput(nullptr));
    }
  }
  return activity ? S_OK : E_FAIL;
}

HRESULT ZEMQPFLinkServices::NextProductActivityList(const ZEMIQPFFlowMgt_var& activity,
                                                    ObjectList& ioActivities) {
  if (!activity) return E_FAIL;
  ObjectList work{activity};
  for (int i = 1; i <= work.Size(); ++i) {
    if (IsJunction(work[i])) {
      AppendNewLastFirst(Neighbours(work[i], CFForward), work);
    } else {
      ioActivities.Append(work[i]);
    }
  }
  return S_OK;
}

HRESULT ZEMQPFLinkServices::ProvideInputForLink(const ZEMIQPFFlowMgt_var& activity,
                                                ZEMIQPFProductIO_var& oInput) {
  if (!CanReceiveProducts(activity)) return E_FAIL;
  if (!IsOneOf(activity, {Strings::Stop, Strings::Deliver})) {
    if (GiveOneFreeProductInput(activity, oInput) != S_OK)
      oInput = activity->CreateProductInput(nullptr);
    return S_OK;
  }
  // What reaches the end of a sub-process goes to one of its deliveries.
  const ZEMIQPFChildManagement_var father = FatherActivityOf(activity);
  if (!father) return E_FAIL;
  if (GiveOneFreeDeliveryInput(father, oInput)) return S_OK;
  return GiveOneFreeProductInput(father->CreateChild(ZEMQPFUnicodes::Deliver), oInput) == S_OK
             ? S_OK
             : E_FAIL;
}

HRESULT ZEMQPFLinkServices::GiveOneFreeProductInput(const ZEMIQPFFlowMgt_var& activity,
                                                    ZEMIQPFProductIO_var& oInput) {
  if (!activity) return E_FAIL;
  ZEMSpecObject_var owner = activity;
  if (auto* dynamic = As<ZEMIQPFDynamicActivity>(activity)) owner = dynamic->GetStaticActivity();
  if (!owner) return S_FALSE;
  // The stored inputs serve: one that is shown as virtual inputs has a product, and is not free.
  const Attribute inputs(kProductInputs.connectors(owner.get()));
  const Attribute flowEnd(kProductInputs.nearEnd(owner.get()));
  // Links to one activity would try all the inputs that earlier links took.
  static UselessPrefixes taken;
  const std::uint64_t since = ReleaseStamp();
  const int size = owner->GetListSize(inputs);
  const int known =
      taken.Known(*owner, size, [&](int k) { return owner->GetSpecObject(inputs, k); });
  int settled = size;
  for (int i = size; i > known; --i) {
    const ZEMSpecObject* input = owner->GetSpecObject(inputs, i);
    if (!input) settled = i - 1;
    if (!input || input->FirstPointing(flowEnd) || input->HasValue(kProductInstance)) continue;
    oInput = input;
    return S_OK;
  }
  taken.Keep(*owner, settled, owner->GetSpecObject(inputs, settled), since);
  return S_FALSE;
}

HRESULT ZEMQPFLinkServices::CanLinkFrom(const ZEMIQPFFlowMgt_var& activity) {
  return CanLink(activity, Strings::Stop);
}

HRESULT ZEMQPFLinkServices::CanLinkTo(const ZEMIQPFFlowMgt_var& activity) {
  return CanLink(activity, Strings::Start);
}

HRESULT ZEMQPFLinkServices::AreAllreadyLinked(const ZEMIQPFFlowMgt_var& from,
                                              const ZEMIQPFFlowMgt_var& to) {
  return from && to ? Answer(from->GetNextActivities({}).Contains(to)) : E_FAIL;
}

HRESULT ZEMQPFLinkServices::LinkViolatesHierachy(const ZEMIQPFFlowMgt_var& a,
                                                 const ZEMIQPFFlowMgt_var& b) {
  if (!Answers<ZEMIQPFAbstractActivity>(a) || !Answers<ZEMIQPFAbstractActivity>(b)) return E_FAIL;
  return Answer(FatherActivityOf(a) != FatherActivityOf(b));
}

HRESULT ZEMQPFLinkServices::InsertSwitchAfter(const ZEMIQPFFlowMgt_var& activity,
                                              ZEMIQPFFlowMgt_var& oSwitch) {
  return InsertNode(activity, kControlOutputs, Strings::Switch, E_FAIL, oSwitch);
}

HRESULT ZEMQPFLinkServices::InsertOrInBefore(const ZEMIQPFFlowMgt_var& activity,
                                             ZEMIQPFFlowMgt_var& oOrIn) {
  return InsertNode(activity, kControlInputs, Strings::OrIn, S_FALSE, oOrIn);
}

HRESULT ZEMQPFLinkServices::ReconnectProdOutputToDeliver(const ZEMIQPFProductIO_var& output) {
  auto* connector = As<ZEMSpecObject>(output);
  if (!connector) return E_FAIL;
  const ZEMSpecObject_var delivery = connector->FirstPointing(kAssociatedConnector);
  if (!IsExactly(delivery, Strings::Deliver)) return S_FALSE;
  delivery->SetSpecObject(kAssociatedConnector, connector);
  ZEMSpecObject* input = delivery->GetSpecObject(kProductInputs.connectors);
  if (!input) return S_FALSE;
  if (!input->FirstPointing(kProductInputs.nearEnd)) {
    RemoveFeature(delivery);
    return S_FALSE;
  }
  HandProductOn(input, connector);
  return S_OK;
}

}  // namespace zenthra
