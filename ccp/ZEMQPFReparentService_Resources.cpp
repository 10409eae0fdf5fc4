// Moving resources. A product cannot change its father, so it is copied there, whatever named it or
// one of its parts is pointed at the copy, and then it is removed.

#include "assignments/positions/ZEMQPFPositionServices.h"
#include "ccp/ZEMQPFReparentService.h"
#include "foundation/ProcessWalks.h"
#include "foundation/Reassignment.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIPcsAbstractActivity.h"
#include "foundation/interfaces/ZEMIQPFMonoProcessContainer.h"
#include "foundation/interfaces/ZEMIQPFReparentResourceAppExit.h"
#include "foundation/interfaces/ZEMIQPFReparentResourcePostAction.h"
#include "platform/clipboard/Clip.h"
#include "platform/clipboard/ZEMICutAndPastable.h"
#include "platform/process_interfaces/ZEMIPcsPosition.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/process_interfaces/ZEMIQPFResourceManagement.h"
#include "platform/products/HOVIState.h"
#include "platform/products/ZEMIMovable.h"
#include "platform/products/ZEMIProduct.h"
#include "platform/runtime/Fatal.h"
#include "platform/runtime/ScopeExit.h"

namespace zenthra {
namespace {

// Asserts that the product has a handler, because the callers use the result without a test of
// their own.
ZEMICutAndPastable_var HandlerOf(ObjectRef product) {
  ZEMICutAndPastable_var container = ContainerOf(product);
  ZEM_ASSERT(container, "CutAndPastable_featcont!=NULL_var");
  return container;
}

/// Works past the user's clipboard.
ZEMIProduct_var CopyAndPasteResource(const ZEMIProduct_var& resource,
                                     const ZEMBaseUnknown_var& target) {
  const ZEMICutAndPastable_var container = HandlerOf(resource);
  // One format, the first that the container lists, serves the extraction, the clip and the paste
  // alike.
  const ZEMFormat* format = container->ListPasteFormats().FirstOrEmpty();
  const ObjectList selection{resource};
  ObjectList extracted;
  if (!container->BoundaryExtract(extracted, &selection, format)) return nullptr;
  const ZEMICutAndPastable_var clip = container->Extract(extracted, format);
  ZEM_ASSERT(clip, "MyContainer!=NULL_var");
  // Set up as soon as the clip exists, so that each return below, the early one included, discards
  // it.
  const ScopeExit discard([&clip] { ZEMDiscardClip(clip); });
  ZEMSetSourceDocument(ZEMSpecGetObjectDocument(container));

  ObjectList objects;
  if (!clip->BoundaryExtract(objects, nullptr, format)) return nullptr;
  ObjectList targets{target};
  // Only the first pasted object counts. When there is none the handle is empty, which
  // ReparentResource takes for a failure.
  return container->Paste(objects, &targets, format).FirstOrEmpty();
}

// Serves both outcomes of a move: it takes back a copy that landed under the wrong father, and
// removes the original once its uses have been handed over.
void RemoveThroughContainer(const ZEMIProduct_var& product) {
  const ZEMICutAndPastable_var container = HandlerOf(product);
  ObjectList objects{product};
  container->Remove(objects, container->ListPasteFormats().FirstOrEmpty());
}

/// The physical activities of all the processes, each before its descendants, last child first.
ObjectList PhysicalActivitiesOf(const ObjectList& roots) {
  ObjectList tops;
  for (const auto& root : Answering<ZEMIPcsAbstractActivity>(roots)) {
    GetTopLevelPhysicalActivities(root.get(), &tops);
  }
  ObjectList activities;
  // An activity that is reached twice is kept the first time only. Note relies on this: it
  // compares a user just with the last one recorded, so a later second visit could put the
  // activity in a list twice.
  IdentitySet seen;
  std::vector<ZEMIQPFChildManagement_var> pending;
  // The stack gives back its last entry first. Reversing the tops keeps their order, while
  // children are pushed as they come: a top A with the children B and C gives A, C, B.
  PushReversed(pending, tops);
  while (!pending.empty()) {
    const ZEMIQPFChildManagement_var activity = Pop(pending);
    if (!activity || !seen.Insert(activity)) continue;
    activities.Append(activity);
    for (const auto& child : Take(activity->GetStoredChildren({}))) pending.push_back(child);
  }
  return activities;
}

/// Hands all the uses of a resource and of its parts over to a copy of it.
class Succession {
 public:
  // The order counts. Note ignores a product that is not in the map, so the copies must be mapped
  // before the activities and positions are gathered. All uses are gathered before Run changes the
  // first link.
  Succession(const ZEMIProduct_var& resource, const ZEMIProduct_var& copy, const ObjectList& roots)
      : _document(ZEMSpecGetObjectDocument(roots.FirstOrEmpty())) {
    MapOldAndNewResourceCopies(resource, copy);
    GatherActivities(roots);
    GatherPositions();
  }

