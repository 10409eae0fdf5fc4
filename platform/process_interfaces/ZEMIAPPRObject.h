// An activity as a node of the tree of products, processes and resources, for scripts.

#pragma once

#include "platform/scripting/ZEMIABase.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIAPPRObject);
ZEM_DECLARE_HANDLE(ZEMIAPPRObjects);

class ZEMIAPPRObject : public ZEMIABase {
  ZEM_INTERFACE(ZEMIAPPRObject, ZEMIABase);

 public:
  virtual HRESULT get_PPRObjects(ZEMIAPPRObjects*& oChildren) = 0;
  virtual HRESULT GetInterfaceByName(const BSTR& name, ZEMBaseUnknown*& oFace) = 0;
};

ZEM_SCRIPTABLE(ZEMIAPPRObject, (get_PPRObjects, 1), (GetInterfaceByName, 2));

}  // namespace zenthra
