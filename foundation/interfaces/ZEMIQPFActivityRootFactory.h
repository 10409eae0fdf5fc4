// Gives a new process container its root activity.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIContainer);
ZEM_DECLARE_HANDLE(ZEMIQPFActivityRoot);
ZEM_DECLARE_HANDLE(ZEMIQPFActivityRootFactory);

class ZEMIQPFActivityRootFactory : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFActivityRootFactory, ZEMBaseUnknown, "7FECB75E-59E9-0000-0280-020B5B000000");

 public:
  /// The root has that type and name; without one it is a physical activity named "Process". Empty
  /// for a type that may not be instantiated. `library` is not used.
  virtual ZEMIQPFActivityRoot_var CreateActivityRoot(const ZEMUnicodeString& rootTypeName,
                                                     const ZEMIContainer_var& library) = 0;
};

ZEM_FORWARDER(ZEMIQPFActivityRootFactory, (CreateActivityRoot, 2));

}  // namespace zenthra
