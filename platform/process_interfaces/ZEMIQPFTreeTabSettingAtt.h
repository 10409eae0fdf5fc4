// The settings of what the tree of a process shows. Their meaning is the host's.

#pragma once

#include "platform/settings/ZEMSysSettingController.h"

namespace zenthra {

/// The component that answers, to be made with ZEMInstantiateComponent.
inline constexpr const char* kTreeTabSettings = "ZEMQPFTreeTabSettingCtrl";

ZEM_DECLARE_HANDLE(ZEMIQPFTreeTabSettingAtt);

// The interface fixes only the names of the settings and that each is an int. It declares no
// enumeration and no range, so code that gives a value a meaning has to agree on it with the host.
class ZEMIQPFTreeTabSettingAtt : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFTreeTabSettingAtt, ZEMBaseUnknown);

 public:
  ZEM_DECLARE_SETTING(ResourceFilter, int);
  ZEM_DECLARE_SETTING(ItemsFilter, int);
  ZEM_DECLARE_SETTING(ItemsPerRelationFilter, int);
  ZEM_DECLARE_SETTING(AttributesFilter, int);
  ZEM_DECLARE_SETTING(ApplicativeDataFilter, int);
  ZEM_DECLARE_SETTING(OutputProductFilter, int);
  ZEM_DECLARE_SETTING(LogicalActFilter, int);
  ZEM_DECLARE_SETTING(CollapseExpandFilter, int);
  ZEM_DECLARE_SETTING(AssignedViewer, int);
  ZEM_DECLARE_SETTING(DisplayNameMode, int);
  ZEM_DECLARE_SETTING(RenderStyle, int);
};

// The eleven entries repeat the eleven settings that the class declares, in the same order. A
// setting that is renamed or removed there has to be changed here too.
ZEM_FORWARDER(ZEMIQPFTreeTabSettingAtt, ZEM_FORWARD_SETTING(ResourceFilter),
              ZEM_FORWARD_SETTING(ItemsFilter), ZEM_FORWARD_SETTING(ItemsPerRelationFilter),
              ZEM_FORWARD_SETTING(AttributesFilter), ZEM_FORWARD_SETTING(ApplicativeDataFilter),
              ZEM_FORWARD_SETTING(OutputProductFilter), ZEM_FORWARD_SETTING(LogicalActFilter),
              ZEM_FORWARD_SETTING(CollapseExpandFilter), ZEM_FORWARD_SETTING(AssignedViewer),
              ZEM_FORWARD_SETTING(DisplayNameMode), ZEM_FORWARD_SETTING(RenderStyle));

}  // namespace zenthra
