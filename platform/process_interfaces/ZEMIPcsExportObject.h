// The structure of an object that is exported.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsExportObject);

class ZEMIPcsExportObject : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsExportObject, ZEMBaseUnknown);

 public:
  /// A new list.
  virtual HRESULT GetChildren(ZEMListValZEMBaseUnknown_var*& oChildren) = 0;
  virtual HRESULT GetPartNumber(ZEMUnicodeString& oPartNumber) = 0;
  virtual HRESULT GetInstanceName(ZEMUnicodeString& oName) = 0;
};

}  // namespace zenthra
