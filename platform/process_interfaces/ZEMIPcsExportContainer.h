// Lets an application's container in a process document add its data to an exported document.

#pragma once

#include "platform/process_interfaces/ZEMPcsContext.h"
#include "platform/runtime/Interface.h"

namespace zenthra {

class ZEMDocument;
ZEM_DECLARE_HANDLE(ZEMIPcsExportContainer);

class ZEMIPcsExportContainer : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsExportContainer, ZEMBaseUnknown);

 public:
  virtual HRESULT IsApplicable(ZEMPcsContext context, bool& oApplicable) = 0;
  /// Called once the products of `target` are complete.
  virtual HRESULT ImportData(ZEMPcsContext context, ZEMDocument* target) = 0;
};

}  // namespace zenthra
