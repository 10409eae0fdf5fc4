// Private to the product structure: how a product is stored.
//
// A product with a father is an instance, and any other a reference. The features' own chain of
// instantiation leads from an occurrence to its definition, the instance that a reference holds,
// and from there to the reference product.

#pragma once

#include "platform/documents/ZEMIContainer.h"

namespace zenthra {

inline constexpr const char* kProductType = "ASMPRODUCT";
inline constexpr const char* kProductContainerType = "ZEMProdCont";
inline constexpr const char* kProductDocumentType = "ZEMProduct";

class ProductKeys {
  static constexpr const char* kCatalog = "ProductModel";

 public:
  ZEM_ATTRIBUTE_KEY(ASMPRODUCT, PartNumber)
  ZEM_ATTRIBUTE_KEY(ASMPRODUCT, InstanceName)
  ZEM_ATTRIBUTE_KEY(ASMPRODUCT, Components)
  ZEM_ATTRIBUTE_KEY(ASMPRODUCT, Placement)
  ZEM_ATTRIBUTE_KEY(ASMPRODUCT, IsRoot)
  ZEM_ATTRIBUTE_KEY(ASMPRODUCT, VisuMode)
};

inline constexpr Attribute::Getter kComponents = ProductKeys::GetKeyASMPRODUCTComponents;
inline constexpr Attribute::Getter kPlacement = ProductKeys::GetKeyASMPRODUCTPlacement;

/// The last instance in the chain that is loaded. That of a reference is itself.
ZEMSpecObject& DefinitionOf(ZEMSpecObject& product);

/// Null when the container is gone.
ZEMSpecObject_var NewReferenceProduct(ZEMIContainer* container, const ZEMUnicodeString& number);

/// Gives `father` an occurrence of `child`, which is a child of its reference.
ZEMSpecObject_var AddOccurrence(ZEMSpecObject& father, ZEMSpecObject& child);

}  // namespace zenthra
