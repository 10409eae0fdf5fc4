// A component that adds operations to a scripting object. A script gets one by passing the name of
// its class to the object's GetItem.

#pragma once

#include "platform/scripting/IDispatch.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIVBExtension);

class ZEMIVBExtension : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIVBExtension, ZEMBaseUnknown);

 public:
  /// Binds the component to an object, and hands out the component's scripting face.
  virtual HRESULT GetObjectExtension(ZEMBaseUnknown* object, ZEMBaseDispatch*& oExtension) = 0;
};

ZEM_FORWARDER(ZEMIVBExtension, (GetObjectExtension, 2));

}  // namespace zenthra
