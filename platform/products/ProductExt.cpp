// The structure of a product, and its names.

#include <charconv>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/documents/ZEMSession.h"
#include "platform/features/ZEMSpecObjectExt.h"
#include "platform/products/ProductFeature.h"
#include "platform/products/ZEMPrdServices.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

constexpr Attribute::Getter kPartNumber = ProductKeys::GetKeyASMPRODUCTPartNumber;
constexpr Attribute::Getter kInstanceName = ProductKeys::GetKeyASMPRODUCTInstanceName;

/// The feature's name is the fallback, which also serves while a reference is missing.
ZEMUnicodeString TextOrName(ZEMSpecObject& product, Attribute attribute) {
  return product.HasValue(attribute) ? product.GetString(attribute) : product.GetName();
}

// Follows the chain of instantiation, beginning with the product itself, so a product counts as
// instantiated from itself. A chain that ends before `source` is met gives false.
bool IsInstantiatedFrom(ZEMSpecObject* product, const ZEMSpecObject& source) {
  while (product && product != &source) product = product->Reference();
  return product != nullptr;
}

/// Shows a new child of a reference in all its instances. Gives the one under `wanted`.
ZEMSpecObject_var Propagate(ZEMSpecObject& child, const ZEMSpecObject& wanted) {
  // With A standing as A.1 in R, and R as R.1 in S, a child B.1 added to A first gets an
  // occurrence under A.1, and that one gets another under the A.1 within R.1. Each is instantiated
  // from the one before, which keeps the chain that DefinitionOf climbs.
  ZEMSpecObject_var found;
  std::vector<ZEMSpecObject_var> pending{&child};
  while (!pending.empty()) {
    const ZEMSpecObject_var added = Pop(pending);
    if (added->Father() == &wanted) found = added;
    for (const auto& instance : added->Father()->ListInstances()) {
      pending.push_back(AddOccurrence(FeatureOf(instance), *added));
    }
  }
  return found;
}

bool IsListProduct(ZEMBaseUnknown* product) {
  return ZEMPrdIsItARootProduct(FatherOf(product)) &&
         !IsKindOf(ZEMSpecGetObjectDocument(product), kProductDocumentType);
}

}  // namespace

class ProductExt : public ZEMIProduct {
  ZEM_COMPONENT(ProductExt);

 public:
  // The Reference() of an occurrence may be just the next link of the chain, so the reference
  // product is read from the definition.
  ZEMIProduct_var GetReferenceProduct() override {
    return Feature().Father() ? DefinitionOf(Feature()).Reference() : &Feature();
  }
  HRESULT IsReference() override { return Feature().Father() ? E_FAIL : S_OK; }
  ZEMIProduct_var GetFatherProduct() override { return Feature().Father(); }

  ZEMUnicodeString GetPartNumber() override {
    const ZEMSpecObject_var reference = GetReferenceProduct();
    return reference ? TextOrName(*reference, kPartNumber) : ZEMUnicodeString();
  }
  void SetPartNumber(const ZEMUnicodeString& number) override {
    const ZEMSpecObject_var reference = GetReferenceProduct();
    if (reference) reference->SetString(kPartNumber, number);
  }
  ZEMUnicodeString GetInstanceName() override {
    return Feature().Father() ? TextOrName(Feature(), kInstanceName) : GetPartNumber();
  }
  HRESULT SetInstanceName(const ZEMUnicodeString& name) override;

  ZEMUnicodeString GetAlias() { return GetInstanceName(); }
  // A reference has no instance name to set, so SetInstanceName fails and the alias goes to the
  // part number, from where GetAlias reads it back.
  void SetAlias(const ZEMUnicodeString& alias) {
    if (FAILED(SetInstanceName(alias))) SetPartNumber(alias);
  }
  TextList* GetIdentificators() { return HandOut(TextList{GetInstanceName(), GetPartNumber()}); }

  int GetChildrenCount() override { return Feature().GetListSize(kComponents); }
  ObjectList ListChildren() override { return Feature().GetListOfObjects(kComponents); }
  ObjectList ListAllChildren() override;
  ZEMIProduct_var FindInstance(const ZEMIProduct_var& ancestor) override;

  ZEMIProduct_var AddProduct(const ZEMIProduct_var& product) override;
  ZEMIProduct_var AddNewProduct(const ZEMUnicodeString& number) override;
  ObjectList AddProducts(const ObjectList& products) override;
  ZEMIProduct_var AddComponentFromFile(const ZEMUnicodeString& path) override;
  HRESULT RemoveProduct(const ZEMIProduct_var& child) override;

