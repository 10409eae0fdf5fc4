/*
 * Climbs the father links of a product to give its path from the top, and builds the labels of the
 * tree's fixed levels from the message catalog, passing an English default with each key.
 */
#include "export/ProductTree.h"

#include <algorithm>

#include "foundation/ZEMQPFErrors.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/runtime/ZEMMsgCatalog.h"

namespace zenthra {
namespace {

ZEMUnicodeString Label(const char* key, const char* defaultText) {
  return ZEMMsgCatalog::BuildMessage(kStringsCatalog, key, {}, defaultText);
}

}  // namespace

std::vector<ZEMIProduct_var> PathTo(ObjectRef product) {
  std::vector<ZEMIProduct_var> path;
  for (ZEMIProduct_var level = product.get(); level; level = level->GetFatherProduct()) {
    path.push_back(level);
  }
  // The climb meets the product first. Reversed, the top is at index 0 and the list at index 1,
  // where BelongsTo reads it.
  std::ranges::reverse(path);
  return path;
}

ZEMUnicodeString PPRLabel() { return Label("PPRId", "PPR"); }
ZEMUnicodeString ProductListLabel() { return Label("PrdId", "Product List"); }
ZEMUnicodeString ResourceListLabel() { return Label("RscId", "Resource List"); }

}  // namespace zenthra
