// The protocol of cut, copy and paste, which containers and their features both answer.
//
// A copy goes from a document to the clipboard, and a paste from the clipboard to a document. Each
// is asked of a container, which calls Create on every source and then Update on every copy; a
// paste ends with Paste on each target. Integer results are not 0 on success. A format may be null.

#pragma once

#include "platform/clipboard/ZEMBaseUnknown_Associations.h"
#include "platform/clipboard/ZEMFormat.h"
#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMICutAndPastable);

class ZEMICutAndPastable : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMICutAndPastable, ZEMBaseUnknown);

 public:
  virtual FormatList ListExtractFormats() = 0;
  /// Appends all that travels with the selection. Without one, the clipboard's container appends
  /// what there is to paste in that format.
  virtual int BoundaryExtract(ObjectList& ioObjects, const ObjectList* selection,
                              const ZEMFormat* format) = 0;
  /// A new clipboard container with copies of the objects. It lasts until ZEMDiscardClip.
  virtual ZEMBaseUnknown_var Extract(const ObjectList& objects, const ZEMFormat* format) = 0;

  /// The preferred one first.
  virtual FormatList ListPasteFormats() = 0;
  /// A container copies the objects into itself and gives the copies at the top. A target is handed
  /// those to take them in, or refuses them by emptying the list.
  virtual ObjectList Paste(ObjectList& ioObjects, ObjectList* targets, const ZEMFormat* format) = 0;
  /// Copies this source into the container that is associated to its own.
  virtual int Create(ZEMBaseUnknown_Associations& ioAssociations, const ZEMFormat* format) = 0;
  /// Finishes this copy, once all the others exist. `pasted` holds those at the top.
  virtual int Update(ZEMBaseUnknown_Associations& ioAssociations, const ZEMFormat* format,
                     ObjectList* pasted) = 0;

  virtual FormatList ListLinkFormats() = 0;
  /// Makes the targets link to the objects rather than take copies, and gives what it made.
  virtual ObjectList Link(ObjectList& ioObjects, ObjectList* targets, const ZEMFormat* format) = 0;

  virtual FormatList ListRemoveFormats() = 0;
  /// Appends all that goes when the selection does.
  virtual int BoundaryRemove(ObjectList& ioObjects, const ObjectList* selection,
                             const ZEMFormat* format) = 0;
  virtual int Remove(ObjectList& objects, const ZEMFormat* format) = 0;
};

ZEM_FORWARDER(ZEMICutAndPastable, (ListExtractFormats, 0), (BoundaryExtract, 3), (Extract, 2),
              (ListPasteFormats, 0), (Paste, 3), (Create, 2), (Update, 3), (ListLinkFormats, 0),
              (Link, 3), (ListRemoveFormats, 0), (BoundaryRemove, 3), (Remove, 2));

/// Answered by a target that has another object do some of its work.
class ZEMISearchObject : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMISearchObject, ZEMBaseUnknown);

 public:
  /// The object that answers the interface for this one, if any.
  virtual ZEMBaseUnknown_var SearchObject(const IID& interface) = 0;
};

ZEM_FORWARDER(ZEMISearchObject, (SearchObject, 1));

}  // namespace zenthra
