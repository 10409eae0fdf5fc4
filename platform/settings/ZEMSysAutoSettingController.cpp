/*
 * Passes the scripting calls of a settings controller on to the ZEMISysSettingController interface
 * of the same object, and keeps no state of its own.
 */
#include "platform/settings/ZEMSysAutoSettingController.h"

#include "platform/settings/ZEMSysSettingController.h"

namespace zenthra {

HRESULT ZEMSysAutoSettingController::Commit() {
  return ZEMISysSettingController_var(this)->Commit();
}

HRESULT ZEMSysAutoSettingController::Rollback() {
  return ZEMISysSettingController_var(this)->Rollback();
}

HRESULT ZEMSysAutoSettingController::ResetToAdminValues() {
  return ZEMISysSettingController_var(this)->ResetToAdminValues();
}

HRESULT ZEMSysAutoSettingController::ResetToAdminValuesByName(const SAFEARRAY& names) {
  std::vector<const char*> texts;
  // The names are all checked before the reset, so one element that is not a text refuses the call
  // with nothing reset.
  for (const VARIANT& name : names.elements) {
    const auto* text = name.GetIf<ZEMUnicodeString>();
    if (!text) return E_INVALIDARG;
    texts.push_back(text->CastToCharPtr());
  }
  // An empty list must stop here, because the controller takes a count of 0 as a request to reset
  // all its settings.
  if (texts.empty()) return S_OK;
  return ZEMISysSettingController_var(this)->ResetToAdminValues(texts.data(),
                                                                static_cast<int>(texts.size()));
}

HRESULT ZEMSysAutoSettingController::SaveRepository() {
  return ZEMISysSettingController_var(this)->SaveRepository();
}

}  // namespace zenthra
