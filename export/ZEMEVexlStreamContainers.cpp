// The containers that an export to the exchange format passes over.

#include "platform/exchange/ZEMIVexlStream.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

class ZEMEVexlStreamContainers : public ZEMExtIVexlStream {
  ZEM_COMPONENT(ZEMEVexlStreamContainers);

 public:
  using ZEMExtIVexlStream::Stream;
  // Success with nothing written lets the export go on past such a container. The manager is not
  // looked at, so null is accepted here, while the activity's stream answers it with E_INVALIDARG.
  HRESULT Stream(ZEMIVexlExportManager*) override { return S_OK; }

  HRESULT GetXmlSection(ZEMUnicodeString& oFile, ZEMUnicodeString& oSection) const {
    oFile = oSection = ZEMUnicodeString();
    return S_OK;
  }
};

ZEM_IMPLEMENT(ZEMEVexlStreamContainers, CodeExtension, ZEMBaseUnknown, "HOVBehaviorCont",
              "HOVProgCont");
ZEM_TIE(ZEMIVexlStream, ZEMEVexlStreamContainers);

}  // namespace zenthra
