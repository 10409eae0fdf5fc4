// Where a process document keeps its products and its resources.
//
// Each is kept twice. The context, a feature, lists the objects as they were given. The product
// tree has an instance of each under one of the two list products:
//
//   PPRProduct
//     Item.1       the products
//     Resource.1   the resources

#pragma once

#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/products/ZEMIProduct.h"

namespace zenthra {

/// The names that tell the products from the resources.
struct ContextKind {
  const char* container;
  const char* feature;
  Attribute::Getter list;
  const char* listPartNumber;
  const char* listInstance;
  const char* importHolder;
};

inline constexpr ContextKind kProducts{
    .container = ZEMQPFStrings::ZEMQPFCont,
    .feature = ZEMQPFStrings::ProductContext,
    .list = Keys::GetKeyProductContextListContext,
    .listPartNumber = ZEMQPFStrings::Item,
    .listInstance = "Item.1",
    .importHolder = "HOVAR_Item",
};

inline constexpr ContextKind kResources{
    .container = ZEMQPFStrings::ZEMQPFResourceCont,
    .feature = ZEMQPFStrings::ResourceContext,
    .list = Keys::GetKeyResourceContextListContext,
    .listPartNumber = ZEMQPFStrings::Resource,
    .listInstance = "Resource.1",
    .importHolder = "HOVAR_Resource",
};

inline constexpr const char* kPPRProduct = "PPRProduct";

/// Null when the document is null or has no such context.
ZEMSpecObject* FindContext(const ZEMDocument* document, const ContextKind& kind);

/// The entries of a context, with an empty handle for each whose document is missing.
ObjectList ListContext(const ZEMDocument* document, const ContextKind& kind);

/// The top of the document's product tree, if it has one.
ZEMIProduct_var FindPPRProduct(const ZEMDocument* document);

/// The document of a product's reference. Null when it is missing.
ZEMDocument* ReferenceDocumentOf(const ZEMIProduct_var& product);

}  // namespace zenthra
