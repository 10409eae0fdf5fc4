// The settings of process identifiers.

#pragma once

#include "platform/process_interfaces/ZEMIQPFLibTabSettingAtt.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFLibTabSettingAtt2);

class ZEMIQPFLibTabSettingAtt2 : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFLibTabSettingAtt2, ZEMBaseUnknown);

 public:
  /// The path of the script that gives activities their identifiers.
  ZEM_DECLARE_SETTING(ProcessIDScript, ZEMUnicodeString);
  /// Unless 0, the children of one father have different identifiers.
  ZEM_DECLARE_SETTING(IDUniqueSetting, int);
};

ZEM_FORWARDER(ZEMIQPFLibTabSettingAtt2, ZEM_FORWARD_SETTING(ProcessIDScript),
              ZEM_FORWARD_SETTING(IDUniqueSetting));

}  // namespace zenthra
