// What both kinds of export need to know of the product tree of a process document.

#pragma once

#include <vector>

#include "platform/products/ZEMIProduct.h"

namespace zenthra {

class ZEMDocument;

inline constexpr const char* kPPRRootNumber = "PPRProduct";
inline constexpr const char* kProductListName = "Item.1";
inline constexpr const char* kResourceListName = "Resource.1";

/// The product that holds the two lists; empty for a document without one.
ZEMIProduct_var PPRRootOf(const ZEMDocument& process);

/// The product and those above it, the topmost first. Empty for anything but a product.
std::vector<ZEMIProduct_var> PathTo(ObjectRef product);

/// The part numbers under which the root and the two lists appear in an exchange file.
ZEMUnicodeString PPRLabel();
ZEMUnicodeString ProductListLabel();
ZEMUnicodeString ResourceListLabel();

}  // namespace zenthra
