// Lets an application carry the data of an exported object over to the instance that stands for it.

#pragma once

#include "platform/process_interfaces/ZEMPcsContext.h"
#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsExportStructure);

class ZEMIPcsExportStructure : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsExportStructure, ZEMBaseUnknown);

 public:
  virtual HRESULT IsApplicable(ZEMPcsContext context, ZEMBaseUnknown* target,
                               bool& oApplicable) = 0;
  virtual HRESULT Duplicate(ZEMPcsContext context, ZEMBaseUnknown* target) = 0;
};

}  // namespace zenthra
