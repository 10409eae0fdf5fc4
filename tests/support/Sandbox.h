// What keeps a test apart from the machine and from other tests.

#pragma once

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zenthra::test {

/// A new directory that is removed with everything in it, also where a new process of the test
/// program (see InNewProcess) ends without destroying it.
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

/// Runs `body` in a new process of the test program, which has decided nothing yet of what the
/// library decides once a process, as the switches that it reads once. That process inherits the
/// environment as it is at the call, and runs the test again from its start, fixture included, up
/// to the call, and then the body; so what comes before the call is done twice. The body's failures
/// and leaks, an exception or a crash fail the test.
void InNewProcess(const std::function<void()>& body);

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

/// Limits the files that the process writes to `bytes`, for a scope. A write past that fails, as on
/// a full disk, rather than ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit();

 private:
  rlimit _former{};
  void (*_formerHandler)(int);
};

}  // namespace zenthra::test
