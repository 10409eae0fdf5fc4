// An affine map of 3D space.

#pragma once

#include <array>
#include <iosfwd>
#include <optional>
#include <span>

#include "platform/runtime/Export.h"

namespace zenthra {

class ZEM_EXPORT ZEMMathTransformation {
 public:
  static constexpr std::size_t kCoefficientCount = 12;

  /// The images of the three axes, then that of the origin. They are kept exactly as given.
  using Coefficients = std::array<double, kCoefficientCount>;

  /// The identity.
  ZEMMathTransformation() = default;
  explicit ZEMMathTransformation(const Coefficients& coefficients) : _coefficients(coefficients) {}

  /// From the first twelve of some stored numbers; none when there are fewer.
  static std::optional<ZEMMathTransformation> FromCoef(std::span<const double> numbers);
  const Coefficients& GetCoef() const { return _coefficients; }

  /// The map that applies `first`, then this one.
  ZEMMathTransformation operator*(const ZEMMathTransformation& first) const;

  /// None for a singular map.
  std::optional<ZEMMathTransformation> ComputeInverse() const;

  /// Writes the coefficients to the stream or, without one, to the trace "TraceTransformations".
  void Dump(std::ostream* stream = nullptr) const;

  friend bool operator==(const ZEMMathTransformation&, const ZEMMathTransformation&) = default;

 private:
  Coefficients _coefficients{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
};

}  // namespace zenthra