  // The top resource is treated differently from its parts: its activities go first, so that the
  // post actions and its own exits find them moved already, and its placements go last, after the
  // copy has been put at the old absolute position. Index 1 is the resource itself, because the
  // mapping starts with it.
  void Run() {
    const ZEMIProduct_var resource = _old[1];
    const ZEMIProduct_var copy = _new[1];
    UpdateActivities(resource);
    CallPostActions(ZEMSpecGetObjectDocument(copy));
    FixBehaviorOfCopiedResource(resource);
    UpdateParts(resource);
    const ZEMIMovable_var from = resource;
    const ZEMIMovable_var to = copy;
    if (from && to) to->SetAbsPosition(from->GetAbsPosition());
    UpdatePlacements(resource);
  }

 private:
  // What is known about one old product, which is the key in the map: its copy, and whatever has
  // to be pointed at that copy. Note fills the two lists.
  struct Uses {
    ZEMIProduct_var copy;
    ObjectList activities;
    ObjectList positions;
  };

  void MapOldAndNewResourceCopies(const ZEMIProduct_var& resource, const ZEMIProduct_var& copy);
  void GatherActivities(const ObjectList& roots);
  void GatherPositions();
  void Note(ObjectRef product, ObjectList Uses::*users, ObjectRef user);

  void UpdateParts(const ZEMIProduct_var& resource);
  void UpdateActivities(const ZEMIProduct_var& product);
  void UpdatePlacements(const ZEMIProduct_var& product);
  void FixBehaviorOfCopiedResource(const ZEMIProduct_var& product);
  void CallPostActions(const ZEMDocument* document) const;