 private:
  ZEMSpecObject& Feature() const { return FeatureOf(this); }
  bool IsOrHolds(const ZEMIProduct_var& reference);
  ZEMUnicodeString NextInstanceName(const ZEMUnicodeString& number);
  void NoteInstanceName(std::string_view name);

  /// The highest counter among the names of the children, by what stands before it. Only a
  /// reference that has been added to has it.
  std::unique_ptr<std::unordered_map<ZEMUnicodeString, long long>> _counters;
};

ZEM_IMPLEMENT(ProductExt, DirectExtension, ZEMIProduct, kProductType);
ZEM_BOA(ZEMIProduct, ProductExt);
ZEM_TIE(ZEMIResource, ProductExt);
ZEM_TIE(ZEMIAlias, ProductExt);
ZEM_TIE(ZEMIAsmNavigateStruct, ProductExt);
ZEM_TIE(ZEMIPrdGhost, ProductExt);
// Without this condition every product would answer ZEMIPrdGhost, and a list product could not be
// told by it.
ZEM_CONDITION(kProductType, ZEMIPrdGhost, IsListProduct);

HRESULT ProductExt::SetInstanceName(const ZEMUnicodeString& name) {
  // The name belongs to the definition, so a rename made on one occurrence shows in all of them. A
  // reference has no father and hence no holder, which gives E_FAIL.
  ZEMSpecObject& definition = DefinitionOf(Feature());
  auto* holder = ImplementerAs<ProductExt>(ZEMIProduct_var(definition.Father()));
  if (!holder) return E_FAIL;
  definition.SetString(kInstanceName, name);
  definition.SetName(name);
  for (const auto& occurrence : ZEMPrdServices::GetAllInstances(&definition)) {
    FeatureOf(occurrence).SetName(name);
  }
  // Without counters there is nothing to update: NextInstanceName reads this name from the
  // children when it first builds them.
  if (holder->_counters) holder->NoteInstanceName(name);
  return S_OK;
}

void ProductExt::NoteInstanceName(std::string_view name) {
  // "Bolt.12" raises the counter of "Bolt" to 12, and "M.8.3" that of "M.8" to 3, since the last
  // dot divides. Text that does not start with a number, or a number too large for an int, leaves
  // `counter` at 0, which lowers nothing.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return;
  int counter = 0;
  std::from_chars(name.data() + dot + 1, name.data() + name.size(), counter);
  long long& highest = (*_counters)[name.substr(0, dot)];
  highest = std::max<long long>(highest, counter);
}

// Children "Bolt.1" and "Bolt.7" make the next name "Bolt.8", and a part number not met before
// starts at 1. The children are read once, after which this method and SetInstanceName keep the
// counters up to date. Counters only grow, so removing "Bolt.7" does not free its name while they
// exist.
ZEMUnicodeString ProductExt::NextInstanceName(const ZEMUnicodeString& number) {
  if (!_counters) {
    _counters = std::make_unique<decltype(_counters)::element_type>();
    for (const ZEMIProduct_var child : ListChildren()) NoteInstanceName(child->GetInstanceName());
  }
  return number + ("." + std::to_string(++(*_counters)[number]));
}

ObjectList ProductExt::ListAllChildren() {
  ObjectList descendants;
  std::vector<ZEMBaseUnknown_var> pending;
  // The first child ends on top of the stack, so its own descendants come out before its next
  // sibling. A with A1 and A2, followed by B, gives A, A1, A2, B.
  PushReversed(pending, ListChildren());
  while (!pending.empty()) {
    const ZEMBaseUnknown_var product = Pop(pending);
    descendants.Append(product);
    PushReversed(pending, FeatureOf(product).GetListOfObjects(kComponents));
  }
  return descendants;
}

ZEMIProduct_var ProductExt::FindInstance(const ZEMIProduct_var& ancestor) {
  if (!ancestor) return nullptr;
  ZEMSpecObject& top = FeatureOf(ancestor);
  // A product that lies below the ancestor is its own answer and needs no search. The ancestor
  // itself does not count as being below.
  if (&Feature() != &top && Feature().IsOrIsBelow(top)) return this;
  ObjectList below = ancestor->ListChildren();
  // The list serves as a queue that grows while it is read, so its size is asked for in each
  // round. Children go behind the rest of their father's level, which makes the first match the
  // least deep. Positions start at 1.
  for (int position = 1; position <= below.Size(); ++position) {
    ZEMSpecObject& candidate = FeatureOf(below[position]);
    if (IsInstantiatedFrom(&candidate, Feature())) return &candidate;
    below.AppendAll(candidate.GetListOfObjects(kComponents));
  }
  return nullptr;
}

