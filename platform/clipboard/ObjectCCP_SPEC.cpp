/*
 * Gives a single feature its default part in cut, copy and paste, and leaves formats, Extract and
 * Link to its container. Copying has two phases that share one table of associations: Create runs
 * on the source and records its copy, then Update runs on the copy and points it at the other
 * copies.
 */
#include "platform/clipboard/ObjectCCP_SPEC.h"

#include "platform/clipboard/FeatureCloner.h"
#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

/// Calls an operation of a feature's container. A removed feature gives an empty result.
template <class Result, class... Parameters, class... Arguments>
Result AskContainer(ObjectRef feature, Result (ZEMICutAndPastable::*operation)(Parameters...),
                    Arguments&&... arguments) {
  // The call is virtual, so a container type with its own handler answers in its own way.
  // Reference parameters stay references: Link hands on the caller's list itself.
  auto* container = As<ZEMICutAndPastable>(ContainerOf(feature));
  return container ? (container->*operation)(std::forward<Arguments>(arguments)...) : Result();
}

}  // namespace

ZEM_IMPLEMENT(ObjectCCP_SPEC, Extension, ZEMBaseUnknown, "ZEMSpecObject");
ZEM_TIE(ZEMICutAndPastable, ObjectCCP_SPEC);

FormatList ObjectCCP_SPEC::ListExtractFormats() {
  return AskContainer(this, &ZEMICutAndPastable::ListExtractFormats);
}

FormatList ObjectCCP_SPEC::ListPasteFormats() {
  return AskContainer(this, &ZEMICutAndPastable::ListPasteFormats);
}

FormatList ObjectCCP_SPEC::ListLinkFormats() {
  return AskContainer(this, &ZEMICutAndPastable::ListLinkFormats);
}

FormatList ObjectCCP_SPEC::ListRemoveFormats() {
  return AskContainer(this, &ZEMICutAndPastable::ListRemoveFormats);
}

ZEMBaseUnknown_var ObjectCCP_SPEC::Extract(const ObjectList& objects, const ZEMFormat* format) {
  return AskContainer(this, &ZEMICutAndPastable::Extract, objects, format);
}

ObjectList ObjectCCP_SPEC::Link(ObjectList& ioObjects, ObjectList* targets,
                                const ZEMFormat* format) {
  return AskContainer(this, &ZEMICutAndPastable::Link, ioObjects, targets, format);
}

int ObjectCCP_SPEC::BoundaryExtract(ObjectList& ioObjects, const ObjectList*, const ZEMFormat*) {
  ioObjects.Append(this);
  return 1;
}

int ObjectCCP_SPEC::BoundaryRemove(ObjectList& ioObjects, const ObjectList*, const ZEMFormat*) {
  ioObjects.Append(this);
  return 1;
}

int ObjectCCP_SPEC::Create(ZEMBaseUnknown_Associations& ioAssociations, const ZEMFormat*) {
  // Cloning an owner records its components too, so they end here when their own turn comes. A
  // source that was paired with null is passed over as well.
  if (ioAssociations.HasAssociation(this)) return 1;
  auto* container = As<ZEMIContainer>(ioAssociations.IsAssociatedTo(ContainerOf(this)));
  if (!container) return 0;
  FeatureCloner(ioAssociations).Clone(FeatureOf(this), *container);
  return 1;
}

int ObjectCCP_SPEC::Update(ZEMBaseUnknown_Associations& ioAssociations, const ZEMFormat*,
                           ObjectList*) {
  if (IsExpired()) return 0;
  // Relinking comes first, so that the links announced are those the copy ends up with.
  FeatureCloner(ioAssociations).Relink(FeatureOf(this));
  FeatureCloner::AnnounceLinks(FeatureOf(this));
  return 1;
}

ObjectList ObjectCCP_SPEC::Paste(ObjectList& ioObjects, ObjectList*, const ZEMFormat*) {
  // The caller's list stays untouched, so a container that pastes onto such a feature does not
  // take this for a refusal.
  return ioObjects;
}

int ObjectCCP_SPEC::Remove(ObjectList&, const ZEMFormat*) {
  RemoveObject(this);
  return 1;
}

}  // namespace zenthra
