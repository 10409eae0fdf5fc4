// What both kinds of export need to know of the product tree of a process document.

#pragma once

#include <vector>

#include "documents/ProductTree.h"

namespace zenthra {

/// The product and those above it, the topmost first. Empty for anything but a product.
std::vector<ZEMIProduct_var> PathTo(ObjectRef product);

/// The part numbers under which the root and the two lists appear in an exchange file.
ZEMUnicodeString PPRLabel();
ZEMUnicodeString ProductListLabel();
ZEMUnicodeString ResourceListLabel();

}  // namespace zenthra
