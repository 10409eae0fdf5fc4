// The settings of the tree tab: what a process tree shows, in which order, and how a paste works.

#include "activities/ZEMQPFSortUtilities.h"
#include "platform/process_interfaces/ZEMIATreeTabSettingAtt.h"
#include "platform/process_interfaces/ZEMIQPFTreeTabSettingAtt2.h"
#include "settings/TabSettingCtrl.h"

namespace zenthra {
namespace {

// Makes the tree tab's settings available to C++ callers and to scripts. The table pairs each
// setting with a second name, which may differ (ItemsFilter goes with ItemFilter) and is not
// unique: DisplayOrder and DisplayProcessOrder share one, so it cannot lead back to a single
// setting. The controller takes the table, a creator extension makes the controller under
// kTreeTabSettings, and another extension of that name offers the same settings to scripts. A new
// setting therefore goes into the table, the controller and the scripted class.
constexpr ZEMSysParamMap kSettings[] = {
    {"ResourceFilter", "ResourceFilter"},
    {"ItemsFilter", "ItemFilter"},
    {"ItemsPerRelationFilter", "FirstPPItemFilter"},
    {"AttributesFilter", "AttributeFilter"},
    {"ApplicativeDataFilter", "CompoundFilter"},
    {"OutputProductFilter", "ConnectorFilter"},
    {"LogicalActFilter", "LogicalActivitiesFilter"},
    {"CollapseExpandFilter", "ExpandCollapse"},
    {"AssignedViewer", "AssignedViewer"},
    {"DisplayNameMode", "DisplayNameMode"},
    {"RenderStyle", "RenderStyle"},
    {"DisplayOrder", "DisplayOrder"},
    {"DisplayProcessOrder", "DisplayOrder"},
    {"PasteSameInstance", "PasteSameInstance"},
};

}  // namespace

class ZEMQPFTreeTabSettingCtrl : public TabSettingCtrl {
  ZEM_COMPONENT(ZEMQPFTreeTabSettingCtrl);

 public:
  // The table is a constant at namespace scope, so it outlives each controller that is built on
  // it.
  ZEMQPFTreeTabSettingCtrl() : TabSettingCtrl(kSettings) {}

  // Each name here is also in the first column of kSettings. DisplayProcessOrder is kept out of
  // this list because its setter does more than store a value.
  ZEM_DEFINE_SETTING(ResourceFilter)
  ZEM_DEFINE_SETTING(ItemsFilter)
  ZEM_DEFINE_SETTING(ItemsPerRelationFilter)
  ZEM_DEFINE_SETTING(AttributesFilter)
  ZEM_DEFINE_SETTING(ApplicativeDataFilter)
  ZEM_DEFINE_SETTING(OutputProductFilter)
  ZEM_DEFINE_SETTING(LogicalActFilter)
  ZEM_DEFINE_SETTING(CollapseExpandFilter)
  ZEM_DEFINE_SETTING(AssignedViewer)
  ZEM_DEFINE_SETTING(DisplayNameMode)
  ZEM_DEFINE_SETTING(RenderStyle)
  ZEM_DEFINE_SETTING(DisplayOrder)
  ZEM_DEFINE_SETTING(PasteSameInstance)

  /// Its value has an attribute of its own, but stored locks name DisplayOrder for both.
  ZEM_DEFINE_SETTING_LOCK(DisplayProcessOrder)

  HRESULT GetDisplayProcessOrder(int& ioValue) { return Read("DisplayProcessOrder", ioValue); }

  HRESULT SetDisplayProcessOrder(int value) {
    const HRESULT result = Write("DisplayProcessOrder", value);
    // The sorting follows only after the value has been stored, so a failed write leaves it in its
    // former order and the caller gets the error. SUCCEEDED accepts any code that is not negative:
    // S_FALSE still updates the sorting, E_FAIL does not.
    if (SUCCEEDED(result)) ZEMQPFSortUtilities::SetDisplayProcessOrder(value);
    return result;
  }
};

ZEM_IMPLEMENT(ZEMQPFTreeTabSettingCtrl, Component, ZEMSysSettingController);
ZEM_TIE(ZEMIQPFTreeTabSettingAtt, ZEMQPFTreeTabSettingCtrl);
ZEM_TIE(ZEMIQPFTreeTabSettingAtt2, ZEMQPFTreeTabSettingCtrl);
ZEM_TIE(ZEMISysSettingController, ZEMQPFTreeTabSettingCtrl);

class ZEMQPFTreeTabSettingCtrlExt : public TabSettingCreator<ZEMQPFTreeTabSettingCtrl> {
  ZEM_COMPONENT(ZEMQPFTreeTabSettingCtrlExt);
};

// ZEMSessionExt instantiates the tree settings by this same constant, so the creator has to stay
// registered under it.
ZEM_IMPLEMENT(ZEMQPFTreeTabSettingCtrlExt, CodeExtension, ZEMBaseUnknown, kTreeTabSettings);
ZEM_TIE(ZEMICreateInstance, ZEMQPFTreeTabSettingCtrlExt);

class ZEMQPFTreeTabAutoSettingCtrl : public TabAutoSettingCtrl<ZEMQPFTreeTabSettingCtrl> {
  ZEM_COMPONENT(ZEMQPFTreeTabAutoSettingCtrl);

 public:
  ZEM_DEFINE_SCRIPTED_SETTING(ResourceFilter)
  ZEM_DEFINE_SCRIPTED_SETTING(ItemsFilter)
  ZEM_DEFINE_SCRIPTED_SETTING(ItemsPerRelationFilter)
  ZEM_DEFINE_SCRIPTED_SETTING(AttributesFilter)
  ZEM_DEFINE_SCRIPTED_SETTING(ApplicativeDataFilter)
  ZEM_DEFINE_SCRIPTED_SETTING(OutputProductFilter)
  ZEM_DEFINE_SCRIPTED_SETTING(LogicalActFilter)
  ZEM_DEFINE_SCRIPTED_SETTING(CollapseExpandFilter)
  ZEM_DEFINE_SCRIPTED_SETTING(AssignedViewer)
  ZEM_DEFINE_SCRIPTED_SETTING(DisplayNameMode)
  ZEM_DEFINE_SCRIPTED_SETTING(RenderStyle)
  ZEM_DEFINE_SCRIPTED_SETTING(DisplayOrder)
  ZEM_DEFINE_SCRIPTED_SETTING(DisplayProcessOrder)
  ZEM_DEFINE_SCRIPTED_SETTING(PasteSameInstance)
};

ZEM_IMPLEMENT(ZEMQPFTreeTabAutoSettingCtrl, Extension, ZEMBaseUnknown, kTreeTabSettings);
ZEM_SCRIPT_TIE(ZEMIATreeTabSettingAtt, ZEMQPFTreeTabAutoSettingCtrl);

}  // namespace zenthra
