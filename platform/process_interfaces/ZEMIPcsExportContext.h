// Answered by a container that holds objects to export.

#pragma once

#include "platform/process_interfaces/ZEMPcsContext.h"
#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsExportContext);

class ZEMIPcsExportContext : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsExportContext, ZEMBaseUnknown);

 public:
  /// Appends the objects of the context or, given a root, that one alone. A null list is made.
  virtual HRESULT GetDataToExport(ZEMPcsContext context, ZEMListValZEMBaseUnknown_var*& ioObjects,
                                  ZEMBaseUnknown* root) = 0;
};

}  // namespace zenthra