  // The document of the first root activity. Positions and named states are looked up here,
  // whereas the post actions are sought in the document of the copy.
  ZEMDocument* _document;
  /// The products that have a copy, each before its parts, and those copies.
  ObjectList _old;
  // Runs parallel to the list of old products: the same index gives a product and its copy.
  ObjectList _new;
  IdentityMap<Uses> _uses;
};

/// A part goes with the first of its name under the copy of its father.
void Succession::MapOldAndNewResourceCopies(const ZEMIProduct_var& resource,
                                            const ZEMIProduct_var& copy) {
  std::vector<std::pair<ZEMIProduct_var, ZEMIProduct_var>> pending{{resource, copy}};
  while (!pending.empty()) {
    const auto [former, successor] = Pop(pending);
    _old.Append(former);
    _new.Append(successor);
    _uses[former].copy = successor;
    // With different numbers of children the parts are not paired at all. The product itself stays
    // mapped, but its parts get no entry, so Note passes over their users.
    if (former->GetChildrenCount() != successor->GetChildrenCount()) continue;

    std::unordered_map<ZEMUnicodeString, ZEMIProduct_var> byName;
    for (const ZEMIProduct_var part : successor->ListChildren()) {
      byName.try_emplace(part->GetInstanceName(), part);
    }
    // Reversed so that the stack returns the first part first and finishes its subtree before the
    // next one. A resource R with the parts A and B, where A holds A1, is listed as R, A, A1, B.
    // UpdateParts depends on this order.
    for (const ZEMIProduct_var part : Reversed(former->ListChildren())) {
      const auto partner = byName.find(part->GetInstanceName());
      if (partner != byName.end()) pending.emplace_back(part, partner->second);
    }
  }
}

// The member pointer chooses the list, activities or positions. Comparing with the last entry is
// enough to avoid duplicates, since the callers finish one user before they turn to the next: an
// activity that has a product both as resource and as item is noted once.
void Succession::Note(ObjectRef product, ObjectList Uses::*users, ObjectRef user) {
  const auto uses = _uses.find(product.get());
  if (uses == _uses.end()) return;
  ObjectList& known = uses->second.*users;
  if (known.empty() || known[known.Size()] != user.get()) known.Append(user.get());
}

void Succession::GatherActivities(const ObjectList& roots) {
  for (const ZEMBaseUnknown_var& activity : PhysicalActivitiesOf(roots)) {
    ObjectList used;
    // An activity can use a product as a resource, as an attached item or as a detached item. All
    // three are gathered into one list, and Note sifts out the products that have no copy.
    if (auto* resources = As<ZEMIQPFResourceManagement>(activity)) {
      used = Take(resources->GetResources({}, ZEMIQPFResourceManagement::AllLinkTypes));
    }
    if (auto* items = As<ZEMIQPFItemMgt>(activity)) {
      used.AppendAll(Take(items->GetItems(ZEMQPFUnicodes::Item, ZEMIQPFItemMgt::Attach)));
      used.AppendAll(Take(items->GetItems(ZEMQPFUnicodes::Item, ZEMIQPFItemMgt::Detach)));
    }
    for (const ZEMBaseUnknown_var& product : used) Note(product, &Uses::activities, activity);
  }
}

// Turns a getter with an out parameter into a returned handle, so that both ends of a position can
// be read in the same way.
ZEMBaseUnknown_var Linked(ZEMIPcsPosition& position,
                          HRESULT (ZEMIPcsPosition::*getter)(ZEMBaseUnknown**)) {
  ZEMBaseUnknown_var linked;
  (position.*getter)(Out(linked));
  return linked;
}

void Succession::GatherPositions() {
  ObjectList* positions = nullptr;
  ZEMQPFPositionServices::GetAllPositions(_document, &positions);
  for (const auto& position : Answering<ZEMIPcsPosition>(Take(positions))) {
    // The two ends may name different products, in which case the position is noted under each
    // that has a copy.
    Note(Linked(*position, &ZEMIPcsPosition::GetReference), &Uses::positions, position);
    Note(Linked(*position, &ZEMIPcsPosition::GetComponent), &Uses::positions, position);
  }
}

/// The exits of a part see its placements moved, and its activities not yet: those follow once its
/// own parts are done.
void Succession::UpdateParts(const ZEMIProduct_var& resource) {
  // Holds the chain of products whose parts are still being worked on. The resource at the bottom
  // is never popped, as Run has already updated its activities.
  std::vector<ZEMIProduct_var> open{resource};
  for (int position = 2; position <= _old.Size(); ++position) {
    // Before a part is handled, the chain is cut back to its father. With R, A, A1, B, reaching B
    // pops A1 and then A, so activities are updated in the order A1, A, B; the loop at the end
    // takes care of B.
    const ZEMIProduct_var part = _old[position];
    while (open.size() > 1 && open.back() != part->GetFatherProduct()) UpdateActivities(Pop(open));
    UpdatePlacements(part);
    FixBehaviorOfCopiedResource(part);
    open.push_back(part);
  }
  while (open.size() > 1) UpdateActivities(Pop(open));
}

void Succession::UpdateActivities(const ZEMIProduct_var& product) {
  const Uses& uses = _uses[product];
  const ObjectList former{product};
  const ObjectList successor{uses.copy};
  // Two full passes: the resource links of all the activities are moved before the first item link
  // is.
  for (const auto& activity : uses.activities) UpdateLinks(activity, former, successor);
  for (const auto& activity : uses.activities)
    UpdateResourceAsItemLinks(activity, former, successor);
}

void Succession::UpdatePlacements(const ZEMIProduct_var& product) {
  const Uses& uses = _uses[product];
  for (const auto& position : Answering<ZEMIPcsPosition>(uses.positions)) {
    // The list does not tell which end named the product, so each end is read again and only a
    // matching one is replaced. The other end may belong to a product that has no copy or is
    // handled in its own turn.
    if (Linked(*position, &ZEMIPcsPosition::GetReference) == product) {
      position->SetReference(uses.copy.get());
    }
    if (Linked(*position, &ZEMIPcsPosition::GetComponent) == product) {
      position->SetComponent(uses.copy.get());
    }
  }
  ObjectList states;
  HOVFactoryOnState(_document).GetListOfAllNamedStates(product, states);
  for (const HOVIState_var& state : Reversed(Answering<HOVIState>(states))) {
    ZEMBaseUnknown_var movable;
    // A state can be listed for this product and yet have another movable, or fail to give one.
    // Such a state is left alone.
    if (FAILED(state->GetMovable(movable)) || movable != product) continue;
    state->SetMovable(uses.copy);
    state->Reserved23(uses.copy);
  }
}

void Succession::FixBehaviorOfCopiedResource(const ZEMIProduct_var& product) {
  const ObjectList extensions = FeatureOf(product).ListExtensions();
  for (const auto& exit : Answering<ZEMIQPFReparentResourceAppExit>(extensions)) {
    // Each exit gets a handle of its own, so whatever it does to the handle cannot reach the map.
    ZEMIProduct_var copy = _uses[product].copy;
    exit->FixCopiedResource(product, copy);
  }
}

void Succession::CallPostActions(const ZEMDocument* document) const {
  const auto containers =
      document->GetCompoundContainer()->ListMembers<ZEMIQPFMonoProcessContainer>();
  for (const auto& container : Answering<ZEMIQPFReparentResourcePostAction>(containers)) {
    // Copied afresh for each container, so that one which alters the lists does not affect what
    // the next receives.
    ObjectList oldResources = _old;
    ObjectList newResources = _new;
    container->UpdateAfterReparenting(oldResources, newResources);
  }
}

}  // namespace

HRESULT ZEMQPFReparentService::ReparentResource(
    const ZEMIProduct_var& resource, const ZEMIProduct_var& newFather,
    const ZEMBaseUnknown_var& pasteTarget, const ZEMIQPFProcessContainer_var& processContainer) {
  if (!IsAlive(resource) || !IsAlive(newFather) || !pasteTarget || !IsAlive(processContainer)) {
    return E_FAIL;
  }
  if (resource->GetFatherProduct() == newFather) return S_FALSE;
  const ObjectList roots = Take(processContainer->GetAllRootActivities());
  // The new father must be neither the resource nor one of its parts, as the copy would then lie
  // within what is removed at the end.
  if (FeatureOf(newFather).IsOrIsBelow(FeatureOf(resource)) ||
      !Answers<ZEMIQPFResourceManagement>(roots.FirstOrEmpty())) {
    return E_FAIL;
  }

  const ZEMIProduct_var copy = CopyAndPasteResource(resource, pasteTarget);
  if (!copy) return E_FAIL;
  // The paste target is given separately from the new father, so the result is checked. On a
  // mismatch the copy is removed while the uses still name the original.
  if (copy->GetFatherProduct() != newFather) {
    RemoveThroughContainer(copy);
    return E_FAIL;
  }
  // Has to be finished before the resource is removed below, since it reads the old product's
  // parts, position, states and extensions.
  Succession(resource, copy, roots).Run();

  // A resource that the process container lists is removed through that container, any other
  // through its own handler.
  if (Take(processContainer->GetResources()).Contains(resource)) {
    processContainer->RemoveResources(resource);
  } else {
    RemoveThroughContainer(resource);
  }
  return S_OK;
}

}  // namespace zenthra
