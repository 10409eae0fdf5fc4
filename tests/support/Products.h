// Products and placements for tests.

#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/documents/ZEMSession.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/products/ZEMIMovable.h"
#include "platform/products/ZEMPrdServices.h"
#include "tests/support/Session.h"

namespace zenthra::test {

/// The root of a new product document, with a new child for each of the part numbers.
inline ZEMIProduct_var NewProduct(const ZEMUnicodeString& number, const TextList& children = {}) {
  const ZEMIProduct_var root = PrdGiveDocRootProduct(NewDocument("ZEMProduct").get());
  root->SetPartNumber(number);
  // One child is added for each entry, in list order, so a number given twice is asked for twice.
  for (const ZEMUnicodeString& child : children) root->AddNewProduct(child);
  return root;
}

/// Both give the new instance in the process.
inline ZEMIProduct_var AddItem(const ZEMIQPFProcessContainer_var& process,
                               const ZEMIProduct_var& product) {
  process->AddProducts(product);
  const ObjectList items = Take(process->GetProducts());
  // The index counts from 1, so Size() picks the last entry: items[3] of three. This relies on the
  // new instance being listed last.
  return items[items.Size()];
}
inline ZEMIProduct_var AddResource(const ZEMIQPFProcessContainer_var& process,
                                   const ZEMIProduct_var& product) {
  process->AddResources(product);
  const ObjectList resources = Take(process->GetResources());
  return resources[resources.Size()];
}

// Keeps the order and the duplicates of the list, so a test can compare positions.
inline std::vector<std::string> InstanceNames(const ObjectList& products) {
  std::vector<std::string> names;
  for (const ZEMIProduct_var product : products) names.push_back(product->GetInstanceName().str());
  return names;
}

/// Turned about the Z axis, then moved.
inline ZEMMathTransformation Placement(double degrees, double x, double y, double z) {
  const double c = std::cos(degrees * std::numbers::pi / 180);
  const double s = std::sin(degrees * std::numbers::pi / 180);
  // The images of the X, Y and Z axes come first, then the translation. At 90 degrees c is 0 and s
  // is 1, so X turns to (0, 1, 0) and Y to (-1, 0, 0).
  return ZEMMathTransformation({c, s, 0, -s, c, 0, 0, 0, 1, x, y, z});
}

// Matches coefficient by coefficient, each within 1e-9, for the cosine of 90 degrees comes out
// near 6e-17 rather than 0. The tolerance is absolute, so it is the same for the rotation and for
// large translations.
inline auto IsPlacement(double degrees, double x, double y, double z) {
  return testing::Property(
      &ZEMMathTransformation::GetCoef,
      testing::Pointwise(testing::DoubleNear(1e-9), Placement(degrees, x, y, z).GetCoef()));
}

}  // namespace zenthra::test
