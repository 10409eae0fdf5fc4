// The operations by kind of ZEMIAResources, as an extension of a scripting activity.

#pragma once

#include "platform/scripting/ZEMIABase.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIAResource);
ZEM_DECLARE_HANDLE(ZEMIAResources2);

class ZEMIAResources2 : public ZEMIABase {
  ZEM_INTERFACE(ZEMIAResources2, ZEMIABase);

 public:
  virtual HRESULT Add(ZEMIAResource* resource, int kind, ZEMIAResource*& oResource) = 0;
  virtual HRESULT Remove(ZEMIAResource* resource, int kind, ZEMIAResource*& oResource) = 0;
};

ZEM_SCRIPTABLE(ZEMIAResources2, (Add, 3), (Remove, 3));

}  // namespace zenthra
