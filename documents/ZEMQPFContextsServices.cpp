/*
 * Reads and edits the external products listed in a document's contexts, and answers questions
 * about products, resources and attributes of its activities. Reading filters the context list by
 * the document in which each product's reference lies. Writing reads the present state in the same
 * way, computes the difference to the wanted list, and applies only that difference, so entries
 * that are not external stay. The searches for external references and for the context of a
 * product work on the product tree instead, downwards from a list product or upwards from the
 * product.
 */
#include "documents/ZEMQPFContextsServices.h"

#include "assignments/ZEMQPFResourcesServices.h"
#include "documents/ZEMQPFContExt.h"
#include "foundation/ActivityParameters.h"
#include "foundation/Notify.h"
#include "platform/clipboard/ZEMBaseUnknown_Associations.h"
#include "platform/knowledge/ZEMIParmPublisher.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

/// How often each object occurs in a list.
class Tally {
 public:
  explicit Tally(const ObjectList& objects) {
    for (const auto& object : objects) ++_counts[object];
  }

  /// Uses up one occurrence, if there is one left.
  bool TakeOne(const ZEMBaseUnknown_var& object) {
    const auto found = _counts.find(object);
    // The count is lowered even when nothing is left, which does no harm because the test is for
    // more than zero. With a count of 1, the first call gives true and leaves 0, the second gives
    // false and leaves -1.
    return found != _counts.end() && found->second-- > 0;
  }

 private:
  IdentityMap<int> _counts;
};

bool IsExternalProduct(const ZEMIProduct_var& product, const ZEMDocument* document) {
  // A product whose reference document cannot be determined does not count as external.
  const ZEMDocument* home = product ? ReferenceDocumentOf(product) : nullptr;
  return home && home != document;
}

HRESULT GetContext(const ZEMDocument* document, ContextKind kind, ObjectList& ioProducts) {
  const ZEMIContainer* root = document ? document->GetRootContainer() : nullptr;
  if (!FindContext(root, kind)) return E_FAIL;
  for (const ZEMBaseUnknown_var& entry : ListContextEntries(root, kind)) {
    if (IsExternalProduct(entry, document)) ioProducts.Append(entry);
  }
  return S_OK;
}

HRESULT SetContext(const ZEMDocument* document, ContextKind kind, const ObjectList& wanted) {
  ObjectList present, added, removed;
  if (FAILED(GetContext(document, kind, present))) return E_FAIL;
  // Order plays no part in the difference, so a list that is merely rearranged counts as unchanged
  // and ends in E_FAIL.
  if (ZEMQPFContextsServices::ComputeError(present, wanted, added, removed) == 0) return E_FAIL;

  // The context can be dereferenced here because GetContext has already failed for a document
  // without one.
  ZEMSpecObject& context = *FindContext(document->GetRootContainer(), kind);
  Tally toRemove(removed);
  // Positions count from 1 in the shrinking list. For A, B, C with B to be removed, A moves the
  // position to 2, B is removed there, and C is then found at 2, so the position must not advance
  // after a removal.
  int position = 1;
  for (const ZEMBaseUnknown_var& entry : context.GetListOfObjects(kListContext)) {
    if (toRemove.TakeOne(entry)) {
      context.RemoveElementAt(kListContext, position);
    } else {
      ++position;
    }
  }
  // New products go behind the entries that stay, in the order of the wanted list.
  for (const ZEMBaseUnknown_var& product : added) context.Append(kListContext, product);
  return S_OK;
}

ZEMIProduct_var FindListInstance(const ZEMDocument* document, ContextKind kind) {
  const ZEMIProduct_var top = FindPPRProduct(document);
  if (!top) return nullptr;
  // Walked from the end, so the last of several children with the same instance name is taken.
  for (const ZEMIProduct_var child : Reversed(top->ListChildren())) {
    if (child->GetInstanceName() == NamesOf(kind).instance) return child;
  }
  return nullptr;
}

