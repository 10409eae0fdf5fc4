// The library's own view of a product input or output. No filter object is supported.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsProductIO);
ZEM_DECLARE_HANDLE(ZEMISpecObject);

class ZEMIPcsProductIO : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsProductIO, ZEMBaseUnknown, "936E7C69-3008-0000-0280-030D5C000000");

 public:
  virtual HRESULT GetItem(ZEMBaseUnknown** oItem) = 0;
  virtual void SetProductInstance(const ZEMBaseUnknown_var& item) = 0;
  virtual HRESULT GetDefaultItem(ZEMBaseUnknown** oItem) = 0;
  virtual void SetDefaultItem(const ZEMBaseUnknown_var& item) = 0;
  /// Makes a flow, held by the process. `reserved` must be null.
  virtual void ConnectTo(const ZEMBaseUnknown_var& other, ZEMBaseUnknown* reserved) = 0;
  /// Makes a flow between any input and any output, held by `holder`.
  virtual void ConnectToUnder(const ZEMBaseUnknown_var& other,
                              const ZEMBaseUnknown_var& holder) = 0;
  virtual HRESULT GetProductFlows(ZEMListValZEMBaseUnknown_var** oFlows,
                                  ZEMBaseUnknown* filter) = 0;
  virtual HRESULT GetLinkedIOs(ZEMListValZEMBaseUnknown_var** oConnectors,
                               ZEMBaseUnknown* filter) = 0;
  virtual HRESULT GetActivity(ZEMISpecObject** oActivity) = 0;
  virtual void SetLabel(const ZEMUnicodeString& label) = 0;
  virtual ZEMUnicodeString GetLabel() = 0;
};

ZEM_FORWARDER(ZEMIPcsProductIO, (GetItem, 1), (SetProductInstance, 1), (GetDefaultItem, 1),
              (SetDefaultItem, 1), (ConnectTo, 2), (ConnectToUnder, 2), (GetProductFlows, 2),
              (GetLinkedIOs, 2), (GetActivity, 1), (SetLabel, 1), (GetLabel, 0));

}  // namespace zenthra
