// What a host that keeps activities in documents of their own would say of them.

#pragma once

#include <optional>

namespace zenthra::test {

/// Makes the session give every activity this ZEMIActivityDocMapping::Mode for a scope. Outside
/// such a scope the session does not answer the mapping, as without such a host.
class ScopedMappingMode {
 public:
  explicit ScopedMappingMode(int mode);
  ScopedMappingMode(const ScopedMappingMode&) = delete;
  ScopedMappingMode& operator=(const ScopedMappingMode&) = delete;
  ~ScopedMappingMode();

 private:
  std::optional<int> _former;
};

}  // namespace zenthra::test
