/*
 * Finds the feature in which a document lists its links, and reads that list or the process's own
 * products and resources. A missing container or context ends in an empty list.
 */
#include "foundation/Contexts.h"

#include "assignments/ZEMQPFResourcesServices.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/documents/ZEMIContainer.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"

namespace zenthra {

ZEMSpecObject* FindContext(const ZEMIContainer* rootContainer, ContextKind kind) {
  if (!rootContainer) return nullptr;
  if (kind == ContextKind::Products) {
    return rootContainer->FirstMember(fct_FindMetaObject(ZEMQPFStrings::ProductContext));
  }
  ZEMIContainer_var resources;
  // The resource context lies in the document's default resource container, so the root container
  // serves here just to name the document.
  ZEMQPFResourcesServices::GetDefaultResourceContainer(rootContainer->GetDocument(), resources);
  return resources ? resources->FirstMember(fct_FindMetaObject(ZEMQPFStrings::ResourceContext))
                   : nullptr;
}

ObjectList ListContextEntries(const ZEMIContainer* rootContainer, ContextKind kind) {
  const ZEMSpecObject* context = FindContext(rootContainer, kind);
  return context ? context->GetListOfObjects(kListContext) : ObjectList();
}

ObjectList ListedInContext(ZEMIQPFProcessContainer& process, ContextKind kind) {
  // Asks the process itself and does not touch the context feature.
  return Take(kind == ContextKind::Products ? process.GetProducts() : process.GetResources());
}

}  // namespace zenthra
