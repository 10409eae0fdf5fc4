// A settings controller as scripts see it.

#pragma once

#include "platform/scripting/ZEMIABase.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIASettingController);

class ZEMIASettingController : public ZEMIABase {
  ZEM_INTERFACE(ZEMIASettingController, ZEMIABase);

 public:
  virtual HRESULT Commit() = 0;
  virtual HRESULT Rollback() = 0;
  virtual HRESULT ResetToAdminValues() = 0;
  virtual HRESULT ResetToAdminValuesByName(const SAFEARRAY& names) = 0;
  virtual HRESULT SaveRepository() = 0;
};

ZEM_SCRIPTABLE(ZEMIASettingController, (Commit, 0), (Rollback, 0), (ResetToAdminValues, 0),
               (ResetToAdminValuesByName, 1), (SaveRepository, 0));

/// The base of the extensions of a controller that answer such an interface.
class ZEM_EXPORT ZEMSysAutoSettingController : public ZEMBaseObject {
 public:
  HRESULT Commit();
  HRESULT Rollback();
  HRESULT ResetToAdminValues();
  /// No names reset nothing.
  HRESULT ResetToAdminValuesByName(const SAFEARRAY& names);
  HRESULT SaveRepository();
};

}  // namespace zenthra

/// In a scripting interface: the information and the lock of one setting.
#define ZEM_DECLARE_SCRIPTED_LOCK(Name)                                                           \
  virtual HRESULT Get##Name##Info(BSTR& oAdminLevel, BSTR& oLocked, VARIANT_BOOL& oModified) = 0; \
  virtual HRESULT Set##Name##Lock(VARIANT_BOOL locked) = 0
#define ZEM_SCRIPTED_LOCK(Name) (Get##Name##Info, 3), (Set##Name##Lock, 1)

/// An integer setting as a property, with its information and its lock.
#define ZEM_DECLARE_SCRIPTED_SETTING(Name)     \
  virtual HRESULT get_##Name(int& oValue) = 0; \
  virtual HRESULT put_##Name(int value) = 0;   \
  ZEM_DECLARE_SCRIPTED_LOCK(Name)
#define ZEM_SCRIPTED_SETTING(Name) (get_##Name, 1), (put_##Name, 1), ZEM_SCRIPTED_LOCK(Name)
