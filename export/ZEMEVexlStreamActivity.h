// Writes an activity and all below it to the exchange format. See docs/exchange-format.md.

#pragma once

#include "platform/exchange/ZEMIVexlStream.h"

namespace zenthra {

class ZEMEVexlStreamActivity : public ZEMExtIVexlStream {
  ZEM_COMPONENT(ZEMEVexlStreamActivity);

 public:
  // ZEMIVexlStream
  using ZEMExtIVexlStream::Stream;
  HRESULT Stream(ZEMIVexlExportManager* manager) override;
  HRESULT GetXmlSection(ZEMUnicodeString& oFile, ZEMUnicodeString& oSection) const;

  /// Forgets the references that have been written. The top activity does so when it finishes, and
  /// whoever runs an export must when it ends in any other way.
  static void DropRegistry();
};

}  // namespace zenthra
