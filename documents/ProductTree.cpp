/*
 * Looks up the top of the product tree by name in its container, and reaches a product's document
 * by way of its reference product.
 */
#include "documents/ProductTree.h"

#include "platform/products/ZEMPrdServices.h"

namespace zenthra {

ZEMIProduct_var FindPPRProduct(const ZEMDocument* document) {
  if (!document) return nullptr;
  return PrdGetRefProductByNameInContainer(document->FindContainer(ZEMQPFStrings::ZEMQPFPPRCont),
                                           kPPRProduct);
}

ZEMDocument* ReferenceDocumentOf(const ZEMIProduct_var& product) {
  return ZEMSpecGetObjectDocument(product->GetReferenceProduct());
}

}  // namespace zenthra
