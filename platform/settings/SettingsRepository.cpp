/*
 * Holds named groups of settings in memory and moves them to and from a text file. Load parses the
 * file into a new state that becomes both the current and the committed one. Reads, writes and
 * locks work on the current state, and Save writes that one, committed or not. Locks are part of
 * the state, so Rollback restores them together with the values.
 */
#include "platform/settings/SettingsRepository.h"

#include <filesystem>
#include <iomanip>
#include <sstream>

#include "platform/runtime/Environment.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Immortal.h"
#include "platform/runtime/ZEMError.h"
#include "platform/runtime/ZEMMsgCatalog.h"

namespace zenthra {
namespace {

constexpr std::string_view kCatalog = "ZEMSettings";

const ZEMMsgCatalog kMessages(kCatalog, {{"CannotRead", "Cannot read the settings \"/p1\": /p2."},
                                         {"CannotSave", "Cannot save the settings \"/p1\": /p2."}});

HRESULT Failure(std::string_view key, const std::string& path, const std::string& reason) {
  return ZEMError::GetReturn(ZEMErrorSeverity::Failure,
                             MakeError<ZEMInputError>(key, kCatalog, {path, reason}));
}

std::string ConfigurationDirectory() {
  // Only an absolute XDG_CONFIG_HOME counts. A relative or empty one falls back to HOME, and
  // without HOME the result is empty, which GetPath passes on and Save refuses.
  const std::string configured = ZEMGetEnvValue("XDG_CONFIG_HOME").value_or("");
  if (configured.starts_with('/')) return configured;
  const std::string home = ZEMGetEnvValue("HOME").value_or("");
  return home.empty() ? home : home + "/.config";
}

}  // namespace

SettingsRepository& SettingsRepository::Named(const std::string& name) {
  static Immortal<std::map<std::string, SettingsRepository>> repositories;
  // An existing repository is kept, and a map does not move its elements, so the reference stays
  // valid while other names are added.
  return repositories->try_emplace(name, SettingsRepository(name)).first->second;
}

std::string SettingsRepository::GetPath() const {
  const std::string directory = ConfigurationDirectory();
  return directory.empty() ? directory : directory + "/zenthra/" + _name + ".settings";
}

bool SettingsRepository::Parse(const std::string& content, State& oState) {
  std::istringstream input(content);
  for (std::string kind, attribute; input >> kind;) {
    input >> attribute;
    if (kind == "integer") {
      input >> oState.values[attribute].emplace<int>();
    } else if (kind == "text") {
      input >> std::quoted(oState.values[attribute].emplace<std::string>());
    } else if (kind == "lock") {
      oState.locks.insert(attribute);
    } else {
      return false;
    }
    // Catches a missing attribute, a missing value and a number that does not fit: "integer
    // UniqueCheck 1" stores 1, while "integer UniqueCheck x" fails the stream and refuses the
    // whole content.
    if (!input) return false;
  }
  return true;
}

HRESULT SettingsRepository::Load() {
  const std::string path = GetPath();
  std::string content;
  if (ZEMFileAccess(path) == 0) {
    const std::error_code error = ReadFile(path, content);
    if (error) return Failure("CannotRead", path, error.message());
  }
  // Parse fills its state line by line, so a separate one keeps the present settings whole when a
  // later line is damaged.
  State loaded;
  if (!Parse(content, loaded)) return Failure("CannotRead", path, "it is damaged");
  _current = _committed = std::move(loaded);
  _isLoaded = true;
  return S_OK;
}

HRESULT SettingsRepository::Save() const {
  const std::string path = GetPath();
  if (path.empty()) return Failure("CannotSave", _name, "there is no configuration directory");
  // Until a Load succeeds, the memory may lack what the file holds, and saving would lose it.
  // Where no file exists there is nothing to lose, so a first save works without Load.
  if (!_isLoaded && ZEMFileAccess(path) == 0) {
    return Failure("CannotSave", path, "the present file could not be read");
  }
  std::ostringstream content;
  for (const auto& [attribute, value] : _current.values) {
    if (const int* number = std::get_if<int>(&value)) {
      content << "integer " << attribute << ' ' << *number << '\n';
    } else {
      // Quoting escapes quotes and backslashes, so a text with spaces comes back whole through the
      // same manipulator in Parse.
      content << "text " << attribute << ' ' << std::quoted(std::get<std::string>(value)) << '\n';
    }
  }
  for (const std::string& attribute : _current.locks) content << "lock " << attribute << '\n';

  std::error_code error;
  std::filesystem::create_directories(ZEMSplitPath(path).directory, error);
  if (!error) error = WriteFileAtomically(path, content.str());
  return error ? Failure("CannotSave", path, error.message()) : S_OK;
}

// The pointer leads into the current state, so do not keep it across Reset, Rollback or Load.
const SettingsRepository::Value* SettingsRepository::Find(const std::string& attribute) const {
  const auto found = _current.values.find(attribute);
  return found == _current.values.end() ? nullptr : &found->second;
}

bool SettingsRepository::Write(const std::string& attribute, Value value) {
  if (IsLocked(attribute)) return false;
  _current.values[attribute] = std::move(value);
  return true;
}

void SettingsRepository::Reset(const std::string& attribute) {
  if (!IsLocked(attribute)) _current.values.erase(attribute);
}

// A lock leaves the value as it is, and an attribute without a value can have one too.
void SettingsRepository::SetLocked(const std::string& attribute, bool locked) {
  if (locked) {
    _current.locks.insert(attribute);
  } else {
    _current.locks.erase(attribute);
  }
}

}  // namespace zenthra
