// The tree settings, for scripts.

#pragma once

#include "platform/settings/ZEMSysAutoSettingController.h"

namespace zenthra {

// Declares the interface through which scripts reach the tree settings, on top of what
// ZEMIASettingController offers. Each setting is named twice, once in the class body and once in
// the scripting table at the end, and the two lists hold the same names in the same order.
ZEM_DECLARE_HANDLE(ZEMIATreeTabSettingAtt);

/// A setting that has no value reads as 0 or empty, with E_FAIL.
class ZEMIATreeTabSettingAtt : public ZEMIASettingController {
  ZEM_INTERFACE(ZEMIATreeTabSettingAtt, ZEMIASettingController);

 public:
  // The macro is given a name but no value type, so these settings all share one form.
  // ZEMIALibTabSettingAtt instead writes out its accessors, where a value may be a SAFEARRAY or a
  // BSTR.
  ZEM_DECLARE_SCRIPTED_SETTING(ResourceFilter);
  ZEM_DECLARE_SCRIPTED_SETTING(ItemsFilter);
  ZEM_DECLARE_SCRIPTED_SETTING(ItemsPerRelationFilter);
  ZEM_DECLARE_SCRIPTED_SETTING(AttributesFilter);
  ZEM_DECLARE_SCRIPTED_SETTING(ApplicativeDataFilter);
  ZEM_DECLARE_SCRIPTED_SETTING(OutputProductFilter);
  ZEM_DECLARE_SCRIPTED_SETTING(LogicalActFilter);
  ZEM_DECLARE_SCRIPTED_SETTING(CollapseExpandFilter);
  ZEM_DECLARE_SCRIPTED_SETTING(AssignedViewer);
  ZEM_DECLARE_SCRIPTED_SETTING(DisplayNameMode);
  ZEM_DECLARE_SCRIPTED_SETTING(RenderStyle);
  ZEM_DECLARE_SCRIPTED_SETTING(DisplayOrder);
  ZEM_DECLARE_SCRIPTED_SETTING(DisplayProcessOrder);
  ZEM_DECLARE_SCRIPTED_SETTING(PasteSameInstance);
};

// A setting added, renamed or dropped in the class needs the same change here, since this table is
// a separate list.
ZEM_SCRIPTABLE(ZEMIATreeTabSettingAtt, ZEM_SCRIPTED_SETTING(ResourceFilter),
               ZEM_SCRIPTED_SETTING(ItemsFilter), ZEM_SCRIPTED_SETTING(ItemsPerRelationFilter),
               ZEM_SCRIPTED_SETTING(AttributesFilter), ZEM_SCRIPTED_SETTING(ApplicativeDataFilter),
               ZEM_SCRIPTED_SETTING(OutputProductFilter), ZEM_SCRIPTED_SETTING(LogicalActFilter),
               ZEM_SCRIPTED_SETTING(CollapseExpandFilter), ZEM_SCRIPTED_SETTING(AssignedViewer),
               ZEM_SCRIPTED_SETTING(DisplayNameMode), ZEM_SCRIPTED_SETTING(RenderStyle),
               ZEM_SCRIPTED_SETTING(DisplayOrder), ZEM_SCRIPTED_SETTING(DisplayProcessOrder),
               ZEM_SCRIPTED_SETTING(PasteSameInstance));

}  // namespace zenthra
