// Cut, copy, paste and drag of the activities that a user handles in a process tree.

#pragma once

#include "ccp/ZEMQPFActivityCCPExt.h"

namespace zenthra {

class ZEM_EXPORT ZEMQPFPhysicalActivityCCPExt : public ZEMQPFActivityCCPExt {
  ZEM_COMPONENT(ZEMQPFPhysicalActivityCCPExt);

 public:
  /// Also appends, without counting them, the resource requirements of the whole subtree.
  int BoundaryExtract(ObjectList& ioObjects, const ObjectList* selection,
                      const ZEMFormat* format) override;

  /// A root declines to go. During a drag, any other activity is noted for ForbidThisPaste.
  int BoundaryRemove(ObjectList& ioObjects, const ObjectList* selection,
                     const ZEMFormat* format) override;

  /// The copy has no label and is no root. A paste without items drops its item assignments.
  int Create(ZEMBaseUnknown_Associations& ioAssociations, const ZEMFormat* format) override;

  /// A pasted activity lets go of the positions, states and 3D context of another document, and of
  /// those of its items that refuse the paste.
  int Update(ZEMBaseUnknown_Associations& ioAssociations, const ZEMFormat* format,
             ObjectList* pasted) override;

  /// Makes the pasted activities its children, and holds the flows between them. One that would
  /// make a resource assignment cyclic is left without a father.
  ObjectList Paste(ObjectList& ioObjects, ObjectList* targets, const ZEMFormat* format) override;

 protected:
  /// Whether a target is, or lies below, an activity that is being dragged in this transaction.
  static bool ForbidThisPaste(const ObjectList* targets);
};

}  // namespace zenthra
