// Adding and removing products and resources, in the contexts and in the product tree alike.

#include "ccp/ZEMProcessCopyServices.h"
#include "documents/ZEMQPFContExt.h"
#include "foundation/interfaces/ZEMIQPFInsertContextAppExit.h"
#include "platform/products/ZEMPrdServices.h"
#include "platform/runtime/Environment.h"

namespace zenthra {
namespace {

/// "99" and "0" overrule the product settings.
bool IsSmart(const std::optional<std::string>& smartSwitch) {
  // Without a value, or with another one such as "1", the cache setting decides. "99" gives true
  // even when the cache is off.
  return smartSwitch == "99" || (smartSwitch != "0" && ZEMPrdSettings::IsCacheOn());
}

// The tree of any process document counts, not just that of this one. CopyIntoContext therefore
// compares the documents as well.
bool IsInProductTree(ObjectRef object) {
  return IsKindOf(ContainerOf(object), ZEMQPFStrings::ZEMQPFPPRCont);
}

/// What a context lists for an object. For a product in the tree of a process, that is what it was
/// instantiated from outside that tree or, when it is defined in the tree, its reference product.
ZEMBaseUnknown_var ContextEntryFor(const ZEMBaseUnknown_var& object) {
  if (const ZEMIProduct_var product = object) {
    const ZEMIProduct_var reference = product->GetReferenceProduct();
    if (IsInProductTree(reference)) return reference;
  }
  // For an instance in the tree of a product P from a part document, one step gives P, which lies
  // outside the tree and ends the loop. An object that is not in a tree is its own entry.
  ZEMBaseUnknown_var source = object;
  while (IsInProductTree(source)) source = FeatureOf(source).Reference();
  return source;
}

void CopyGraphicProperties(const ZEMIProduct_var& source, const ZEMIProduct_var& copy) {
  ZEMPrdCopyServices::PrdCopyGraphicProperties(source, copy);
  const ZEMIPrdGhost_var sourceGhost = source;
  const ZEMIPrdGhost_var copyGhost = copy;
  if (!sourceGhost || !copyGhost) return;
  const ObjectList sources = sourceGhost->ListChildren();
  const ObjectList copies = copyGhost->ListChildren();
  // Children are paired by position alone, so with different counts, say 3 and 2, none of them is
  // copied. The properties of the product itself have been copied by then.
  if (sources.Size() != copies.Size()) return;
  for (int position = 1; position <= sources.Size(); ++position) {
    ZEMPrdCopyServices::PrdCopyGraphicProperties(sources[position], copies[position]);
  }
}

/// A new instance of `source` under the list product that looks like `product`, or none.
ZEMIProduct_var Plug(const ZEMIProduct_var& product, const ZEMIProduct_var& source,
                     const ZEMIProduct_var& list, bool smart) {
  // When the source is the product itself there is no other appearance to take over. They differ
  // when the product is an instance, whose own look the new instance should keep.
  const ZEMIProduct_var imitated = source == product ? nullptr : product;
  ZEMIProduct_var instance;
  // CopyIntoContext takes the null result as a sign to stop before it touches the context.
  if (FAILED(PrdCopySourceAndPlugToTarget2(source, list, instance, imitated))) return nullptr;
  if (imitated) CopyGraphicProperties(imitated, instance);
  if (smart) {
    ZEMPrdPrivateServices::MakeSoftAssemblyWithSmartSynchroForProcess(instance);
  } else {
    ZEMPrdPrivateServices::MakeSoftAssemblyForProcess(instance);
  }
  return instance;
}

/// Lets the extensions of a product of another document, and of those below it, follow it here.
void NotifyInsertContextExits(const ZEMIProduct_var& source, ZEMIProduct_var target) {
  ZEMDocument* document = ZEMSpecGetObjectDocument(target);
  if (!source || !document || document == ZEMSpecGetObjectDocument(source)) return;
  ObjectList products = source->ListAllChildren();
  // The source goes to the end of the list, so the products below it are handled before it.
  products.Append(source);
  for (const ZEMIProduct_var product : products) {
    const auto exits = Answering<ZEMIQPFInsertContextAppExit>(FeatureOf(product).ListExtensions());
    // The search for a match is made only for products that have such an extension.
    if (exits.empty()) continue;
    ZEMIProduct_var match;
    ZEMProcessCopyServices::FindMatchingProduct(product.get(), target, document, Out(match),
                                                ZEMProcessCopyServices::SameNames, 0);
    // A product without a counterpart of the same names under the target is passed over, and the
    // others still get their turn.
    if (!match) continue;
    for (const auto& exit : exits) exit->ProcessMatchingProduct(product, match);
  }
}

/// Takes out the first occurrence or, under the switch, all of them, and the empty entries on the
/// way. An entry whose document cannot be found reads as empty, whatever document it names.
void RemoveEntry(ZEMSpecObject& context, const ZEMBaseUnknown_var& object) {
  // The entry is found by the rule used for adding, so the caller may pass the instance in the
  // tree although the context lists its source.
  const ZEMBaseUnknown_var removed = ContextEntryFor(object);
  const bool toTheEnd = ZEMGetEnvValue("KRZ_PRDRESCTX_CLEANUP").has_value();
  // Positions count from 1 and advance only past entries that stay, since a removal moves the
  // later ones down. To remove B from A, empty, B: A moves the position to 2, the empty entry is
  // removed at 2, and B, now at 2, is removed there too.
  int position = 1;
  for (const ZEMBaseUnknown_var& entry : context.GetListOfObjects(kListContext)) {
    if (entry && entry != removed) {
      ++position;
      continue;
    }
    context.RemoveElementAt(kListContext, position);
    if (entry && !toTheEnd) return;
  }
}

// A list product that is not known or no longer exists counts as having no children.
ObjectList ChildrenOf(const Weak<ZEMIProduct>& list) {
  const ZEMIProduct_var product = list.Lock();
  return product ? product->ListChildren() : ObjectList();
}

}  // namespace

void ZEMQPFContExt::FindListProducts() {
  // The switch is read at the first call, and a later change has no effect.
  static const bool extraSync = IsSwitchOn("KRZ_PMD_EXTRA_SYNC");
  const ZEMIProduct_var top = FindPPRProduct(Document());
  // Without a product tree the two handles keep what they had.
  if (!top) return;
  for (const ZEMIProduct_var list : top->ListChildren()) {
    const ZEMUnicodeString number = list->GetPartNumber();
    if (number == kItemNames.partNumber) _itemList = Weak<ZEMIProduct>(list);
    if (number == kResourceNames.partNumber) _resourceList = Weak<ZEMIProduct>(list);
    if (!extraSync) continue;
    for (const ZEMIProduct_var product : list->ListChildren()) {
      ZEMPrdModelAccess::RefreshComponents(product->GetReferenceProduct());
    }
  }
}

ZEMIProduct_var ZEMQPFContExt::GetItemListProduct() {
  // The handle is weak and is empty after closing or when the product is gone, hence the new
  // search. The result is still null if the tree has no such list.
  if (!_itemList) FindListProducts();
  return _itemList.Lock();
}

ZEMIProduct_var ZEMQPFContExt::GetResourceListProduct() {
  if (!_resourceList) FindListProducts();
  return _resourceList.Lock();
}

ZEMIProduct_var ZEMQPFContExt::GetListProduct(ContextKind kind) {
  return kind == ContextKind::Products ? GetItemListProduct() : GetResourceListProduct();
}

ObjectList* ZEMQPFContExt::GetProducts() {
  // Products are taken from the tree, as instances under the list product. The context adds only
  // the entries that are not products, as it lists the sources of those instances too and they
  // would otherwise appear twice.
  ObjectList products = ChildrenOf(_itemList);
  for (const ZEMBaseUnknown_var& entry : ListContextEntries(&Container(), ContextKind::Products)) {
    if (entry && !Answers<ZEMIProduct>(entry)) products.Append(entry);
  }
  return HandOut(std::move(products));
}

// The handle is used as it stands, without the search that GetResourceListProduct makes when it is
// empty.
ObjectList* ZEMQPFContExt::GetResources() { return HandOut(ChildrenOf(_resourceList)); }

void ZEMQPFContExt::AddProducts(const ZEMBaseUnknown_var& product) {
  static const auto smartSwitch = ZEMGetEnvValue("KRZ_PMD_SMART_SYNC");
  CopyIntoContext(product, ContextKind::Products, IsSmart(smartSwitch));
}

void ZEMQPFContExt::AddResources(const ZEMBaseUnknown_var& resource) {
  static const auto smartSwitch = ZEMGetEnvValue("KRZ_PMD_SMART_SYNC");
  CopyIntoContext(resource, ContextKind::Resources, IsSmart(smartSwitch));
}

void ZEMQPFContExt::AddCopiedItems(const ZEMBaseUnknown_var& product) {
  // Copies are smart whatever the switch and the product settings say.
  CopyIntoContext(product, ContextKind::Products, true);
}

void ZEMQPFContExt::AddCopiedResources(const ZEMBaseUnknown_var& resource) {
  CopyIntoContext(resource, ContextKind::Resources, true);
}

void ZEMQPFContExt::RemoveProducts(const ZEMBaseUnknown_var& product) {
  RemoveFromContext(product, ContextKind::Products);
}

void ZEMQPFContExt::RemoveResources(const ZEMBaseUnknown_var& resource) {
  RemoveFromContext(resource, ContextKind::Resources);
}

// The instance is plugged into the tree first and the entry listed after it, so a product that
// cannot be plugged leaves the context unchanged. The processes are told last, when tree and
// context both have the addition.
void ZEMQPFContExt::CopyIntoContext(const ZEMBaseUnknown_var& object, ContextKind kind,
                                    bool smart) {
  const ZEMSpecObject_var context = FindContext(&Container(), kind);
  if (!context || !IsAlive(object)) return;
  const ZEMBaseUnknown_var entry = ContextEntryFor(object);
  // What is defined in the tree of another process cannot be shared.
  if (IsInProductTree(entry) && ZEMSpecGetObjectDocument(entry) != Document()) return;

  ZEMIProduct_var instance;
  // An object that is not a product gets an entry in the context but no place in the tree.
  if (Answers<ZEMIProduct>(object)) {
    instance = Plug(object, entry, GetListProduct(kind), smart);
    if (!instance) return;
  }
  if (!context->Append(kListContext, entry)) return;
  if (smart && kind == ContextKind::Resources) NotifyInsertContextExits(object, instance);
  // The processes receive the new instance for a product, and the context entry for anything else.
  DispatchToAllRoots(QPFContextItemsAdded, instance ? ObjectRef(instance) : ObjectRef(entry));
}

void ZEMQPFContExt::RemoveFromContext(const ZEMBaseUnknown_var& object, ContextKind kind) {
  ZEMSpecObject* context = FindContext(&Container(), kind);
  if (!context) return;
  // This has to come before the removal from the tree. The entry is found by following the
  // references of the object, which may be the very instance that is removed below.
  RemoveEntry(*context, object);

  const ZEMIProduct_var product = object;
  const ZEMIProduct_var list = GetListProduct(kind);
  if (const ZEMIProduct_var instance = product ? product->FindInstance(list) : nullptr) {
    // The processes are told while the instance is still in the tree, so they can still look at it
    // and its surroundings.
    DispatchToAllRoots(QPFContextModified, instance);
    list->RemoveProduct(instance);
  }
}

}  // namespace zenthra
