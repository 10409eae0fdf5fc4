// The settings of the verification tab.

#include "platform/process_interfaces/ZEMIAVerifTabSettingAtt.h"
#include "platform/process_interfaces/ZEMIQPFVerifTabSettingAtt.h"
#include "settings/TabSettingCtrl.h"

namespace zenthra {
namespace {

// Makes three filters of the verification tab available to C++ callers and to scripts, each paired
// here with a second name. A creator extension makes the controller under kVerifTabSettings, and
// another extension of that name offers the filters to scripts. A new filter needs an entry in the
// table, the controller and the scripted class.
constexpr ZEMSysParamMap kSettings[] = {
    {"AutoReframeFilter", "AutoRefFilter"},
    {"ImpliedResourceFilter", "ResViewFilter"},
    {"AllResourceFilter", "AllResViewFilter"},
};

}  // namespace

class ZEMQPFVerifTabSettingCtrl : public TabSettingCtrl {
  ZEM_COMPONENT(ZEMQPFVerifTabSettingCtrl);

 public:
  ZEMQPFVerifTabSettingCtrl() : TabSettingCtrl(kSettings) {}

  // The accessors come from the macro alone: unlike the process order of the tree tab, no filter
  // here has a setter written out to do further work.
  ZEM_DEFINE_SETTING(AutoReframeFilter)
  ZEM_DEFINE_SETTING(ImpliedResourceFilter)
  ZEM_DEFINE_SETTING(AllResourceFilter)
};

ZEM_IMPLEMENT(ZEMQPFVerifTabSettingCtrl, Component, ZEMSysSettingController);
ZEM_TIE(ZEMIQPFVerifTabSettingAtt, ZEMQPFVerifTabSettingCtrl);
ZEM_TIE(ZEMISysSettingController, ZEMQPFVerifTabSettingCtrl);

class ZEMQPFVerifTabSettingCtrlExt : public TabSettingCreator<ZEMQPFVerifTabSettingCtrl> {
  ZEM_COMPONENT(ZEMQPFVerifTabSettingCtrlExt);
};

ZEM_IMPLEMENT(ZEMQPFVerifTabSettingCtrlExt, CodeExtension, ZEMBaseUnknown, kVerifTabSettings);
ZEM_TIE(ZEMICreateInstance, ZEMQPFVerifTabSettingCtrlExt);

class ZEMQPFVerifTabAutoSettingCtrl : public TabAutoSettingCtrl<ZEMQPFVerifTabSettingCtrl> {
  ZEM_COMPONENT(ZEMQPFVerifTabAutoSettingCtrl);

 public:
  ZEM_DEFINE_SCRIPTED_SETTING(AutoReframeFilter)
  ZEM_DEFINE_SCRIPTED_SETTING(ImpliedResourceFilter)
  ZEM_DEFINE_SCRIPTED_SETTING(AllResourceFilter)
};

ZEM_IMPLEMENT(ZEMQPFVerifTabAutoSettingCtrl, Extension, ZEMBaseUnknown, kVerifTabSettings);
ZEM_SCRIPT_TIE(ZEMIAVerifTabSettingAtt, ZEMQPFVerifTabAutoSettingCtrl);

}  // namespace zenthra