HRESULT GetExternalReferences(const ZEMDocument* document, ContextKind kind,
                              ObjectList& ioReferences) {
  const ZEMIProduct_var list = FindListInstance(document, kind);
  if (!list) return E_FAIL;
  std::vector<ZEMIProduct_var> pending{list};
  while (!pending.empty()) {
    const ZEMIProduct_var product = Pop(pending);
    // An external product ends its branch, so nothing beneath it is reported. Only products of
    // this document are opened further, in pre-order. A reference is appended once for each
    // instance met.
    if (IsExternalProduct(product, document)) {
      ioReferences.Append(product->GetReferenceProduct());
    } else {
      PushReversed(pending, product->ListChildren());
    }
  }
  return IsExternalProduct(list, document) ? S_OK : E_FAIL;
}

void ReplaceResourcesOf(ZEMSpecObject& requirement,
                        const ZEMBaseUnknown_Associations& associations) {
  const ZEMISpecUpdate_var update = &requirement;
  // Read before the resources are changed, because a change can make the requirement out of date.
  // Only one that was up to date is updated again; one that was already stale is left so.
  const bool wasUpToDate = update->IsUpToDate();
  const Attribute resources = Keys::GetKeyPhysicalRsRqFullFill;
  for (int position = requirement.GetListSize(resources); position > 0; --position) {
    const ZEMSpecObject* resource = requirement.GetSpecObject(resources, position);
    if (const ZEMBaseUnknown* replacement = associations.IsAssociatedTo(resource)) {
      // Replacing in place keeps the length of the list and the positions of the other resources.
      requirement.SetSpecObject(resources, position, replacement);
    }
  }
  if (wasUpToDate) update->Update();
}

// The activity's attributes are matched through the references they were instantiated from. If the
// reference has a and b, and the activity has an instance of a and a c of its own, the result is
// false because of b; c alone would not matter. A reference without attributes gives true.
bool HasAllAttributesOf(const ZEMIQPFActivity_var& activity, const ZEMIQPFActivity_var& reference) {
  IdentitySet instantiated;
  for (const auto& attribute : Answering<ZEMSpecObject>(Take(GetActivityAttributes(activity)))) {
    instantiated.Insert(attribute->Reference());
  }
  return std::ranges::all_of(Take(GetActivityAttributes(reference)), [&](const auto& attribute) {
    return instantiated.Contains(attribute);
  });
}

}  // namespace

HRESULT ZEMQPFContextsServices::GetProductContext(ZEMDocument* document, ObjectList& ioProducts) {
  return GetContext(document, ContextKind::Products, ioProducts);
}

HRESULT ZEMQPFContextsServices::GetResourceContext(ZEMDocument* document, ObjectList& ioResources) {
  return GetContext(document, ContextKind::Resources, ioResources);
}

HRESULT ZEMQPFContextsServices::SetProductContext(ZEMDocument* document,
                                                  const ObjectList& products) {
  return SetContext(document, ContextKind::Products, products);
}

HRESULT ZEMQPFContextsServices::SetResourceContext(ZEMDocument* document,
                                                   const ObjectList& resources) {
  return SetContext(document, ContextKind::Resources, resources);
}

HRESULT ZEMQPFContextsServices::GetExtRefProduct(ZEMDocument* document, ObjectList& ioProducts) {
  return GetExternalReferences(document, ContextKind::Products, ioProducts);
}

HRESULT ZEMQPFContextsServices::GetExtRefResources(ZEMDocument* document, ObjectList& ioResources) {
  return GetExternalReferences(document, ContextKind::Resources, ioResources);
}

ZEMQPFContextsServices::ZEMQPFSearchContextsStatus ZEMQPFContextsServices::SearchInContexts(
    const ZEMIProduct_var& product, ZEMDocument* document) {
  ZEMQPFContExt* root = document ? ZEMQPFContExt::Of(document->GetRootContainer()) : nullptr;
  if (!product || !root) return NotInContexts;
  const ZEMIProduct_var items = root->GetItemListProduct();
  const ZEMIProduct_var resources = root->GetResourceListProduct();
  // The loop runs only on non-empty fathers, so a list product that is absent matches nothing.
  // Reaching the top without a match means that the product lies in neither context.
  for (auto father = product->GetFatherProduct(); father; father = father->GetFatherProduct()) {
    if (father == items) return InProductContext;
    if (father == resources) return InResourceContext;
  }
  return NotInContexts;
}

int ZEMQPFContextsServices::SearchInContexts(const ZEMIProduct_var& product,
                                             const ZEMIQPFActivity_var& activity) {
  return SearchInContexts(product, ZEMSpecGetObjectDocument(activity));
}

