// The base of the components through which a group of settings is read, written and locked.

#pragma once

#include <functional>
#include <span>

#include "platform/runtime/Interface.h"

namespace zenthra {

class SettingsRepository;
class ZEMSysSettingController;

/// The name under which users know a setting, and the attribute that holds it.
struct ZEMSysParamMap {
  const char* publicName;
  const char* attribute;
};

/// What a dialog needs to show one setting.
struct ZEMSettingInfo {
  enum class Level { Default, User };

  /// Lets the dialog refresh the information and change the lock without knowing the setting.
  void SetFunc(std::function<HRESULT(ZEMSettingInfo*)> infoOperation,
               std::function<HRESULT(bool)> lockOperation, ZEMSysSettingController* itsController,
               const char* itsPublicName) {
    getInfo = std::move(infoOperation);
    setLock = std::move(lockOperation);
    controller = itsController;
    publicName = itsPublicName;
  }

  Level level = Level::Default;
  bool isLocked = false;
  bool isModified = false;  ///< The user has given it a value.
  std::function<HRESULT(ZEMSettingInfo*)> getInfo;
  std::function<HRESULT(bool)> setLock;
  ZEMSysSettingController* controller = nullptr;
  const char* publicName = "";
};

ZEM_DECLARE_HANDLE(ZEMISysSettingController);

/// Apart from the reset, these act on the whole repository, which controllers may share.
class ZEMISysSettingController : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMISysSettingController, ZEMBaseUnknown);

 public:
  /// Makes the present settings those to which Rollback returns.
  virtual HRESULT Commit(int = 0) = 0;
  /// Drops the user's values of the settings with those public or attribute names; without names,
  /// of all the controller's settings.
  virtual HRESULT ResetToAdminValues(const char* const* names = nullptr, int count = 0) = 0;
  virtual HRESULT Rollback() = 0;
  /// Writes the repository to its file. A name, if given, must be the repository's.
  virtual HRESULT SaveRepository(const char* name = nullptr) = 0;
};

ZEM_FORWARDER(ZEMISysSettingController, (Commit, 1), (ResetToAdminValues, 2), (Rollback, 0),
              (SaveRepository, 1));

class ZEM_EXPORT ZEMSysSettingController : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMSysSettingController);

 public:
  /// `settings` must outlive the controller.
  ZEMSysSettingController(const char* repository, std::span<const ZEMSysParamMap> settings);

  /// Loads the repository, unless another controller has.
  virtual HRESULT Initialize();
  virtual HRESULT Commit(int);
  virtual HRESULT Rollback();
  virtual HRESULT ResetToAdminValues(const char* const* names, int count);
  virtual HRESULT SaveRepository(const char* name);

  /// Set while an administrator's tool works on the settings.
  static bool ReadDumpMode();
  static void SetDumpMode(bool on);

  static const char* MapLevel(const ZEMSettingInfo& info);
  static const char* MapLock(const ZEMSettingInfo& info);

 protected:
  /// The attribute that holds a setting; a name that is no public one is an attribute's already.
  const char* AttributeOf(const char* name) const;

  /// These give the number of values, 1 or 0. A read that gives 0 leaves the variable alone.
  int ReadAttr(const char* attribute, int& ioValue) const;
  int ReadAttr(const char* attribute, ZEMString& ioValue) const;
  int WriteAttr(const char* attribute, int value);
  int WriteAttr(const char* attribute, const ZEMString& value);

  /// `oInfo` may be null.
  HRESULT GetInfo(const char* attribute, ZEMSettingInfo* oInfo) const;
  HRESULT Lock(const char* attribute);
  HRESULT Unlock(const char* attribute);

 private:
  std::string_view _repositoryName;
  SettingsRepository& _repository;
  std::span<const ZEMSysParamMap> _settings;
};

}  // namespace zenthra

/// In an interface: the four operations of one setting. A failed read leaves the variable alone, so
/// that a caller can preset its fallback; a write fails while the setting is locked.
#define ZEM_DECLARE_SETTING(Name, Type)                       \
  virtual HRESULT Get##Name(Type& ioValue) = 0;               \
  virtual HRESULT Set##Name(const Type& value) = 0;           \
  virtual HRESULT Get##Name##Info(ZEMSettingInfo* oInfo) = 0; \
  virtual HRESULT Set##Name##Lock(bool locked) = 0

/// The same in the interface's forwarder.
#define ZEM_FORWARD_SETTING(Name) \
  (Get##Name, 1), (Set##Name, 1), (Get##Name##Info, 1), (Set##Name##Lock, 1)
