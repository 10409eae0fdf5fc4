// How an execution follows the edits of its process.

#include <algorithm>

#include "foundation/ActivityTree.h"
#include "foundation/ProcessWalks.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/features/StructureStamp.h"
#include "platform/knowledge/Propagation.h"
#include "platform/process_interfaces/ZEMIQPFControlIO.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Walk.h"
#include "simulation/TimeRelations.h"
#include "simulation/ZEMQPFSimulationContExt.h"

namespace zenthra {
namespace {

ZEMIQPFAbstractActivity_var ActivityAt(const ZEMIQPFControlIO_var& connector) {
  return connector ? connector->GetActivity() : nullptr;
}

ObjectList LinkedTo(const ZEMIQPFControlIO_var& connector) {
  ObjectList* linked = nullptr;
  connector->GetLinkedIOs(&linked);
  return Take(linked);
}

/// What a child entry shows; anything else is itself.
ZEMBaseUnknown_var Shown(ObjectRef object) {
  if (!IsKindOf(object, ZEMQPFStrings::FilteredChild)) return object.get();
  return FeatureOf(object).GetSpecObject(ZEMKeySetObjectSpecsModeler::GetKeyFeatAggrCfg_RelatedTo);
}

/// Makes a dynamic activity begin after these static ones.
void BeginAfter(ObjectRef dynamic, const ObjectList& predecessors) {
  TimeRelations(dynamic).WirePredecessors(DynamicsOfAll(ContainerOf(dynamic), predecessors));
  ZEMQPFSimulationContExt::UpdateBeginRelations(dynamic);
}

/// Makes a dynamic activity count for the father that its activity has now, if any.
void FollowFather(ObjectRef dynamic) {
  const TimeRelations relations(dynamic);
  const ZEMSpecObject_var former = relations.WiredFather();
  Propagation::Hold([&] {
    relations.Wire();
    ZEMQPFSimulationContExt::UpdateRelations(dynamic);
    ZEMQPFSimulationContExt::UpdateCycleTimeRelations(former);
    ZEMQPFSimulationContExt::UpdateCycleTimeRelations(relations.WiredFather());
  });
}

/// The activity, and the feeders and deliveries beside it: a first child brings them unannounced.
ObjectList WithProductNodes(ObjectRef activity) {
  ObjectList activities{activity.get()};
  for (const ZEMBaseUnknown_var& father : ShowingFathers(FeatureOf(activity))) {
    activities.AppendAll(OwnSons(FeatureOf(father), ZEMQPFStrings::Feeder));
    activities.AppendAll(OwnSons(FeatureOf(father), ZEMQPFStrings::Deliver));
  }
  return activities;
}

/// Searches both ways in turn. Either search decides alone, so the end of a long row is quick.
bool LiesOnLoop(ObjectRef activity) {
  const ZEMBaseUnknown_var start = activity.get();
  IdentitySet seen[2];
  std::vector<ZEMBaseUnknown_var> pending[2] = {{start}, {start}};
  for (;;) {
    for (const CFDirection way : {CFForward, CFBackward}) {
      if (pending[way].empty()) return false;
      for (const ZEMBaseUnknown_var& neighbour : Neighbours(Pop(pending[way]), way)) {
        if (neighbour == start) return true;
        if (seen[way].Insert(neighbour)) pending[way].push_back(neighbour);
      }
    }
  }
}

/// Whether an execution follows changes of that kind. The changes of times that it sends itself
/// are the most frequent of the others, and go by before anything is looked up.
bool IsFollowed(QPFModifyKind kind) {
  switch (kind) {
    case QPFLabelModified:
    case QPFActivityDeleted:
    case QPFActivityInserted:
    case QPFSonModified:
    case QPFControlFlowCreated:
      return true;
    default:
      return false;
  }
}

bool IsAboutFlows(const ZEMQPFActivityNotification& notification) {
  ZEMBaseUnknown* son = notification.GetSon();
  switch (notification.GetNotificationKind()) {
    case QPFControlFlowCreated:
      return true;
    case QPFSonModified:
      return Answers<ZEMIQPFControlFlow>(son) || IsKindOf(son, ZEMQPFStrings::ControlInput);
    default:
      return false;
  }
}

void ComputeAllTimes(const ZEMIContainer& execution) {
  Propagation::Hold([&] {
    for (const auto& dynamic : execution.ListMembers(ZEMIQPFDynamicActivity::MetaObject())) {
      ZEMQPFSimulationContExt::UpdateRelations(dynamic);
    }
  });
}

}  // namespace

ObjectList ZEMQPFSimulationContExt::ReadersOf(ObjectRef dynamic) {
  ObjectList readers;
  auto* feature = As<ZEMSpecObject>(dynamic);
  if (_isRemovingMirrors || !feature) return readers;
  // Its times are read through the relations of the others, which are components of theirs.
  IdentitySet seen;
  feature->ForEachIncoming([&](const Edge& edge) {
    ZEMSpecObject* holder = edge.source->Father();
    if (holder && holder != feature && Answers<ZEMIQPFDynamicActivity>(holder) &&
        seen.Insert(holder)) {
      readers.Append(holder);
    }
  });
  return readers;
}

void ZEMQPFSimulationContExt::Rewire(const ObjectList& readers) {
  if (readers.empty()) return;
  Propagation::Hold([&] {
    for (const ZEMBaseUnknown_var& reader : readers) {
      if (IsAlive(reader)) FollowFather(reader);
    }
  });
}

HRESULT ZEMQPFSimulationContExt::Subscribe() {
  // A listener that is told of the catching up may well look the execution up again.
  if (_process || _isSubscribing) return S_OK;
  const ZEMIQPFActivityModificationEvents_var root = StaticActivityOf(RootDynamicIn(Container()));
  if (!root) return E_FAIL;
  const ScopedValue subscribing(_isSubscribing, true);
  const ObjectList dynamics = Synchronize(root);
  ZEMQPFActivityNotificationDispatcher* dispatcher = root->GetDispatcher();
  if (!dispatcher || !RootDynamicIn(Container())) return E_FAIL;
  _callbackId = AddCallback(*dispatcher, dispatcher->GetQPFViewsChange(),
                            &ZEMQPFSimulationContExt::OnProcessChange);
  _process = Weak<ZEMIQPFActivityModificationEvents>(root);
  _root = As<ZEMSpecObject>(root);
  for (const ZEMBaseUnknown_var& dynamic : dynamics) FollowOwnerOf(StaticActivityOf(dynamic));
  for (const ZEMBaseUnknown_var& activity : std::exchange(_unfollowed, {})) FollowOwnerOf(activity);
  return S_OK;
}

HRESULT ZEMQPFSimulationContExt::Unsubscribe() {
  for (const auto& [root, owner] : std::exchange(_owners, {})) {
    if (const auto events = owner.process.Lock())
      events->GetDispatcher()->RemoveCallback(owner.callbackId);
  }
  if (!_root) return S_OK;
  const ZEMIQPFActivityModificationEvents_var root = _process.Lock();
  ZEMQPFActivityNotificationDispatcher* dispatcher = root ? root->GetDispatcher() : nullptr;
  if (!dispatcher) return E_FAIL;
  dispatcher->RemoveCallback(_callbackId);
  _process = {};
  _root = nullptr;
  return S_OK;
}

void ZEMQPFSimulationContExt::FollowOwnerOf(ObjectRef activity) {
  auto* feature = As<ZEMSpecObject>(activity);
  if (!feature) return;
  // While the subscription lasts, its root is there to be told apart; before, it is kept for then.
  if (!_process) return _unfollowed.Append(feature);
  Follow(RootOf(*feature), false);
  for (const ZEMSpecObject_var father : ShowingFathers(*feature)) {
    if (father != feature->Father()) Follow(RootOf(*father), true);
  }
}

void ZEMQPFSimulationContExt::Follow(ZEMSpecObject& root, bool isForFlows) {
  if (&root == _root) return;
  // A process that has gone leaves its entry, which a new one at the same place takes over.
  Subscription& followed = _owners[&root];
  if (followed.process) {
    followed.isForFlows = followed.isForFlows && isForFlows;
    return;
  }
  const ZEMIQPFActivityModificationEvents_var owner = &root;
  ZEMQPFActivityNotificationDispatcher* dispatcher = owner ? owner->GetDispatcher() : nullptr;
  if (!dispatcher) return;
  followed = {Weak<ZEMIQPFActivityModificationEvents>(owner),
              AddCallback(*dispatcher, dispatcher->GetQPFViewsChange(),
                          &ZEMQPFSimulationContExt::OnOwnerChange),
              isForFlows};
}

ObjectList ZEMQPFSimulationContExt::Synchronize(ObjectRef root) {
  const std::optional<Wired> wired = std::exchange(_wired, std::nullopt);
  const Told told = std::exchange(_told, {});
  const bool isUntouched = wired && wired->heard == ListenersChangeStamp();
  // Every activity of an untouched process that was mirrored whole has its mirror, and every
  // mirror its activity.
  if (isUntouched && wired->isComplete) {
    const ObjectList dynamics = Container()->ListMembers(ZEMIQPFDynamicActivity::MetaObject());
    Announce(dynamics, told);
    return dynamics;
  }
  const std::uint64_t before = StructureStamp();
  const ObjectList made = InstantiateMissing(DescendantsOf(root));
  const ObjectList dynamics = Container()->ListMembers(ZEMIQPFDynamicActivity::MetaObject());
  {
    const RemovingMirrors removing;
    for (const ZEMBaseUnknown_var& dynamic : dynamics) {
      if (!StaticActivityOf(dynamic)) RemoveObject(dynamic);
    }
  }
  if (isUntouched && StructureStamp() == before) {
    Announce(dynamics, told);
    return dynamics;
  }
  // Those made in the execution of another process are built with the others: that one may be
  // making the activity that shows them, and count them as mirrored already.
  ObjectList built = dynamics;
  for (const ZEMBaseUnknown_var& dynamic : made) {
    if (ContainerOf(dynamic) != Container()) built.Append(dynamic);
  }
  BuildTimeRelationsOfAll(built, {});
  return dynamics;
}

void ZEMQPFSimulationContExt::OnProcessChange(const ZEMCallbackCall& call) {
  // Every time of the execution that moves is told here too, and is not followed: what decides that
  // comes first, and reads nothing but the call.
  if (call.callback != _callbackId) return;
  const ZEMQPFActivityNotification* notification = ActivityNotificationOf(call);
  if (!notification || !IsFollowed(notification->GetNotificationKind())) return;
  // The process that an activity leaves hears where it went. Gone to another process, and shown by
  // nothing that is mirrored here, it is no longer this execution's; but what is mirrored below it
  // may be.
  if (notification->GetNotificationKind() == QPFActivityInserted && !IsMirrored(*notification)) {
    const ZEMBaseUnknown_var inserted = Shown(notification->GetFather());
    auto* feature = As<ZEMSpecObject>(inserted);
    if (!feature || (&RootOf(*feature) != _root && !IsShownHere(*feature))) {
      FollowOwnersBelow(inserted);
      return MirrorShownBelow(inserted);
    }
  }
  OnChange(*notification);
}

void ZEMQPFSimulationContExt::OnOwnerChange(const ZEMCallbackCall& call) {
  const ZEMQPFActivityNotification* notification = ActivityNotificationOf(call);
  if (!notification || !_process || !IsFollowed(notification->GetNotificationKind())) return;
  // Of a process that only shows mirrored activities, the activities that it shows belong to
  // others, which are told of them; only the flows that it holds between them count. It may be a
  // copy that is being pasted, which is told first of what it takes along.
  if (IsForFlowsOnly(call.sender) && !IsAboutFlows(*notification)) return;
  if (IsMirrored(*notification)) return OnChange(*notification);
  if (notification->GetNotificationKind() == QPFActivityInserted) {
    const ZEMBaseUnknown_var inserted = Shown(notification->GetFather());
    auto* feature = As<ZEMSpecObject>(inserted);
    if (feature && IsShownHere(*feature)) return OnChange(*notification);
    FollowOwnersBelow(inserted);
    MirrorShownBelow(inserted);
  }
}

bool ZEMQPFSimulationContExt::IsForFlowsOnly(ZEMBaseUnknown* process) const {
  const auto followed = _owners.find(As<ZEMSpecObject>(process));
  return followed != _owners.end() && followed->second.isForFlows;
}

bool ZEMQPFSimulationContExt::IsShownHere(const ZEMSpecObject& activity) const {
  // The fathers that show it may have no mirrors of their own, when another process took them in.
  return _root && IsOrLiesBelow(activity, *_root);
}

void ZEMQPFSimulationContExt::FollowOwnersBelow(ObjectRef activity) {
  // A move under an organisational process names nothing: what went along cannot be told apart.
  const ObjectList mirrored = activity
                                  ? DynamicsOfAll(Container(), DescendantsOf(activity))
                                  : Container()->ListMembers(ZEMIQPFDynamicActivity::MetaObject());
  for (const ZEMBaseUnknown_var& dynamic : mirrored) FollowOwnerOf(StaticActivityOf(dynamic));
}

void ZEMQPFSimulationContExt::MirrorShownBelow(ObjectRef activity) {
  ObjectList shown = activity ? DescendantsOf(activity) : DescendantsOf(_root);
  shown.RemoveIf([&](const ZEMBaseUnknown_var& below) { return !IsShownHere(FeatureOf(below)); });
  for (const ZEMBaseUnknown_var& dynamic : InstantiateMissing(shown)) {
    BuildTimeRelations(dynamic, WithActivation);
  }
}

void ZEMQPFSimulationContExt::OnChange(const ZEMQPFActivityNotification& notification) {
  ZEMBaseUnknown* father = notification.GetFather();
  if (Answers<ZEMIQPFDynamicActivity>(father)) return;
  ZEMBaseUnknown* son = notification.GetSon();
  auto* flow = As<ZEMIQPFControlFlow>(son);

  switch (notification.GetNotificationKind()) {
    case QPFLabelModified:
      return NotifyAboutDynamic(QPFLabelModified, FirstDynamicIn(Container(), father));
    case QPFActivityDeleted:
      if (auto* root = FirstDynamicIn(Container(), father); IsARootDA(root)) {
        const RemovingMirrors removing;
        RemoveObject(root);
      }
      return;
    case QPFActivityInserted:
      return OnInserted(Shown(father));
    case QPFSonModified:
      if (flow)
        return OnFlowsLeaving(ActivityAt(flow->GetControlInput()), {flow->GetControlOutput()});
      // The flows of an input go after it, when nothing tells any more where they led.
      if (IsKindOf(son, ZEMQPFStrings::ControlInput)) return OnFlowsLeaving(father, LinkedTo(son));
      return OnActivityLeaving(father, son);
    case QPFControlFlowCreated:
      if (flow) OnFlowCreated(*flow);
      return;
    default:
      return;
  }
}

bool ZEMQPFSimulationContExt::IsMirrored(const ZEMQPFActivityNotification& notification) const {
  ZEMBaseUnknown* father = notification.GetFather();
  ZEMBaseUnknown* son = notification.GetSon();
  const auto isMirrored = [&](ObjectRef activity) { return FirstDynamicIn(Container(), activity); };
  switch (notification.GetNotificationKind()) {
    case QPFActivityInserted: {
      const ZEMBaseUnknown_var inserted = Shown(father);
      const auto* feature = As<ZEMSpecObject>(inserted);
      return feature &&
             (isMirrored(inserted) || std::ranges::any_of(ShowingFathers(*feature), isMirrored));
    }
    case QPFSonModified:
      if (auto* flow = As<ZEMIQPFControlFlow>(son))
        return isMirrored(ActivityAt(flow->GetControlInput()));
      // The father that is told may be the root, when the child entry has gone first.
      return isMirrored(IsKindOf(son, ZEMQPFStrings::ControlInput) ? father : son);
    case QPFControlFlowCreated: {
      auto* flow = As<ZEMIQPFControlFlow>(son);
      return flow && isMirrored(ActivityAt(flow->GetControlInput()));
    }
    default:
      return isMirrored(father);
  }
}

void ZEMQPFSimulationContExt::OnInserted(ObjectRef inserted) {
  if (!IsKindOf(inserted, ZEMQPFStrings::Activity)) return;
  // Shown now only by another process, as when the father that showed it here has gone.
  if (_root && !IsShownHere(FeatureOf(inserted))) return LetGoOf(inserted);
  // The process itself, back from under another one, which alone was told of its edits meanwhile:
  // what has gone since, or left for another process, is dropped, and all that stays is wired anew.
  const bool isBack = _root && As<ZEMSpecObject>(inserted) == _root;
  if (isBack) LetGoOfUnshown(Container()->ListMembers(ZEMIQPFDynamicActivity::MetaObject()));
  // One that is mirrored already has gained a father, and may have gone to another process.
  const ObjectList mirrors = DynamicsIn(Container(), inserted);
  for (const ZEMBaseUnknown_var& dynamic : mirrors) FollowFather(dynamic);
  if (!mirrors.empty()) FollowOwnerOf(inserted);
  // Of the fathers that show it, some may be shown only by another process.
  ObjectList nodes = WithProductNodes(inserted);
  nodes.RemoveIf([&](const ZEMBaseUnknown_var& node) { return !IsShownHere(FeatureOf(node)); });
  for (const ZEMBaseUnknown_var& dynamic : InstantiateMissing(nodes)) {
    BuildTimeRelations(dynamic, WithActivation);
  }
  FollowOwnersBelow(inserted);
  const ObjectList below = DescendantsOf(inserted);
  const ObjectList descendants = InstantiateMissing(below);
  if (!descendants.empty() || isBack) {
    // A part of the subtree may have been mirrored before, and gains children or predecessors.
    // Each has its mirrors where its own container puts them, which need not be where those of
    // the inserted activity lie.
    ObjectList subtree = below;
    subtree.Append(inserted.get());
    ObjectList mirrored;
    for (const ZEMBaseUnknown_var& activity : subtree) {
      const ZEMIContainer_var home = HomeOf(As<ZEMIQPFAbstractActivity>(activity));
      mirrored.AppendAll(DynamicsIn(home ? home.get() : Container(), activity));
    }
    for (const ZEMBaseUnknown_var& dynamic : mirrored) TimeRelations(dynamic).Wire();
    BuildTimeRelationsOfAll(descendants, mirrored);
  } else {
    // What lies below may have changed fathers while only another process heard of it: an activity
    // that goes lets go first of what it showed below this one, which still lay in that process
    // then. A mirror that counts for another father than its activity's follows that one now.
    for (const ZEMBaseUnknown_var& activity : below) {
      const ZEMIContainer_var home = HomeOf(As<ZEMIQPFAbstractActivity>(activity));
      const ZEMIQPFActivity_var father = FatherActivityOf(activity);
      for (const ZEMBaseUnknown_var& dynamic :
           DynamicsIn(home ? home.get() : Container(), activity)) {
        if (TimeRelations(dynamic).WiredFather() != FirstDynamicIn(ContainerOf(dynamic), father))
          FollowFather(dynamic);
      }
    }
  }
  // An activity that is moved or pasted may bring its flows along.
  for (const auto& next : DynamicsOfAll(Container(), Neighbours(inserted, CFForward))) {
    BeginAfter(next, Neighbours(StaticActivityOf(next), CFBackward));
  }
}

void ZEMQPFSimulationContExt::LetGoOf(ObjectRef top) {
  ObjectList subtree = DescendantsOf(top);
  subtree.Append(top.get());
  LetGoOfUnshown(DynamicsOfAll(Container(), subtree));
  FollowOwnersBelow(top);
  MirrorShownBelow(top);
}

void ZEMQPFSimulationContExt::LetGoOfUnshown(const ObjectList& dynamics) {
  ObjectList gone, readers;
  for (const ZEMBaseUnknown_var& dynamic : dynamics) {
    const ZEMSpecObject* activity = StaticActivityOf(dynamic);
    if (activity && IsShownHere(*activity)) continue;
    gone.Append(dynamic);
    readers.AppendAll(ReadersOf(dynamic));
  }
  {
    const RemovingMirrors removing;
    for (const ZEMBaseUnknown_var& dynamic : gone) RemoveObject(dynamic);
  }
  // Those that stay and read the times of one that has gone, as through a flow, do without it.
  readers.RemoveDuplicates();
  Rewire(readers);
}

void ZEMQPFSimulationContExt::OnActivityLeaving(ObjectRef father, ObjectRef activity) {
  // One that several fathers show stays where it is, whatever removal was asked for.
  if (IsAlive(activity) && FeatureOf(activity).GetCfgFather().Size() > 1) return;
  ObjectList leaving = DynamicsIn(Container(), activity);
  if (leaving.empty()) return;
  // The notified father is the root when the child entry has gone first.
  ZEMSpecObject_var dynamicFather = TimeRelations(leaving[1]).WiredFather();
  if (!dynamicFather) dynamicFather = FirstDynamicIn(Container(), father);
  for (int position = 1; position <= leaving.Size(); ++position) {
    for (const ZEMBaseUnknown_var& child : TimeRelations(leaving[position]).WiredChildren()) {
      if (!leaving.Contains(child)) leaving.Append(child);
    }
  }
  {
    const RemovingMirrors removing;
    for (const ZEMBaseUnknown_var& dynamic : leaving) RemoveObject(dynamic);
  }
  UpdateCycleTimeRelations(dynamicFather);
  NotifyAboutDynamic(QPFChildDeleted, dynamicFather);
}

void ZEMQPFSimulationContExt::OnFlowCreated(ZEMIQPFControlFlow& flow) {
  // Of activities mirrored more than once, only the first of each is linked.
  ZEMSpecObject* source = FirstDynamicIn(Container(), ActivityAt(flow.GetControlOutput()));
  ZEMSpecObject* target = FirstDynamicIn(Container(), ActivityAt(flow.GetControlInput()));
  if (!source || !target) return;
  TimeRelations(target).AddPredecessor(source);
  UpdateBeginRelations(target);
}

void ZEMQPFSimulationContExt::OnFlowsLeaving(ObjectRef target, const ObjectList& outputs) {
  // The flows are still there. Another between the same two activities keeps its occurrence.
  ObjectList predecessors = Neighbours(target, CFBackward);
  for (const ZEMBaseUnknown_var& output : outputs) predecessors.RemoveValue(ActivityAt(output));
  const ObjectList remaining = DynamicsOfAll(Container(), predecessors);
  for (const auto& dynamic : DynamicsIn(Container(), target)) {
    const TimeRelations relations(dynamic);
    if (remaining.empty()) {
      relations.ClearPredecessors();
    } else {
      relations.WirePredecessors(remaining);
    }
    UpdateBeginRelations(dynamic);
  }
  // A change goes round a loop only once, so times on it may have been left behind.
  if (!IsExpired() && LiesOnLoop(target)) ComputeAllTimes(*Container());
}

}  // namespace zenthra
