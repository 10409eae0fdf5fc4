// How a feature is cut, copied and pasted, unless its late type derives something else from this.

#pragma once

#include "platform/clipboard/ZEMICutAndPastable.h"

namespace zenthra {

class ZEM_EXPORT ObjectCCP_SPEC : public ZEMBaseUnknown {
  ZEM_COMPONENT(ObjectCCP_SPEC);

 public:
  /// The formats, Extract and Link are those of the feature's container.
  virtual FormatList ListExtractFormats();
  virtual FormatList ListPasteFormats();
  virtual FormatList ListLinkFormats();
  virtual FormatList ListRemoveFormats();
  virtual ZEMBaseUnknown_var Extract(const ObjectList& objects, const ZEMFormat* format);
  virtual ObjectList Link(ObjectList& ioObjects, ObjectList* targets, const ZEMFormat* format);

  /// Both append the feature, and give 1.
  virtual int BoundaryExtract(ObjectList& ioObjects, const ObjectList* selection,
                              const ZEMFormat* format);
  virtual int BoundaryRemove(ObjectList& ioObjects, const ObjectList* selection,
                             const ZEMFormat* format);

  /// Copies the feature with all that it owns, and records each pair. The copies still point where
  /// their sources do. A feature is copied once, however often it is asked.
  virtual int Create(ZEMBaseUnknown_Associations& ioAssociations, const ZEMFormat* format);
  /// Points the copy at the other copies. What it names beside those, it keeps.
  virtual int Update(ZEMBaseUnknown_Associations& ioAssociations, const ZEMFormat* format,
                     ObjectList* pasted);
  /// Takes nothing in, and gives the objects back.
  virtual ObjectList Paste(ObjectList& ioObjects, ObjectList* targets, const ZEMFormat* format);

  /// Removes the feature through its life cycle.
  virtual int Remove(ObjectList& objects, const ZEMFormat* format);
};

}  // namespace zenthra
