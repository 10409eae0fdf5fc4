// The session's list of the problems that a user is to be shown after an operation.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIReporter);
ZEM_DECLARE_HANDLE(ZEMIReporterInfo);

class ZEM_EXPORT ZEMIReporterInfo final : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMIReporterInfo);

 public:
  ZEMIReporterInfo(ObjectRef object, const ZEMUnicodeString& message)
      : _object(object.get()), _message(message) {}

  const ZEMBaseUnknown_var& GetObject() const { return _object; }
  const ZEMUnicodeString& GetMessage() const { return _message; }

 private:
  ZEMBaseUnknown_var _object;
  ZEMUnicodeString _message;
};

using ZEMListPtrZEMIReporterInfo = List<ZEMIReporterInfo_var>;

class ZEMIReporter : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIReporter, ZEMBaseUnknown);

 public:
  virtual void AddInfo(ObjectRef object, const ZEMUnicodeString& message) = 0;
  /// Oldest first. Entries stay until the list is cleared.
  virtual ZEMListPtrZEMIReporterInfo GetInfoList() = 0;
  virtual void Clear() = 0;
};

/// That of the session.
ZEM_EXPORT ZEMIReporter& SessionReporter();

}  // namespace zenthra
