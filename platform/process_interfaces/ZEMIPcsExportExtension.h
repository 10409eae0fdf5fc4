// Lets a feature extension of an exported product copy itself to the instance that stands for it.

#pragma once

#include "platform/process_interfaces/ZEMPcsContext.h"
#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsExportExtension);

class ZEMIPcsExportExtension : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsExportExtension, ZEMBaseUnknown);

 public:
  virtual HRESULT IsApplicable(ZEMPcsContext context, ZEMBaseUnknown* target,
                               bool& oApplicable) = 0;
  virtual HRESULT Duplicate(ZEMPcsContext context, ZEMBaseUnknown* target) = 0;
};

}  // namespace zenthra
