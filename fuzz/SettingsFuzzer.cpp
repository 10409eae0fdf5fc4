// Loads what a settings file may hold. Settings that load must save, and then load again as the
// same.

#include <cstdint>
#include <filesystem>

#include "fuzz/Fuzzing.h"
#include "platform/settings/SettingsRepository.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zenthra;
  fuzz::Scratch::Get();
  static SettingsRepository& repository = SettingsRepository::Named("Fuzzed");
  static const std::string path = [] {
    std::filesystem::create_directories(std::filesystem::path(repository.GetPath()).parent_path());
    return repository.GetPath();
  }();

  fuzz::WriteWhole(path, fuzz::AsText(data, size));
  if (FAILED(repository.Load())) return 0;
  fuzz::Require(SUCCEEDED(repository.Save()), "settings that load can be saved");
  const std::string saved = fuzz::ReadWhole(path);
  fuzz::Require(SUCCEEDED(repository.Load()), "saved settings load again");
  fuzz::Require(SUCCEEDED(repository.Save()) && fuzz::ReadWhole(path) == saved,
                "saved settings load again as they were");
  return 0;
}
