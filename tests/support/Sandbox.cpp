#include "tests/support/Sandbox.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <system_error>

#include "platform/runtime/Environment.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Immortal.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace zenthra::test {
namespace {

/// What the temporary directories of the process have made and not yet removed.
std::set<std::string>& LiveDirectories() {
  static Immortal<std::set<std::string>> directories;
  return *directories;
}

void RemoveAll(const std::string& directory) {
  std::error_code ignored;
  std::filesystem::remove_all(directory, ignored);
}

void SetVariable(const char* name, const char* value) {
  if (value) {
    ::setenv(name, value, 1);
  } else {
    ::unsetenv(name);
  }
}

/// Writes each failure of a new process's body where the test in the parent shows it: on the
/// standard error, which a death test hands to its parent.
class FailureWriter : public testing::ScopedFakeTestPartResultReporter {
 public:
  FailureWriter() : ScopedFakeTestPartResultReporter(INTERCEPT_ALL_THREADS, nullptr) {}

  void ReportTestPartResult(const testing::TestPartResult& result) override {
    if (!result.failed()) return;
    std::cerr << result << '\n';
    ++failures;
  }

  int failures = 0;
};

/// The process ends at once: the stack of the test is still there, so its exit handlers and static
/// destructors must not run. The leak check that they would have made is made here.
[[noreturn]] void RunBodyAndEnd(const std::function<void()>& body) {
  FailureWriter writer;
  try {
    body();
  } catch (const std::exception& exception) {
    std::cerr << "The body threw: " << exception.what() << '\n';
    ++writer.failures;
  } catch (...) {
    std::cerr << "The body threw.\n";
    ++writer.failures;
  }
#ifdef __SANITIZE_ADDRESS__
  if (__lsan_do_recoverable_leak_check() != 0) ++writer.failures;
#endif
  for (const std::string& directory : LiveDirectories()) RemoveAll(directory);
  std::cout.flush();
  std::fflush(nullptr);
  std::_Exit(writer.failures == 0 ? 0 : 1);
}

}  // namespace

void InNewProcess(const std::function<void()>& body) {
  // A fork would inherit what this process has decided; a new run of the program starts afresh.
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RunBodyAndEnd(body), testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
}

TemporaryDirectory::TemporaryDirectory()
    : _path(std::filesystem::canonical(std::filesystem::temp_directory_path()) /
            "zenthra-test-XXXXXX") {
  if (!::mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), _path);
  LiveDirectories().insert(_path);
}

TemporaryDirectory::~TemporaryDirectory() {
  RemoveAll(_path);
  LiveDirectories().erase(_path);
}

std::string TemporaryDirectory::Write(std::string_view file, std::string_view content) const {
  std::ofstream stream;
  stream.exceptions(std::ios::failbit | std::ios::badbit);
  stream.open(Path(file), std::ios::binary);
  stream << content;
  return Path(file);
}

std::string ContentOf(const std::string& path) {
  std::string content;
  if (const std::error_code error = ReadFile(path, content)) throw std::system_error(error, path);
  return content;
}

ScopedEnvironment::ScopedEnvironment(const char* name, const char* value)
    : _name(name), _former(ZEMGetEnvValue(name)) {
  SetVariable(name, value);
}

ScopedEnvironment::~ScopedEnvironment() {
  SetVariable(_name.c_str(), _former ? _former->c_str() : nullptr);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) : _formerHandler(std::signal(SIGXFSZ, SIG_IGN)) {
  ::getrlimit(RLIMIT_FSIZE, &_former);
  const rlimit limit{bytes, _former.rlim_max};
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
    throw std::system_error(errno, std::generic_category());
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &_former);
  std::signal(SIGXFSZ, _formerHandler);
}

}  // namespace zenthra::test
