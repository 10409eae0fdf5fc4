// The broken links of the product context and of the resource context.

#include "assignments/ZEMPcsBrokenLinksServices.h"
#include "foundation/Contexts.h"
#include "foundation/Notify.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIPcsPosition.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/products/ZEMPrdServices.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

ContextKind KindOf(const ZEMUnicodeString& kind) {
  return kind == "Product" ? ContextKind::Products : ContextKind::Resources;
}

void UnassignItem(const ZEMIQPFItem_var& item, const ObjectList& roots) {
  // All users are collected before the first assignment is removed, so the search does not run
  // over activities that are being changed.
  ObjectList users;
  for (const auto& root : Answering<ZEMIQPFItemMgt>(roots)) {
    root->SubActivitiesForItem(item.get(), &users, ZEMIQPFItemMgt::Plain);
  }
  // SubActivitiesForItem appends an activity once for each path that leads to it, and roots may
  // share sons. An activity below two parents is therefore listed twice, and without this step
  // RemoveItem would be called on it twice.
  users.RemoveDuplicates();
  for (const auto& user : Answering<ZEMIQPFItemMgt>(users)) {
    user->RemoveItem(item, ZEMIQPFItemMgt::AnyAssignment);
  }
}

void UnassignResource(const ZEMBaseUnknown_var& resource, const ObjectList& roots) {
  ObjectList users;
  for (const auto& root : Answering<ZEMIQPFResourceManagement>(roots)) {
    root->SubActivitiesForResource(resource, &users, ZEMIQPFResourceManagement::AllLinkTypes);
  }
  for (const auto& user : Answering<ZEMIQPFResourceManagement>(users)) {
    user->RemoveResource(resource, ZEMIQPFResourceManagement::Process_Uses_Resource);
  }
}

/// Those in which the product is the component or the reference.
void RemovePositionsOf(const ZEMSpecObject& product) {
  for (const auto& position : Answering<ZEMIPcsPosition>(product.ListPointing())) {
    // Positions that point to the product from another document are left alone.
    if (ZEMSpecGetObjectDocument(position) == product.GetDocument()) RemoveObject(position);
  }
}

void RemoveInstances(const ExternalName& reference, ZEMIQPFProcessContainer& process,
                     ContextKind kind, bool withDependents) {
  const bool isItem = kind == ContextKind::Products;
  // Fetched once, because the same roots serve every product of the loop.
  const ObjectList roots = Take(process.GetAllRootActivities());
  for (const auto& product : ListedInContext(process, kind)) {
    // Every product with this reference name goes, not just one. If three instances share the
    // reference of the broken link, all three are removed.
    if (ZEMPrdServices::GetReferenceName(product) != reference) continue;
    // The dependents go first, because both the activities and the positions are found by way of
    // the product, which has to be in place for that.
    if (withDependents) {
      isItem ? UnassignItem(product, roots) : UnassignResource(product, roots);
      RemovePositionsOf(FeatureOf(product));
    }
    isItem ? process.RemoveProducts(product) : process.RemoveResources(product);
  }
}

}  // namespace

HRESULT ZEMPcsBrokenLinksServices::GetBrokenLinksDocName(const ZEMIContainer_var& container,
                                                         TextList& ioNames,
                                                         const ZEMUnicodeString& kind) {
  const ZEMSpecObject* context = FindContext(container.get(), KindOf(kind));
  // Without a context the size is 0, so the loop does not run and the list stays as it was.
  const int size = context ? context->GetListSize(kListContext) : 0;
  for (int position = 1; position <= size; ++position) {
    // A link is broken when its entry in the list yields no object. The name below is read from
    // the link itself and so does not need the missing document.
    if (context->GetSpecObject(kListContext, position)) continue;
    // A link without a readable name still adds an entry, so that the list has one entry per
    // broken link and IsBrokenLink can rely on its being empty or not.
    ioNames.Append(context->GetLinkName(kListContext, position).value_or(ExternalName()).document);
  }
  return S_OK;
}

bool ZEMPcsBrokenLinksServices::IsBrokenLink(const ZEMIContainer_var& container,
                                             const ZEMUnicodeString& kind) {
  TextList names;
  GetBrokenLinksDocName(container, names, kind);
  return !names.empty();
}

HRESULT ZEMPcsBrokenLinksServices::GetBrokenLinksInfos(const ZEMISpecAttrAccess_var& access,
                                                       const ZEMISpecAttrKey* const& key,
                                                       const int& index,
                                                       ZEMUnicodeString& oInformation) {
  // Positions run from 1 to the size of the list. Whether the link is broken is not asked here, so
  // a sound link is described just the same.
  if (!access || index < 1 || index > access->GetListSize(key)) return E_INVALIDARG;
  const ExternalName name = access->GetLinkName(key, index).value_or(ExternalName());
  oInformation = ZEMUnicodeString("DocName      : ") + name.document;
  return S_OK;
}

HRESULT ZEMPcsBrokenLinksServices::RemoveBrokenLink(const ZEMIContainer_var& container,
                                                    const int& index, const ZEMUnicodeString& kind,
                                                    const int& mode) {
  const ZEMIQPFProcessContainer_var process = container;
  // Without a process there is nothing to remove, which counts as success.
  if (!IsAlive(process)) return S_OK;
  if (const ZEMSpecObject_var context = FindContext(container.get(), KindOf(kind))) {
    const int size = context->GetListSize(kListContext);
    if (index < 1 || index > size) return E_INVALIDARG;
    // Read before anything is removed, since afterwards the index may stand for another link.
    const auto name = context->GetLinkName(kListContext, index);
    // A link without a name skips this, and only its entry in the list is removed below.
    if (name) RemoveInstances(*name, *process, KindOf(kind), mode == kWithDependents);
    // Removing an instance has mostly taken the link along, and others may have moved up.
    for (int position = std::min(index, context->GetListSize(kListContext)); position > 0;
         --position) {
      // Two missing names compare equal, so a nameless link is matched at its own index at once.
      if (context->GetLinkName(kListContext, position) != name) continue;
      context->RemoveElementAt(kListContext, position);
      break;
    }
  }
  // The roots are told even when there was no context or no entry was left to remove. Only an
  // index outside the list returns before this.
  for (const auto& root : Reversed(Take(process->GetAllRootActivities()))) {
    DispatchOn(root, ZEMQPFActivityNotification(QPFBrokenLinkRemoved, container));
  }
  return S_OK;
}

}  // namespace zenthra
