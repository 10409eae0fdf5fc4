// The library's own view of a product flow. An end that is unset gives S_OK and null.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsProductFlow);
ZEM_DECLARE_HANDLE(ZEMIPcsProductIO);

class ZEMIPcsProductFlow : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsProductFlow, ZEMBaseUnknown, "936E7C65-0A02-0000-0280-030D5C000000");

 public:
  virtual HRESULT GetProductOutput(ZEMIPcsProductIO** oConnector) = 0;
  virtual HRESULT GetProductInput(ZEMIPcsProductIO** oConnector) = 0;
};

ZEM_FORWARDER(ZEMIPcsProductFlow, (GetProductOutput, 1), (GetProductInput, 1));

}  // namespace zenthra
