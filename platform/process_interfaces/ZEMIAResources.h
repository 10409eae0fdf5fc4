// The resources of an activity, for scripts. A resource that is added or removed is handed back.

#pragma once

#include "platform/scripting/ZEMIABase.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIAResource);
ZEM_DECLARE_HANDLE(ZEMIAResources);

class ZEMIAResources : public ZEMIACollection {
  ZEM_INTERFACE(ZEMIAResources, ZEMIACollection);

 public:
  virtual HRESULT Item(const VARIANT& index, ZEMIAResource*& oResource) = 0;
  virtual HRESULT Add(ZEMIAResource* resource, ZEMIAResource*& oResource) = 0;
  /// The kinds are 1 (uses), 2 (runs on), 5 (attaches) and 6 (detaches). A refusal is S_FALSE.
  virtual HRESULT AddByAssignmentType(ZEMIAResource* resource, int kind,
                                      ZEMIAResource*& oResource) = 0;
  virtual HRESULT RemoveByAssignmentType(ZEMIAResource* resource, int kind,
                                         ZEMIAResource*& oResource) = 0;
};

ZEM_SCRIPTABLE(ZEMIAResources, (Item, 2), (Add, 2), (AddByAssignmentType, 3),
               (RemoveByAssignmentType, 3));

}  // namespace zenthra
