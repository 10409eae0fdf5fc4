// What the fuzz targets share: a directory of their own, and the check that makes a finding.

#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace zenthra::fuzz {

/// A directory for the files of one run, removed when the run ends. The settings live there too,
/// so that no run reads or writes the user's own.
class Scratch {
 public:
  static const Scratch& Get() {
    static const Scratch scratch;
    return scratch;
  }

  std::string Path(std::string_view file) const { return _path + "/" + std::string(file); }

 private:
  Scratch() : _path((std::filesystem::temp_directory_path() / "zenthra-fuzz-XXXXXX").string()) {
    if (!::mkdtemp(_path.data())) {
      std::perror(_path.c_str());
      std::abort();
    }
    ::setenv("XDG_CONFIG_HOME", _path.c_str(), 1);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  std::string _path;
};

/// Ends the run as a finding when the code breaks a promise.
inline void Require(bool kept, const char* promise) {
  if (kept) return;
  std::fprintf(stderr, "Broken promise: %s\n", promise);
  std::abort();
}

/// Replaces a file without the care of a save, which the fuzzer need not pay for.
inline void WriteWhole(const std::string& path, std::string_view content) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << content;
  Require(file.good(), "the fuzzer can write its scratch files");
}

inline std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace zenthra::fuzz
