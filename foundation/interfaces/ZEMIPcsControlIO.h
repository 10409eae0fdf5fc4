// The library's own view of a control input or output. No filter object is supported.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsControlIO);
ZEM_DECLARE_HANDLE(ZEMISpecObject);

class ZEMIPcsControlIO : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsControlIO, ZEMBaseUnknown, "936E7C56-19CD-0000-0280-030D5C000000");

 public:
  /// Makes a flow, held by the process. `reserved` must be null.
  virtual void ConnectTo(const ZEMBaseUnknown_var& other, ZEMBaseUnknown* reserved) = 0;
  /// Makes a flow between any input and any output, held by `holder`.
  virtual void ConnectToUnder(const ZEMBaseUnknown_var& other,
                              const ZEMBaseUnknown_var& holder) = 0;
  virtual void Reserved3() = 0;
  /// Appends to the list, which it makes when there is none.
  virtual HRESULT GetControlFlows(ZEMListValZEMBaseUnknown_var** ioFlows,
                                  ZEMBaseUnknown* filter) = 0;
  /// A new list.
  virtual HRESULT GetLinkedIOs(ZEMListValZEMBaseUnknown_var** oConnectors,
                               ZEMBaseUnknown* filter) = 0;
  virtual HRESULT GetActivity(ZEMISpecObject** oActivity) = 0;
};

ZEM_FORWARDER(ZEMIPcsControlIO, (ConnectTo, 2), (ConnectToUnder, 2), (Reserved3, 0),
              (GetControlFlows, 2), (GetLinkedIOs, 2), (GetActivity, 1));

}  // namespace zenthra
