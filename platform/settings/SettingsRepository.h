// Named settings, each an integer or a text, kept in $XDG_CONFIG_HOME/zenthra/<name>.settings.
//
// A write can be read at once. Commit and Rollback concern what is in memory; only Save touches the
// file, which has one line for each value or lock:
//
//   integer UniqueCheck 1
//   text CustomVBScript "/home/ann/id.lua"
//   lock UniqueCheck

#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

#include "platform/runtime/Export.h"
#include "platform/runtime/Result.h"

namespace zenthra {

class ZEM_EXPORT SettingsRepository {
 public:
  using Value = std::variant<int, std::string>;

  /// The one repository of that name, which never ends.
  static SettingsRepository& Named(const std::string& name);

  /// Empty when the user has no configuration directory.
  std::string GetPath() const;

  /// Replaces all settings by those of the file; there are none without one. A file that cannot be
  /// read is a failure that changes nothing.
  HRESULT Load();
  bool IsLoaded() const { return _isLoaded; }
  /// Fails rather than overwrite a file that could not be read.
  HRESULT Save() const;

  void Commit() { _committed = _current; }
  void Rollback() { _current = _committed; }

  /// Null for an attribute that has no value.
  const Value* Find(const std::string& attribute) const;
  /// Both leave a locked attribute alone; Write then gives false.
  bool Write(const std::string& attribute, Value value);
  void Reset(const std::string& attribute);

  bool IsLocked(const std::string& attribute) const { return _current.locks.contains(attribute); }
  void SetLocked(const std::string& attribute, bool locked);

 private:
  struct State {
    std::map<std::string, Value> values;
    std::set<std::string> locks;
  };

  explicit SettingsRepository(std::string name) : _name(std::move(name)) {}

  static bool Parse(const std::string& content, State& oState);

  std::string _name;
  State _current;
  State _committed;
  bool _isLoaded = false;
};

}  // namespace zenthra
