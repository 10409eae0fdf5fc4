// A product flow: what leaves one activity enters another.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFProductFlow);
ZEM_DECLARE_HANDLE(ZEMIQPFProductIO);

class ZEMIQPFProductFlow : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFProductFlow, ZEMBaseUnknown);

 public:
  virtual ZEMIQPFProductIO_var GetProductOutput() = 0;
  virtual ZEMIQPFProductIO_var GetProductInput() = 0;
};

ZEM_FORWARDER(ZEMIQPFProductFlow, (GetProductOutput, 0), (GetProductInput, 0));

}  // namespace zenthra