// AddProduct asks this of the product to be added, about the one that is to hold it. With B in A,
// adding A to B finds that A holds B and is refused, as the occurrences would otherwise nest
// without end.
bool ProductExt::IsOrHolds(const ZEMIProduct_var& reference) {
  const auto isInstance = [&](const ZEMIProduct_var& product) {
    return product->GetReferenceProduct() == reference;
  };
  if (reference == this) return true;
  // What holds no instance of the reference cannot be one: so the common answer costs no search.
  const ZEMSpecObject& wanted = FeatureOf(reference);
  if (!wanted.IsBuiltIn() && !wanted.HasInstances()) return false;
  return std::ranges::any_of(ListAllChildren(), isInstance);
}

ZEMIProduct_var ProductExt::AddProduct(const ZEMIProduct_var& product) {
  // AddNewProduct calls back with the reference it has made, which is not empty, so this detour is
  // taken once.
  if (!product) return AddNewProduct({});
  auto* holder = ImplementerAs<ProductExt>(GetReferenceProduct());
  auto* source = ImplementerAs<ProductExt>(product->GetReferenceProduct());
  if (!IsAlive(holder) || !IsAlive(source) || source->IsOrHolds(holder)) return nullptr;

  // Names are counted in the holder, so additions made through different instances of it share one
  // numbering.
  const ZEMUnicodeString name = holder->NextInstanceName(source->GetPartNumber());
  const ZEMSpecObject_var instance = source->Feature().Instanciate(name, ContainerOf(holder));
  if (!holder->Feature().Append(kComponents, instance)) return nullptr;
  // Where the reference itself stands has no bearing on its instances.
  if (instance->HasValue(kPlacement)) instance->SetDoubles(kPlacement, {});
  // The child now exists in the reference and in all its instances. The caller gets the one under
  // the product that was asked, which may be an instance itself.
  return Propagate(*instance, Feature());
}

ZEMIProduct_var ProductExt::AddNewProduct(const ZEMUnicodeString& number) {
  const ZEMIProduct_var reference = NewReferenceProduct(ContainerOf(GetReferenceProduct()), number);
  return reference ? AddProduct(reference) : nullptr;
}

ObjectList ProductExt::AddProducts(const ObjectList& products) {
  ObjectList children;
  for (const ZEMIProduct_var product : products) {
    // An empty entry stays empty here, whereas AddProduct would make a new product for it.
    // Positions in the result thus match those in `products`.
    children.Append(product ? AddProduct(product) : nullptr);
  }
  return children;
}

ZEMIProduct_var ProductExt::AddComponentFromFile(const ZEMUnicodeString& path) {
  if (!path.view().ends_with(std::string(".") + kProductDocumentType)) {
    std::string content;
    // The content is not used: reading it only shows that the file can be read. A file "Wheel.txt"
    // then gives the part number "Wheel".
    if (ReadFile(path.str(), content)) return nullptr;
    return AddNewProduct(std::filesystem::path(path.view()).stem().string());
  }
  ZEMDocument_var document;
  ZEMDocumentServices::OpenDocument(path, document);
  const ZEMIProduct_var root = PrdGiveDocRootProduct(document.get());
  return root ? AddProduct(root) : nullptr;
}

HRESULT ProductExt::RemoveProduct(const ZEMIProduct_var& child) {
  if (FatherOf(child) != &Feature()) return E_INVALIDARG;
  // The child may be an occurrence, while the structure belongs to the reference. Removing the
  // definition takes it out there, and ProductLifeCycleExt takes its occurrences along.
  RemoveFeature(&DefinitionOf(FeatureOf(child)));
  return S_OK;
}

/// A product takes what is instantiated from it along.
class ProductLifeCycleExt : public ZEMSpecLifeCycleObjectExt {
  ZEM_COMPONENT(ProductLifeCycleExt);

 public:
  void remove(int closing) override {
    // With any other value the instances are left alone. With 0 they go first, while this feature
    // still exists to list them.
    if (closing == 0) {
      for (const auto& instance : Reversed(ZEMPrdServices::GetAllInstances(this))) {
        RemoveFeature(instance);
      }
    }
    ZEMSpecLifeCycleObjectExt::remove(closing);
  }
};

ZEM_IMPLEMENT(ProductLifeCycleExt, DirectCodeExtension, LifeCycleObject, kProductType);
ZEM_BOA(LifeCycleObject, ProductLifeCycleExt);

}  // namespace zenthra
