// Instantiates, in a process container, an activity type that the caller holds already.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFProcessCreation);

class ZEMIQPFProcessCreation : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFProcessCreation, ZEMBaseUnknown, "11EA9330-A584-4D27-853E-5A5EF3424856");

 public:
  /// Without a type feature, `text` names the type of a logical activity. `*oActivity` is a
  /// ZEMIQPFAbstractActivity with a reference for the caller. E_FAIL for a type that may not be
  /// instantiated; throws "InputERR_1002" for a feature or a name that is no type.
  virtual HRESULT CreateActivity(ZEMBaseUnknown* typeObject, const ZEMUnicodeString& text,
                                 ZEMBaseUnknown** oActivity) = 0;
};

}  // namespace zenthra
