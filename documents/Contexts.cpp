/*
 * Finds a context by the container and feature names of its kind, reads its entries through the
 * getter that the kind carries, and looks up the top of the product tree by name.
 */
#include "documents/Contexts.h"

#include "platform/products/ZEMPrdServices.h"

namespace zenthra {

ZEMSpecObject* FindContext(const ZEMDocument* document, const ContextKind& kind) {
  const ZEMIContainer* container = document ? document->FindContainer(kind.container) : nullptr;
  return container ? container->FirstMember(QueryMetaObject(kind.feature)) : nullptr;
}

ObjectList ListContext(const ZEMDocument* document, const ContextKind& kind) {
  // A null document, a missing container and a missing feature all arrive here as null and give an
  // empty list.
  const ZEMSpecObject* context = FindContext(document, kind);
  return context ? context->GetListOfObjects(kind.list) : ObjectList();
}

ZEMIProduct_var FindPPRProduct(const ZEMDocument* document) {
  if (!document) return nullptr;
  return PrdGetRefProductByNameInContainer(document->FindContainer(ZEMQPFStrings::ZEMQPFPPRCont),
                                           kPPRProduct);
}

ZEMDocument* ReferenceDocumentOf(const ZEMIProduct_var& product) {
  return ZEMSpecGetObjectDocument(product->GetReferenceProduct());
}

}  // namespace zenthra
