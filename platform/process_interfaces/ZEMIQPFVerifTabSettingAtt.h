// The settings of the verification views. Their meaning is the host's.

#pragma once

#include "platform/settings/ZEMSysSettingController.h"

namespace zenthra {

/// The component that answers, to be made with ZEMInstantiateComponent.
inline constexpr const char* kVerifTabSettings = "ZEMQPFVerifTabSettingCtrl";

ZEM_DECLARE_HANDLE(ZEMIQPFVerifTabSettingAtt);

class ZEMIQPFVerifTabSettingAtt : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFVerifTabSettingAtt, ZEMBaseUnknown);

 public:
  ZEM_DECLARE_SETTING(AutoReframeFilter, int);
  ZEM_DECLARE_SETTING(ImpliedResourceFilter, int);
  ZEM_DECLARE_SETTING(AllResourceFilter, int);
};

ZEM_FORWARDER(ZEMIQPFVerifTabSettingAtt, ZEM_FORWARD_SETTING(AutoReframeFilter),
              ZEM_FORWARD_SETTING(ImpliedResourceFilter), ZEM_FORWARD_SETTING(AllResourceFilter));

}  // namespace zenthra
