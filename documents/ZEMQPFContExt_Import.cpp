// Importing files, ordering the listed products, and making those of a bill of material.

#include <ranges>

#include "documents/ZEMQPFContExt.h"
#include "foundation/ZEMPrivateProcessUtilities.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/frame/Visualization.h"
#include "platform/products/ZEMPrdServices.h"

namespace zenthra {
namespace {

// The first child with this part number is reused, so repeated imports share one holder instead of
// adding another each time.
ZEMIProduct_var FindOrAddChild(ZEMIProduct& father, const char* partNumber) {
  for (const ZEMIProduct_var child : father.ListChildren()) {
    if (child->GetPartNumber() == partNumber) return child;
  }
  return father.AddNewProduct(partNumber);
}

/// Whether the first `size` entries are the numbers from 1 to `size`.
bool BeginsWithPermutation(const ZEMRawCollint& order, int size) {
  // Only the first entries are compared, so a longer order passes. With size 3, {2, 3, 1, 9} sorts
  // to {1, 2, 3} and is accepted, while {1, 1, 3} is refused for its duplicate.
  if (order.Size() < size) return false;
  std::vector<int> positions(order.begin(), order.begin() + size);
  std::ranges::sort(positions);
  return std::ranges::equal(positions, std::views::iota(1, size + 1));
}

// Moves each child to the end in the wanted sequence, so that after the last move they stand in
// that order. Children A, B, C with order 2, 3, 1 pass through A C B and A B C to B C A. The
// entries index the list taken before the first move, so they keep meaning the old positions.
// BeginsWithPermutation must hold for the order, or an index could fall outside that list.
void Reorder(const ZEMIPrdGhost_var& list, const ZEMRawCollint& order) {
  const ObjectList children = list->ListChildren();
  const int last = children.Size();
  for (int position = 1; position <= last; ++position) {
    FeatureOf(list).MoveElement(ZEMPrdModelAccess::GetKeyComponents, children[order[position]],
                                last);
  }
  Redraw(list);
}

}  // namespace

// The whole string is compared, so "pdb" gives S_OK but ".pdb" gives E_FAIL.
HRESULT ZEMQPFContExt::IsFileTypeImportable(const ZEMUnicodeString& fileType) {
  return fileType == "pdb" || fileType == "dev" || fileType == "wcl" ? S_OK : E_FAIL;
}

HRESULT ZEMQPFContExt::AddProducts(const ZEMUnicodeString& path, const ZEMUnicodeString&) {
  return Import(path, ContextKind::Products);
}

HRESULT ZEMQPFContExt::AddResources(const ZEMUnicodeString& path, const ZEMUnicodeString&) {
  return Import(path, ContextKind::Resources);
}

HRESULT ZEMQPFContExt::Import(const ZEMUnicodeString& path, ContextKind kind) {
  HRESULT result = E_FAIL;
  if (const ZEMIProduct_var list = GetListProduct(kind)) {
    const ZEMIProduct_var holder = FindOrAddChild(*list, NamesOf(kind).importHolder);
    if (holder->AddComponentFromFile(path)) result = S_OK;
    // The context lists the holder once for each import, whether or not it succeeded.
    if (ZEMSpecObject* context = FindContext(&Container(), kind))
      context->Append(kListContext, holder);
  }
  // The roots are notified even when the import failed or there is no list product.
  DispatchToAllRoots(QPFContextItemsAdded);
  return result;
}

HRESULT ZEMQPFContExt::ReorderProducts(const ZEMUnicodeString& kind, const ZEMRawCollint& order) {
  // Any other kind ends in the error of an empty handle.
  ZEMIProduct_var list;
  if (kind == "PRODUCT") list = GetItemListProduct();
  if (kind == "RESOURCE") list = GetResourceListProduct();
  const auto instances =
      Answering<ZEMIPrdGhost>(ZEMPrdServices::GetAllInstances(list->GetReferenceProduct()));
  for (const auto& instance : instances) {
    // Every instance is checked before the first one is reordered, so a refused order leaves all
    // of them as they were.
    if (!BeginsWithPermutation(order, instance->ListChildren().Size())) return E_INVALIDARG;
  }
  for (const auto& instance : instances) Reorder(instance, order);
  return S_OK;
}

ZEMIProduct_var ZEMQPFContExt::CreateMBOMProduct(const ZEMIProduct_var& father) {
  const ZEMIAsmPiecesFactory_var factory = GetProductContainer();
  // Without a container that answers this interface the result is null, even when a father is
  // given.
  if (!factory) return nullptr;
  return father ? father->AddProduct(nullptr) : factory->CreateProduct({});
}

ZEMIProduct_var ZEMQPFContExt::CreateProductSetup(const ZEMIProduct_var& father) {
  const ZEMIContainer_var container = GetProductContainer();
  if (!container) return nullptr;
  // The catalog is opened before the instantiation below, which names it as its source.
  container->OpenCatalog(kPPRProductCatalog);
  ZEMISpecObject_var setup;
  ZEMPrivateProcessUtilities::Instanciate(setup, container.get(), {}, "ASMPRODUCTSETUP", {},
                                          kPPRProductCatalog, ZEMISpecObject::ClassName());
  return father ? father->AddProduct(setup) : ZEMIProduct_var(setup);
}

}  // namespace zenthra
