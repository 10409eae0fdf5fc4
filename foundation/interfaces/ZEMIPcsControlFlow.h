// The library's own view of a control flow. An end that is unset gives E_FAIL.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsControlFlow);
ZEM_DECLARE_HANDLE(ZEMIPcsControlIO);

class ZEMIPcsControlFlow : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsControlFlow, ZEMBaseUnknown, "936E7C51-EE08-0000-0280-030D5C000000");

 public:
  virtual HRESULT GetControlOutput(ZEMIPcsControlIO** oConnector) = 0;
  virtual HRESULT GetControlInput(ZEMIPcsControlIO** oConnector) = 0;
};

}  // namespace zenthra
