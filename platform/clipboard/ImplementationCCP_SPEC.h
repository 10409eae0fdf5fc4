// How a container cuts, copies and pastes its features, unless its late type derives something else
// from this. A path stands for its leaf. An error of a feature passes through; nothing is undone.

#pragma once

#include "platform/clipboard/ZEMICutAndPastable.h"
#include "platform/documents/ZEMIContainer.h"

namespace zenthra {

class ZEM_EXPORT ImplementationCCP_SPEC : public ZEMBaseUnknown {
  ZEM_COMPONENT(ImplementationCCP_SPEC);

 public:
  /// Each gives the format that is named after the container's type, if there is one.
  virtual FormatList ListExtractFormats() { return OwnFormat(); }
  virtual FormatList ListPasteFormats() { return OwnFormat(); }
  virtual FormatList ListLinkFormats() { return OwnFormat(); }
  virtual FormatList ListRemoveFormats() { return OwnFormat(); }

  /// The selection, then what each of its features adds; each object once.
  virtual int BoundaryExtract(ObjectList& ioObjects, const ObjectList* selection,
                              const ZEMFormat* format);
  virtual ZEMBaseUnknown_var Extract(const ObjectList& objects, const ZEMFormat* format);
  /// When a target refuses the copies they are deleted again, and nothing is given.
  virtual ObjectList Paste(ObjectList& ioObjects, ObjectList* targets, const ZEMFormat* format);
  /// Features link in ways of their own, so there is nothing to do here.
  virtual ObjectList Link(ObjectList&, ObjectList*, const ZEMFormat*) { return {}; }

  /// A container is not itself copied: both do nothing.
  virtual int Create(ZEMBaseUnknown_Associations&, const ZEMFormat*) { return 1; }
  virtual int Update(ZEMBaseUnknown_Associations&, const ZEMFormat*, ObjectList*) { return 1; }

  /// Only what the features of the selection add, so that one of them can decline to go.
  virtual int BoundaryRemove(ObjectList& ioObjects, const ObjectList* selection,
                             const ZEMFormat* format);
  /// Objects that are gone already are passed over.
  virtual int Remove(ObjectList& objects, const ZEMFormat* format);

  HRESULT ChangeComponentState(ComponentState state) override;

 protected:
  ZEMIContainer& Container() const { return *As<ZEMIContainer>(this); }
  /// The container's late type.
  const char* GetType() const { return Container().IsA(); }

  /// A new, initialised clipboard container of this one's type and user identifier.
  ZEMIContainer_var NewTempoSpecContainer(const ZEMFormat* format) const;

  /// Has the paste done by each handler that a target names, other than this container.
  void PasteThroughHandlersOf(ObjectList& ioObjects, ObjectList& targets, const ZEMFormat* format);

  /// What a clipboard container was made from, or holds for it.
  const ObjectList& Remembered() const { return _remembered; }
  static void Remember(ObjectRef container, ObjectList objects);

 private:
  FormatList OwnFormat() const { return RegisteredFormats({GetType()}); }

  ObjectList _remembered;
};

/// The live features that the objects are, or that paths among them lead to; each once.
ZEM_EXPORT ObjectList SelectedFeatures(const ObjectList& selection);

}  // namespace zenthra
