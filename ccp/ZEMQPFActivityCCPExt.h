// What the cut, copy and paste of all activities have in common. It is bound to no interface
// itself.

#pragma once

#include "platform/clipboard/ObjectCCP_SPEC.h"
#include "platform/documents/ZEMIContainer.h"

namespace zenthra {

class ZEM_EXPORT ZEMQPFActivityCCPExt : public ObjectCCP_SPEC {
  ZEM_COMPONENT(ZEMQPFActivityCCPExt);

 public:
  /// A copy also takes the flows between this activity and the others of the list.
  int BoundaryExtract(ObjectList& ioObjects, const ObjectList* selection,
                      const ZEMFormat* format) override;

  /// Also copies what belongs to the activity alone without being owned by it, such as its states.
  int Create(ZEMBaseUnknown_Associations& ioAssociations, const ZEMFormat* format) override;

  /// In the clipboard, an input whose supplier was not copied loses its product. Pasted with link,
  /// the activity records the one that it was copied from, unless that has gone.
  int Update(ZEMBaseUnknown_Associations& ioAssociations, const ZEMFormat* format,
             ObjectList* pasted) override;

 protected:
  bool IsInClipboard() const { return ZEMSpecIsClipSource(ContainerOf(this)); }

 private:
  /// On a copy in the clipboard: the activity that it was made from.
  Weak<ZEMSpecObject> _copySource;
};

}  // namespace zenthra
