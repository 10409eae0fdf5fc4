// What a host that keeps activities in documents of their own would say of them.

#pragma once

namespace zenthra::test {

/// Makes the session give every activity this ZEMIActivityDocMapping::Mode for a scope. Outside
/// such a scope it gives none, as a host without documents of activities.
class ScopedMappingMode {
 public:
  explicit ScopedMappingMode(int mode);
  ScopedMappingMode(const ScopedMappingMode&) = delete;
  ScopedMappingMode& operator=(const ScopedMappingMode&) = delete;
  ~ScopedMappingMode();

 private:
  int _former;
};

}  // namespace zenthra::test
