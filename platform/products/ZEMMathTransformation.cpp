/*
 * Builds, chains, inverts and prints affine transformations. The coefficients are stored column by
 * column, three axes and then the origin, so row and column are found at 3 * column + row.
 * Composition and inversion share the vector helpers and treat the origin apart from the axes,
 * because it is shifted as well as turned. Where no transformation can be given, the result is an
 * empty optional.
 */
#include "platform/products/ZEMMathTransformation.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/runtime/Diagnostics.h"

namespace zenthra {
namespace {

using Vector = std::array<double, 3>;
using Coefficients = ZEMMathTransformation::Coefficients;

constexpr int kOrigin = 3;

/// Axes that span less than this fraction of the volume of a box of their lengths lie in a plane.
constexpr double kFlatness = 1e-12;

Vector Column(const Coefficients& coefficients, std::size_t column) {
  return {coefficients[3 * column], coefficients[3 * column + 1], coefficients[3 * column + 2]};
}

Vector Row(const Coefficients& coefficients, int row) {
  return {coefficients[row], coefficients[3 + row], coefficients[6 + row]};
}

double Dot(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

double Length(const Vector& a) { return std::hypot(a[0], a[1], a[2]); }

Vector Cross(const Vector& a, const Vector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

}  // namespace

std::optional<ZEMMathTransformation> ZEMMathTransformation::FromCoef(
    std::span<const double> numbers) {
  // A longer list is accepted, and what follows the coefficients is ignored.
  if (numbers.size() < kCoefficientCount) return std::nullopt;
  Coefficients coefficients;
  std::ranges::copy(numbers.first(kCoefficientCount), coefficients.begin());
  return ZEMMathTransformation(coefficients);
}

// The right operand is applied first, then this one. With a scale of 2 and an origin at 5 here, an
// origin of 3 in `first` becomes 2 * 3 + 5 = 11. Only the origin column gets that addition, as
// axes are directions.
ZEMMathTransformation ZEMMathTransformation::operator*(const ZEMMathTransformation& first) const {
  Coefficients product;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column <= kOrigin; ++column) {
      product[3 * column + row] = Dot(Row(_coefficients, row), Column(first._coefficients, column));
    }
    product[3 * kOrigin + row] += _coefficients[3 * kOrigin + row];
  }
  return ZEMMathTransformation(product);
}

std::optional<ZEMMathTransformation> ZEMMathTransformation::ComputeInverse() const {
  const Vector x = Column(_coefficients, 0);
  const Vector y = Column(_coefficients, 1);
  const Vector z = Column(_coefficients, 2);
  // Each cross product is perpendicular to two of the axes, so its dot product is the determinant
  // with the third axis and 0 with those two. Divided by the determinant, the three are the rows
  // of the inverse.
  const std::array adjugate{Cross(y, z), Cross(z, x), Cross(x, y)};
  // The limit below scales with the axes: three perpendicular ones of length 0.001 have a
  // determinant of 1e-9 against a limit of 1e-21, and pass. An axis of length 0 makes both sides 0
  // and fails.
  const double determinant = Dot(x, adjugate[0]);
  // Written so that a coefficient that is not a number fails too.
  if (!(std::abs(determinant) > kFlatness * Length(x) * Length(y) * Length(z))) return std::nullopt;

  Coefficients inverse;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      inverse[3 * column + row] = adjugate[row][column] / determinant;
    }
    // The inverse has to bring the old origin back to zero: a scale of 2 with an origin at 6 gives
    // -6 / 2 = -3.
    inverse[3 * kOrigin + row] = -Dot(adjugate[row], Column(_coefficients, kOrigin)) / determinant;
  }
  return ZEMMathTransformation(inverse);
}

void ZEMMathTransformation::Dump(std::ostream* stream) const {
  static const ZEMTrace trace("TraceTransformations", "Transformations as they are used");
  // The text is only built when there is somewhere to put it. A given stream takes precedence over
  // the trace, and each line of output is one column.
  if (!stream && !trace.IsActive()) return;
  std::ostringstream text;
  for (std::size_t i = 0; i < kCoefficientCount; ++i) {
    text << _coefficients[i] << (i % 3 == 2 ? '\n' : ' ');
  }
  if (stream) {
    *stream << text.str();
  } else {
    trace.TraPut(text.str());
  }
}

}  // namespace zenthra
