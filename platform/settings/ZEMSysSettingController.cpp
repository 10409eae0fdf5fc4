/*
 * Gives a component access to its group of settings in a SettingsRepository that it finds by name.
 * The table of ZEMSysParamMap turns public names into attributes, and derived classes read, write
 * and lock by attribute through the protected methods. Initialize should come first, since it
 * brings in the values of the file.
 */
#include "platform/settings/ZEMSysSettingController.h"

#include "platform/runtime/Binding.h"
#include "platform/settings/SettingsRepository.h"

namespace zenthra {
namespace {

// One flag for the whole process, not one for each controller.
bool isDumpMode = false;

template <class T>
int Read(const SettingsRepository& repository, const char* attribute, T& ioValue) {
  // Null comes out both for a missing attribute and for a value of the other type, so reading a
  // stored text as an integer counts as no value.
  const T* value = std::get_if<T>(repository.Find(attribute));
  if (value) ioValue = *value;
  return value ? 1 : 0;
}

}  // namespace

ZEM_IMPLEMENT(ZEMSysSettingController, Component, ZEMBaseUnknown);

// The name is kept as a view, so the text behind `repository` must outlive the controller too.
ZEMSysSettingController::ZEMSysSettingController(const char* repository,
                                                 std::span<const ZEMSysParamMap> settings)
    : _repositoryName(repository),
      _repository(SettingsRepository::Named(repository)),
      _settings(settings) {}

HRESULT ZEMSysSettingController::Initialize() {
  return _repository.IsLoaded() ? S_OK : _repository.Load();
}

HRESULT ZEMSysSettingController::Commit(int) {
  _repository.Commit();
  return S_OK;
}

HRESULT ZEMSysSettingController::Rollback() {
  _repository.Rollback();
  return S_OK;
}

HRESULT ZEMSysSettingController::ResetToAdminValues(const char* const* names, int count) {
  if (!names || count <= 0) {
    for (const ZEMSysParamMap& setting : _settings) _repository.Reset(setting.attribute);
    return S_OK;
  }
  for (const char* name : std::span(names, count)) {
    // Null entries are skipped. A locked setting keeps its value, because the repository's Reset
    // passes over it, and the result is still S_OK.
    if (name) _repository.Reset(AttributeOf(name));
  }
  return S_OK;
}

HRESULT ZEMSysSettingController::SaveRepository(const char* name) {
  // One side is a string_view, so this compares the texts and not the pointers.
  return name && name != _repositoryName ? E_INVALIDARG : _repository.Save();
}

bool ZEMSysSettingController::ReadDumpMode() { return isDumpMode; }

void ZEMSysSettingController::SetDumpMode(bool on) { isDumpMode = on; }

const char* ZEMSysSettingController::MapLevel(const ZEMSettingInfo& info) {
  return info.level == ZEMSettingInfo::Level::User ? "User" : "Default";
}

const char* ZEMSysSettingController::MapLock(const ZEMSettingInfo& info) {
  return info.isLocked ? "Locked" : "Unlocked";
}

const char* ZEMSysSettingController::AttributeOf(const char* name) const {
  const auto found =
      std::ranges::find(_settings, std::string_view(name), &ZEMSysParamMap::publicName);
  // Without a match the caller's own pointer comes back, so the result may live only as long as
  // `name`.
  return found == _settings.end() ? name : found->attribute;
}

int ZEMSysSettingController::ReadAttr(const char* attribute, int& ioValue) const {
  return Read(_repository, attribute, ioValue);
}

int ZEMSysSettingController::ReadAttr(const char* attribute, ZEMString& ioValue) const {
  return Read(_repository, attribute, ioValue);
}

int ZEMSysSettingController::WriteAttr(const char* attribute, int value) {
  // The bool becomes the count: 0 means that the attribute is locked and nothing was written.
  return _repository.Write(attribute, value);
}

int ZEMSysSettingController::WriteAttr(const char* attribute, const ZEMString& value) {
  return _repository.Write(attribute, value);
}

HRESULT ZEMSysSettingController::GetInfo(const char* attribute, ZEMSettingInfo* oInfo) const {
  if (!oInfo) return S_OK;
  // A stored value counts as modified whatever it is. A lock alone does not, so a setting can be
  // locked and still be at level Default.
  oInfo->isModified = _repository.Find(attribute) != nullptr;
  oInfo->isLocked = _repository.IsLocked(attribute);
  oInfo->level = oInfo->isModified ? ZEMSettingInfo::Level::User : ZEMSettingInfo::Level::Default;
  return S_OK;
}

HRESULT ZEMSysSettingController::Lock(const char* attribute) {
  _repository.SetLocked(attribute, true);
  return S_OK;
}

HRESULT ZEMSysSettingController::Unlock(const char* attribute) {
  _repository.SetLocked(attribute, false);
  return S_OK;
}

}  // namespace zenthra
