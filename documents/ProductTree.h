// The product tree of a process document.
//
// Products and resources are kept twice. The context lists the objects as they were given, and the
// tree has an instance of each under one of the two list products:
//
//   PPRProduct
//     Item.1       the products
//     Resource.1   the resources

#pragma once

#include "foundation/Contexts.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/products/ZEMIProduct.h"

namespace zenthra {

inline constexpr const char* kPPRProduct = "PPRProduct";

/// The names in one of the two branches.
struct ListNames {
  const char* partNumber;
  const char* instance;
  const char* importHolder;
};

inline constexpr ListNames kItemNames{ZEMQPFStrings::Item, "Item.1", "HOVAR_Item"};
inline constexpr ListNames kResourceNames{ZEMQPFStrings::Resource, "Resource.1", "HOVAR_Resource"};

constexpr const ListNames& NamesOf(ContextKind kind) {
  return kind == ContextKind::Products ? kItemNames : kResourceNames;
}

/// The top of the tree. Empty when the document is null or has none.
ZEMIProduct_var FindPPRProduct(const ZEMDocument* document);

/// The document of a product's reference. Null when it is missing.
ZEMDocument* ReferenceDocumentOf(const ZEMIProduct_var& product);

}  // namespace zenthra