HRESULT ZEMQPFContextsServices::ReplaceResources(ZEMDocument* document,
                                                 const ZEMBaseUnknown_Associations& associations) {
  if (!document) return E_INVALIDARG;
  ZEMIContainer_var container;
  ZEMQPFResourcesServices::GetDefaultResourceContainer(document, container);
  // The handle, not the result of the call above, tells whether there is a container. Without one
  // there is nothing to replace, which counts as success.
  if (!container) return S_OK;
  for (const auto& member : Reversed(container->ListMembers<ZEMSpecObject>())) {
    if (member->IsAKindOf(ZEMQPFStrings::PhysicalRsRq)) ReplaceResourcesOf(*member, associations);
  }
  return S_OK;
}

HRESULT ZEMQPFContextsServices::CleanResources(ZEMIQPFActivity* activity) {
  if (!activity) return E_INVALIDARG;
  std::unique_ptr<ObjectList> requirements;
  const HRESULT found = ZEMQPFResourcesServices::GetAssociatedRsRq(activity, Out(requirements));
  // Any code other than S_OK is passed on as it is, success codes included, before the list is
  // dereferenced.
  if (found != S_OK) return found;
  HRESULT result = S_FALSE;
  for (const ZEMBaseUnknown_var& requirement : Reversed(*requirements)) {
    // Only an answer of 0 leads to removal; any other value keeps the requirement.
    if (ZEMQPFResourcesServices::IsRsRqFulfilled(requirement.get()) != 0) continue;
    RemoveObject(requirement);
    result = S_OK;
  }
  return result;
}

HRESULT ZEMQPFContextsServices::UsedAsDefaultItem(const ObjectList* products,
                                                  ZEMIQPFActivityRoot* root) {
  const ZEMIContainer* container = ContainerOf(root);
  if (!products || !container) return E_FAIL;
  // The set spares a walk through the products for each connector. Connectors without a default
  // item are skipped.
  const IdentitySet listed(*products);
  for (const auto& connector : Reversed(container->ListMembers<ZEMIQPFProductIO>())) {
    const ZEMBaseUnknown_var item = connector->GetDefaultItem();
    if (item && listed.Contains(item)) return S_OK;
  }
  return E_FAIL;
}

// Two cases count as synchronized: the activity has a parameter list that covers the attributes of
// its reference, or neither of them has such a list. Otherwise the result is S_FALSE without
// update, and with it the activity is synchronized and the result is S_OK. The unnamed flag has no
// effect.
HRESULT ZEMQPFContextsServices::IsAttrListSynchronized(const ZEMIQPFActivity_var& activity, bool,
                                                       bool update) {
  const ZEMSpecObject_var feature = activity;
  if (!feature) return E_INVALIDARG;
  const ZEMIQPFActivity_var reference = feature->Reference();
  if (!reference) return E_FAIL;

  const Attribute list(ZEMKvoInstanceAdapter::kParameterList);
  const bool hasList = feature->HasAttribute(list);
  if (hasList ? HasAllAttributesOf(activity, reference)
              : !FeatureOf(reference).HasAttribute(list)) {
    return S_OK;
  }
  if (!update) return S_FALSE;
  ZEMISpecObject_var(activity)->Synchronize();
  // Sent only if the activity had a parameter list before it was synchronized, which is why
  // hasList is read at the start.
  if (hasList) Notify(QPFAttributesModified, activity);
  return S_OK;
}

// The result is the size of both output lists, so it counts the differences only if they are empty
// on entry.
int ZEMQPFContextsServices::ComputeError(const ObjectList& former, const ObjectList& current,
                                         ObjectList& ioAdded, ObjectList& ioRemoved) {
  // Each former occurrence uses up one current occurrence. With A twice in former and once in
  // current, the first A is matched and the second goes to the removed ones.
  Tally kept(current);
  for (const ZEMBaseUnknown_var& object : former) {
    if (!kept.TakeOne(object)) ioRemoved.Append(object);
  }
  const IdentitySet present(former);
  for (const ZEMBaseUnknown_var& object : current) {
    if (!present.Contains(object)) ioAdded.Append(object);
  }
  return ioAdded.Size() + ioRemoved.Size();
}

}  // namespace zenthra
