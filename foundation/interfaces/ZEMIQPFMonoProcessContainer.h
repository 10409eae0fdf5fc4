// Answered by the container that holds one process.

#pragma once

#include "platform/process_interfaces/ZEMIQPFContainer.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFActivityRoot);
ZEM_DECLARE_HANDLE(ZEMIQPFMonoProcessContainer);

class ZEMIQPFMonoProcessContainer : public ZEMIQPFContainer {
  ZEM_INTERFACE(ZEMIQPFMonoProcessContainer, ZEMIQPFContainer,
                "80C32EB9-E1F5-0000-0280-020B5B000000");

 public:
  /// Empty when the container has no root.
  virtual ZEMIQPFActivityRoot_var GetActivityRoot() = 0;
};

ZEM_FORWARDER(ZEMIQPFMonoProcessContainer, (GetActivityRoot, 0));

}  // namespace zenthra
