// An exit for extensions of a resource that is moved, by copying it, to a new father.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIProduct);

class ZEMIQPFReparentResourceAppExit : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFReparentResourceAppExit, ZEMBaseUnknown,
                "5449EB36-01F4-44C1-B375-B0813364BD0B");

 public:
  virtual HRESULT FixCopiedResource(const ZEMIProduct_var& original, ZEMIProduct_var& copy) = 0;
};

ZEM_FORWARDER(ZEMIQPFReparentResourceAppExit, (FixCopiedResource, 2));

}  // namespace zenthra
