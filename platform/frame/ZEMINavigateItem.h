// An exit through which an application shows other objects in place of those of a class.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMINavigateItem);

class ZEMINavigateItem : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMINavigateItem, ZEMBaseUnknown);

 public:
  /// `oShown` counts only when the result is S_OK.
  virtual HRESULT GetObjectToShow(const ZEMUnicodeString& className,
                                  const ZEMBaseUnknown_var& object,
                                  const ZEMUnicodeString& contextName,
                                  ZEMBaseUnknown_var& oShown) = 0;
};

ZEM_FORWARDER(ZEMINavigateItem, (GetObjectToShow, 4));

}  // namespace zenthra
