// The verification settings, for scripts.

#pragma once

#include "platform/settings/ZEMSysAutoSettingController.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIAVerifTabSettingAtt);

/// A setting that has no value reads as 0 or empty, with E_FAIL.
class ZEMIAVerifTabSettingAtt : public ZEMIASettingController {
  ZEM_INTERFACE(ZEMIAVerifTabSettingAtt, ZEMIASettingController);

 public:
  ZEM_DECLARE_SCRIPTED_SETTING(AutoReframeFilter);
  ZEM_DECLARE_SCRIPTED_SETTING(ImpliedResourceFilter);
  ZEM_DECLARE_SCRIPTED_SETTING(AllResourceFilter);
};

ZEM_SCRIPTABLE(ZEMIAVerifTabSettingAtt, ZEM_SCRIPTED_SETTING(AutoReframeFilter),
               ZEM_SCRIPTED_SETTING(ImpliedResourceFilter),
               ZEM_SCRIPTED_SETTING(AllResourceFilter));

}  // namespace zenthra
