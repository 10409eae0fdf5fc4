#include "platform/exchange/ZEMIReporter.h"

#include "platform/documents/ZEMSession.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

ZEM_IMPLEMENT(ZEMIReporterInfo, Component, ZEMBaseUnknown);

class SessionReporterExt : public ZEMIReporter {
  ZEM_COMPONENT(SessionReporterExt);

 public:
  void AddInfo(ObjectRef object, const ZEMUnicodeString& message) override {
    _entries.Append(Make<ZEMIReporterInfo>(object, message));
  }
  ZEMListPtrZEMIReporterInfo GetInfoList() override { return _entries; }
  void Clear() override { _entries.RemoveAll(); }

 private:
  ZEMListPtrZEMIReporterInfo _entries;
};

ZEM_IMPLEMENT(SessionReporterExt, DirectExtension, ZEMIReporter, "ZEMSession");
ZEM_BOA(ZEMIReporter, SessionReporterExt);

ZEMIReporter& SessionReporter() { return *As<ZEMIReporter>(ZEMSession::GetPtrSession()); }

}  // namespace zenthra
