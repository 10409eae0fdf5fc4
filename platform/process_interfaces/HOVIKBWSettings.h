// What a data-management system has laid down for the properties of an object.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(HOVIKBWSettings);

class HOVIKBWSettings : public ZEMBaseUnknown {
  ZEM_INTERFACE(HOVIKBWSettings, ZEMBaseUnknown);

 public:
  virtual HRESULT GetPropertySetting(const ZEMUnicodeString& property,
                                     const ZEMUnicodeString& setting, int& oValue) = 0;
};

ZEM_FORWARDER(HOVIKBWSettings, (GetPropertySetting, 3));

}  // namespace zenthra
