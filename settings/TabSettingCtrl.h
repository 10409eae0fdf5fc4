// What the three tabs of settings have in common. Each has a controller, an extension that hands
// out its one instance, and an extension for scripts.

#pragma once

#include <utility>

#include "platform/runtime/ZEMObject.h"
#include "platform/settings/ZEMSysAutoSettingController.h"
#include "platform/settings/ZEMSysSettingController.h"

namespace zenthra {

class TabSettingCtrl : public ZEMSysSettingController {
 protected:
  explicit TabSettingCtrl(std::span<const ZEMSysParamMap> settings)
      : ZEMSysSettingController("TorvaConfig", settings) {}

  template <class T>
  HRESULT Read(const char* attribute, T& ioValue) const {
    return ReadAttr(attribute, ioValue) == 1 ? S_OK : E_FAIL;
  }

  template <class T>
  HRESULT Write(const char* attribute, const T& value) {
    return WriteAttr(attribute, value) == 1 ? S_OK : E_FAIL;
  }

  HRESULT Describe(const char* publicName, ZEMSettingInfo* oInfo) {
    const HRESULT result = GetInfo(AttributeOf(publicName), oInfo);
    if (SUCCEEDED(result) && oInfo) {
      oInfo->SetFunc(std::bind_front(&TabSettingCtrl::Describe, this, publicName),
                     std::bind_front(&TabSettingCtrl::SetLock, this, publicName), this, publicName);
    }
    return result;
  }

  HRESULT SetLock(const char* publicName, bool locked) {
    return locked ? Lock(AttributeOf(publicName)) : Unlock(AttributeOf(publicName));
  }
};

template <class Controller>
class TabSettingCreator : public ZEMBaseUnknown {
 public:
  /// Only the request that creates the controller learns that it could not be initialised.
  HRESULT CreateInstance(void** oObject) {
    static Controller* instance = nullptr;
    if (!oObject) return E_FAIL;
    if (!instance) {
      instance = Make<Controller>().Detach();
      if (FAILED(instance->Initialize())) return E_FAIL;
      instance->Commit(0);
    }
    *oObject = ZEMISysSettingController_var(instance).Detach();
    return *oObject ? S_OK : E_FAIL;
  }
};

template <class Controller>
class TabAutoSettingCtrl : public ZEMSysAutoSettingController {
 protected:
  Controller& Settings() { return *Handle<Controller>(this); }

  HRESULT Describe(HRESULT (Controller::*getInfo)(ZEMSettingInfo*), BSTR& oAdminLevel,
                   BSTR& oLocked, VARIANT_BOOL& oModified) {
    ZEMSettingInfo info;
    const HRESULT result = (Settings().*getInfo)(&info);
    if (FAILED(result)) return result;
    HandOutText(Controller::MapLevel(info), oAdminLevel);
    HandOutText(Controller::MapLock(info), oLocked);
    oModified = ToVariantBool(info.isModified);
    return S_OK;
  }

  using ControllerClass = Controller;
};

}  // namespace zenthra

// clang-format off

/// In a controller: the information and the lock of the setting of that public name.
#define ZEM_DEFINE_SETTING_LOCK(Name)                                              \
  HRESULT Get##Name##Info(ZEMSettingInfo* oInfo) { return Describe(#Name, oInfo); } \
  HRESULT Set##Name##Lock(bool locked) { return SetLock(#Name, locked); }

/// All four operations of an integer setting.
#define ZEM_DEFINE_SETTING(Name)                                                \
  HRESULT Get##Name(int& ioValue) { return Read(AttributeOf(#Name), ioValue); } \
  HRESULT Set##Name(int value) { return Write(AttributeOf(#Name), value); }     \
  ZEM_DEFINE_SETTING_LOCK(Name)

/// The same two in a scripting controller.
#define ZEM_DEFINE_SCRIPTED_LOCK(Name)                                                       \
  HRESULT Get##Name##Info(BSTR& oAdminLevel, BSTR& oLocked, VARIANT_BOOL& oModified) {       \
    return Describe(&ControllerClass::Get##Name##Info, oAdminLevel, oLocked, oModified);     \
  }                                                                                          \
  HRESULT Set##Name##Lock(VARIANT_BOOL locked) { return Settings().Set##Name##Lock(locked); }

#define ZEM_DEFINE_SCRIPTED_SETTING(Name)                                      \
  HRESULT get_##Name(int& oValue) { return Settings().Get##Name(oValue = 0); } \
  HRESULT put_##Name(int value) { return Settings().Set##Name(value); }        \
  ZEM_DEFINE_SCRIPTED_LOCK(Name)

// clang-format on
