// The setting of the activity libraries that every new process loads.

#pragma once

#include "platform/settings/ZEMSysSettingController.h"

namespace zenthra {

/// The component that answers, to be made with ZEMInstantiateComponent.
inline constexpr const char* kLibTabSettings = "ZEMQPFLibTabSettingCtrl";

ZEM_DECLARE_HANDLE(ZEMIQPFLibTabSettingAtt);

class ZEMIQPFLibTabSettingAtt : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFLibTabSettingAtt, ZEMBaseUnknown);

 public:
  /// A read appends to the list. A path that holds ";;" reads back split there.
  ZEM_DECLARE_SETTING(ListOfLibraryFilePath, ZEMListValZEMUnicodeString);
};

ZEM_FORWARDER(ZEMIQPFLibTabSettingAtt, ZEM_FORWARD_SETTING(ListOfLibraryFilePath));

}  // namespace zenthra
