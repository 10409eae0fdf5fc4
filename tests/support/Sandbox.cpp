#include "tests/support/Sandbox.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/runtime/Environment.h"
#include "platform/runtime/Files.h"

namespace zenthra::test {
namespace {

void SetVariable(const char* name, const char* value) {
  if (value) {
    ::setenv(name, value, 1);
  } else {
    ::unsetenv(name);
  }
}

}  // namespace

TemporaryDirectory::TemporaryDirectory()
    : _path(std::filesystem::canonical(std::filesystem::temp_directory_path()) /
            "zenthra-test-XXXXXX") {
  if (!::mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), _path);
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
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
