// Lets an object choose what scripts get for it.

#pragma once

#include "platform/scripting/IDispatch.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIBaseAccess);

class ZEMIBaseAccess : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIBaseAccess, ZEMBaseUnknown);

 public:
  virtual HRESULT GetBase(ZEMBaseDispatch*& oBase) = 0;
};

ZEM_FORWARDER(ZEMIBaseAccess, (GetBase, 1));

/// The scripting base that the object chooses or, when it does not choose, any face that it has.
inline IDispatch_var ScriptBaseOf(ObjectRef object) {
  ZEMIBaseAccess* access = As<ZEMIBaseAccess>(object);
  if (!access) return object;
  IDispatch_var base;
  access->GetBase(Out(base));
  return base;
}

}  // namespace zenthra
