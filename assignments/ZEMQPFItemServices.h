// Whether a selected object is an item or a resource, and which items an activity uses.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

class ZEMIAResource;
class ZEMPathElement;
ZEM_DECLARE_HANDLE(ZEMIQPFAbstractActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFResourceManagement);

class ZEM_EXPORT ZEMQPFItemServices {
 public:
  ZEMQPFItemServices() = delete;

  enum EnumSelectedObject : int {
    Neither = 0,
    Item = 1,
    Resource = 2,
    AttachedResource = 3,
    DetachedResource = 4,
    UsedResource = 5,
    RunningOnResource = 6,
    UnassignedResource = 7,
  };

  /// Neither, Item or Resource, by the context in which the selected product lies.
  static int DetermineItemOrResource(const ZEMPathElement& path,
                                     const ZEMIQPFActivity_var& activity);
  static EnumSelectedObject GetSelectionType(ZEMIAResource* object,
                                             ZEMIQPFResourceManagement_var& activity);

  /// The same, with Resource refined into the first way in which the activity holds it.
  static EnumSelectedObject GetAssignmentType(ZEMIAResource* object,
                                              ZEMIQPFResourceManagement_var& activity);

  /// Appends the items of a type ("Item" for all) that the activity processes, those on the way to
  /// its Stop node, and those of all activities before it. The list ends up without duplicates.
  static HRESULT GetUsedItem(const ZEMIQPFAbstractActivity_var& activity,
                             ZEMListValZEMBaseUnknown_var* ioItems, const ZEMUnicodeString& type);
};

}  // namespace zenthra
