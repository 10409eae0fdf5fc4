// The settings of the order of children and of pasting.

#pragma once

#include "platform/process_interfaces/ZEMIQPFTreeTabSettingAtt.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFTreeTabSettingAtt2);

class ZEMIQPFTreeTabSettingAtt2 : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFTreeTabSettingAtt2, ZEMBaseUnknown);

 public:
  ZEM_DECLARE_SETTING(DisplayOrder, int);
  /// 0 leaves children in their stored order. Its information and lock are those of DisplayOrder.
  ZEM_DECLARE_SETTING(DisplayProcessOrder, int);
  ZEM_DECLARE_SETTING(PasteSameInstance, int);
};

ZEM_FORWARDER(ZEMIQPFTreeTabSettingAtt2, ZEM_FORWARD_SETTING(DisplayOrder),
              ZEM_FORWARD_SETTING(DisplayProcessOrder), ZEM_FORWARD_SETTING(PasteSameInstance));

}  // namespace zenthra
