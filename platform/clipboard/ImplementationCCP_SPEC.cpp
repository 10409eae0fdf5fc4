/*
 * Copies features between containers: Extract fills a new clip from the live container, and Paste
 * fills the live container from the objects of a clip. Both go through CopyInto, which creates the
 * copies, relinks them and only then lets them update themselves, all over one table of
 * associations. A clip remembers its top copies, and BoundaryExtract falls back on these when it
 * is given no selection.
 */
#include "platform/clipboard/ImplementationCCP_SPEC.h"

#include "platform/clipboard/Clip.h"
#include "platform/clipboard/FeatureCloner.h"
#include "platform/frame/ZEMPathElement.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/ScopeExit.h"

namespace zenthra {
namespace {

constexpr int kWithoutCleanUp = 1;

/// Calls Create on the features, on what they own and on what their entries show, owners first.
void CreateAll(const ObjectList& features, ZEMIContainer& target,
               ZEMBaseUnknown_Associations& ioAssociations, const ZEMFormat* format) {
  // Stops an object that is reached twice, as when a component is selected along with its owner,
  // and relations that run in a circle.
  IdentitySet seen;
  std::vector<ZEMSpecObject_var> pending;
  PushReversed(pending, features);
  while (!pending.empty()) {
    const ZEMSpecObject_var source = Pop(pending);
    if (!IsAlive(source) || !seen.Insert(source)) continue;
    if (!ioAssociations.HasAssociation(source->Container())) {
      ioAssociations.AddAssociation(source->Container(), &target);
    }
    As<ZEMICutAndPastable>(source)->Create(ioAssociations, format);
    // The last one pushed is popped first, so the components go on reversed to be visited in their
    // own order.
    PushReversed(pending, source->ListComponents());
    pending.push_back(
        source->GetSpecObject(ZEMKeySetObjectSpecsModeler::GetKeyFeatAggrCfg_RelatedTo));
  }
}

/// Copies the objects, and gives those of their copies that lie in `target` and under no other.
ObjectList CopyInto(ZEMIContainer& target, const ObjectList& objects,
                    ZEMBaseUnknown_Associations& ioAssociations, const ZEMFormat* format) {
  const ObjectList features = SelectedFeatures(objects);
  CreateAll(features, target, ioAssociations, format);
  // Before any Update, which may edit its copy and must not reach a source through it.
  FeatureCloner(ioAssociations).RelinkAll();

  // Picked before the updates, which receive the list and may change it. A copy that already has a
  // place, such as a component under its owner's copy, is no top.
  ObjectList tops;
  for (const ZEMBaseUnknown_var& feature : features) {
    const auto* copy = As<ZEMSpecObject>(ioAssociations.IsAssociatedTo(feature));
    if (copy && copy->Container() == &target && !copy->HasPlace()) tops.Append(copy);
  }
  // The loop walks a separate list, so an Update may add pairs meanwhile. It may also remove
  // copies that are still to come, hence the check on each turn.
  for (const auto& copy : Answering<ZEMSpecObject>(ioAssociations.GetIsAssociatedTo())) {
    if (IsAlive(copy)) As<ZEMICutAndPastable>(copy)->Update(ioAssociations, format, &tops);
  }
  tops.RemoveIf([](const auto& copy) { return !IsAlive(copy); });
  return tops;
}

/// Stops at a target that empties the list.
void HandToTargets(ObjectList& ioObjects, ObjectList* targets, const ZEMFormat* format) {
  if (!targets) return;
  for (const ZEMICutAndPastable_var target : SelectedFeatures(*targets)) {
    if (!ioObjects.empty()) target->Paste(ioObjects, targets, format);
  }
}

}  // namespace

ZEM_IMPLEMENT(ImplementationCCP_SPEC, Extension, ZEMBaseUnknown, "ZEMIContainer");
ZEM_TIE(ZEMICutAndPastable, ImplementationCCP_SPEC);

// Paths are resolved before duplicates are dropped, so a path to A, A itself and B give just A and
// B.
ObjectList SelectedFeatures(const ObjectList& selection) {
  ObjectList features;
  for (const ZEMBaseUnknown_var& selected : selection) {
    const auto* feature = As<ZEMSpecObject>(LeafOf(selected));
    if (IsAlive(feature)) features.Append(feature);
  }
  features.RemoveDuplicates();
  return features;
}

int ImplementationCCP_SPEC::BoundaryExtract(ObjectList& ioObjects, const ObjectList* selection,
                                            const ZEMFormat* format) {
  const ObjectList features = SelectedFeatures(selection ? *selection : _remembered);
  ioObjects.AppendAll(features);
  for (const ZEMICutAndPastable_var feature : features) {
    feature->BoundaryExtract(ioObjects, selection, format);
  }
  // A plain feature appends itself again, so A and B have become A, B, A, B by now.
  ioObjects.RemoveDuplicates();
  return !ioObjects.empty();
}

ZEMIContainer_var ImplementationCCP_SPEC::NewTempoSpecContainer(const ZEMFormat* format) const {
  return IsExpired() ? nullptr : NewClip(Container(), format ? format->Name() : "");
}

void ImplementationCCP_SPEC::Remember(ObjectRef container, ObjectList objects) {
  // If the container's handler does not derive from this class, nothing is remembered.
  auto* extension = ImplementerAs<ImplementationCCP_SPEC>(ZEMICutAndPastable_var(container.get()));
  if (extension) extension->_remembered = std::move(objects);
}

ZEMBaseUnknown_var ImplementationCCP_SPEC::Extract(const ObjectList& objects,
                                                   const ZEMFormat* format) {
  ZEMIContainer_var clip = NewTempoSpecContainer(format);
  if (!clip) return nullptr;
  // Discards the clip if the copying throws. On success the exchange below empties the variable
  // before this guard runs, so the clip that is handed out survives.
  const ScopeExit unlessHandedOut([&clip] { ZEMDiscardClip(clip); });
  ZEMBaseUnknown_Associations associations;
  Remember(clip, CopyInto(*clip, objects, associations, format));
  return std::exchange(clip, nullptr);
}

ObjectList ImplementationCCP_SPEC::Paste(ObjectList& ioObjects, ObjectList* targets,
                                         const ZEMFormat* format) {
  if (IsExpired()) return {};
  ZEMBaseUnknown_Associations associations;
  ObjectList pasted = CopyInto(Container(), ioObjects, associations, format);
  HandToTargets(pasted, targets, format);
  // An empty list counts as a refusal, whether the targets emptied it or no top was left. The
  // associations also reach the copies of components, which were never in the list.
  if (pasted.empty()) {
    for (const auto& copy : Answering<ZEMSpecObject>(associations.GetIsAssociatedTo())) {
      copy->remove(kWithoutCleanUp);
    }
  }
  return pasted;
}

void ImplementationCCP_SPEC::PasteThroughHandlersOf(ObjectList& ioObjects, ObjectList& targets,
                                                    const ZEMFormat* format) {
  for (const auto& target : Answering<ZEMISearchObject>(targets)) {
    const ZEMICutAndPastable_var handler = target->SearchObject(ZEMICutAndPastable::ClassId());
    // Leaving out this handler keeps a paste that is passed on from coming straight back here.
    if (handler && handler != this) handler->Paste(ioObjects, &targets, format);
  }
}

int ImplementationCCP_SPEC::BoundaryRemove(ObjectList& ioObjects, const ObjectList* selection,
                                           const ZEMFormat* format) {
  // Unlike BoundaryExtract, this does not fall back on the remembered objects.
  if (!selection) return 0;
  for (const ZEMICutAndPastable_var feature : SelectedFeatures(*selection)) {
    feature->BoundaryRemove(ioObjects, selection, format);
  }
  return !ioObjects.empty();
}

int ImplementationCCP_SPEC::Remove(ObjectList& objects, const ZEMFormat* format) {
  for (const ZEMICutAndPastable_var feature : SelectedFeatures(objects)) {
    // Removing one feature may take later ones of the list with it, so each is checked again just
    // before its turn.
    if (IsAlive(feature)) feature->Remove(objects, format);
  }
  return 1;
}

HRESULT ImplementationCCP_SPEC::ChangeComponentState(ComponentState) {
  _remembered.RemoveAll();
  return S_OK;
}

}  // namespace zenthra
