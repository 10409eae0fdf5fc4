// Finds, during a paste, what the links of the copies should point at in the target document.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

class ZEMDocument;
class ZEMError;
ZEM_DECLARE_HANDLE(ZEMIQPFCCPLinkResolver);

class ZEMIQPFCCPLinkResolver : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFCCPLinkResolver, ZEMBaseUnknown);

 public:
  /// The counterpart of a linked product, with a reference. `kind` is a ZEMQPFLinkKind.
  virtual HRESULT SolveLink(ZEMBaseUnknown* linked, unsigned char kind, ZEMDocument* target,
                            ZEMBaseUnknown** oSolution) = 0;
  /// Keeps an error, to be thrown when the paste ends. E_FAIL for any but the first.
  virtual HRESULT LogError(ZEMError* error) = 0;
};

ZEM_FORWARDER(ZEMIQPFCCPLinkResolver, (SolveLink, 4), (LogError, 1));

}  // namespace zenthra
