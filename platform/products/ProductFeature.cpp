/*
 * Finds the definition of a product, and makes references and occurrences. A reference is
 * instantiated from the built-in start-up, an occurrence from the child that it repeats, under the
 * same name but in the container of its new father.
 */
#include "platform/products/ProductFeature.h"

#include "platform/catalogs/BuiltInCatalogs.h"

namespace zenthra {

ZEMSpecObject& DefinitionOf(ZEMSpecObject& product) {
  // Stops at the instance whose own reference has no father or is not there.
  ZEMSpecObject* level = &product;
  while (level->Father() && FatherOf(level->Reference())) level = level->Reference();
  return *level;
}

ZEMSpecObject_var NewReferenceProduct(ZEMIContainer* container, const ZEMUnicodeString& number) {
  return FindBuiltInStartUp(kProductCatalog, kProductType)->Instanciate(number, container);
}

ZEMSpecObject_var AddOccurrence(ZEMSpecObject& father, ZEMSpecObject& child) {
  const ZEMSpecObject_var occurrence = child.Instanciate(child.GetName(), father.Container());
  father.Append(kComponents, occurrence);
  return occurrence;
}

}  // namespace zenthra
