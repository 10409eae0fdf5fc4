// What process, library and simulation containers have in common: start-ups and a version stamp.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFInternalProcessCont);
ZEM_DECLARE_HANDLE(ZEMISpecObject);

/// The version of a container that has no stamp.
inline constexpr const char* kVersionNotDefined = "Version not defined";

class ZEMIQPFInternalProcessCont : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFInternalProcessCont, ZEMBaseUnknown, "858B1E62-4399-0000-0280-030E14000000");

 public:
  /// Sought in the process catalog, then in the container's libraries. Empty for an unknown name.
  virtual ZEMISpecObject_var GetStartUp(const ZEMUnicodeString& typeName) = 0;

  /// All the processes of a document share one stamp.
  virtual void SetVersion(const ZEMString& release) = 0;
  virtual ZEMString GetVersion() = 0;
};

ZEM_FORWARDER(ZEMIQPFInternalProcessCont, (GetStartUp, 1), (SetVersion, 1), (GetVersion, 0));

}  // namespace zenthra
