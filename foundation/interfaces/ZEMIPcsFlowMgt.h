// Makes the control flows and connectors of an activity. The reserved operations do nothing.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsFlowMgt);

class ZEMIPcsFlowMgt : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsFlowMgt, ZEMBaseUnknown, "936E7C60-0BF2-0000-0280-030D5C000000");

 public:
  virtual HRESULT CreateControlFlow(ZEMBaseUnknown* next, ZEMBaseUnknown_var& oFlow,
                                    bool skipCheck) = 0;
  virtual HRESULT Reserved2() { return E_NOTIMPL; }
  /// CreateControlFlow with the check. It leaves `oFlow` alone.
  virtual HRESULT LinkTo(ZEMBaseUnknown* next, ZEMBaseUnknown_var& oFlow) = 0;
  virtual HRESULT Reserved4() { return E_NOTIMPL; }
  virtual HRESULT Reserved5() { return E_NOTIMPL; }
  virtual HRESULT Reserved6() { return E_NOTIMPL; }
  virtual HRESULT Reserved7() { return E_NOTIMPL; }
  virtual void Reserved8() {}
  virtual HRESULT Reserved9() { return E_NOTIMPL; }
  virtual HRESULT Reserved10() { return E_NOTIMPL; }
  virtual HRESULT Reserved11() { return E_NOTIMPL; }
  virtual HRESULT Reserved12() { return E_NOTIMPL; }
  virtual HRESULT Reserved13() { return E_NOTIMPL; }

  /// Judge these by the connector that they hand out, not by their result.
  virtual HRESULT CreateProductInput(ZEMBaseUnknown** oInput, const ZEMBaseUnknown_var& item) = 0;
  virtual HRESULT CreateControlInput(ZEMBaseUnknown** oInput) = 0;
  virtual HRESULT CreateProductOutput(ZEMBaseUnknown** oOutput, const ZEMBaseUnknown_var& item) = 0;
  virtual HRESULT CreateControlOutput(ZEMBaseUnknown** oOutput) = 0;

  virtual HRESULT Reserved18() { return E_NOTIMPL; }
  virtual HRESULT Reserved19() { return E_NOTIMPL; }
  virtual HRESULT Reserved20() { return E_NOTIMPL; }
  virtual HRESULT Reserved21() { return E_NOTIMPL; }
  virtual HRESULT Reserved22() { return E_NOTIMPL; }
  virtual HRESULT Reserved23() { return E_NOTIMPL; }
  virtual HRESULT Reserved24() { return E_NOTIMPL; }
  virtual HRESULT Reserved25() { return E_NOTIMPL; }
};

}  // namespace zenthra
