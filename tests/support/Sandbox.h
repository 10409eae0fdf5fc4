// What keeps a test apart from the machine and from other tests.

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zenthra::test {

/// A new directory that is removed with everything in it.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory();

  const std::string& Path() const { return _path; }
  std::string Path(std::string_view file) const { return _path + "/" + std::string(file); }

  /// Writes a file and gives its path.
  std::string Write(std::string_view file, std::string_view content) const;

 private:
  std::string _path;
};

/// The content of a file, which must exist.
std::string ContentOf(const std::string& path);

/// Sets an environment variable, or given null unsets it, for a scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value);
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment();

 private:
  std::string _name;
  std::optional<std::string> _former;
};

}  // namespace zenthra::test
