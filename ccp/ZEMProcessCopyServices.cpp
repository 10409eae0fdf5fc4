#include "ccp/ZEMProcessCopyServices.h"

#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/products/ZEMIProduct.h"
#include "platform/runtime/Fatal.h"
#include "platform/runtime/Files.h"

namespace zenthra {
namespace {

using MatchScope = ZEMProcessCopyServices::MatchScope;
using Products = std::vector<ZEMIProduct_var>;

ZEMIProduct_var ExternalReferenceOf(const ZEMIProduct_var& product,
                                    const ZEMDocument* document = nullptr) {
  const ZEMSpecObject* level = As<ZEMSpecObject>(product);
  if (level && !document) document = level->GetDocument();
  if (level) level = level->Reference();
  while (level && level->GetDocument() == document) level = level->Reference();
  if (!level) return nullptr;
  const std::string extension = GetFileExtensionName(level->GetDocument()->StorageName());
  return IsCatalogType(extension) == S_OK ? nullptr : level;
}

bool IsListProduct(const ZEMIProduct_var& product) {
  const ZEMUnicodeString name = product ? product->GetInstanceName() : ZEMUnicodeString();
  return name == "Item.1" || name == "Resource.1";
}

/// The first with the same reference and name; else, where names may differ, the last with the same
/// reference.
ZEMIProduct_var MatchAmong(const Products& candidates, const ZEMIProduct_var& reference,
                           const ZEMUnicodeString& name, const ZEMDocument* document,
                           MatchScope scope) {
  ZEMIProduct_var match;
  if (!reference) return match;
  for (const ZEMIProduct_var& candidate : candidates) {
    if (ExternalReferenceOf(candidate, document) != reference) continue;
    if (candidate->GetInstanceName() == name) return candidate;
    if (scope == MatchScope::TopMayDiffer) match = candidate;
  }
  return match;
}

ZEMIProduct_var MatchBelow(const Products& candidates, const ZEMIProduct_var& product,
                           MatchScope scope) {
  for (const ZEMIProduct_var& candidate : candidates) {
    for (const ZEMIProduct_var part : candidate->ListAllChildren()) {
      if (ZEMProcessCopyServices::PerfectMatch(product, part, scope)) return part;
    }
  }
  return nullptr;
}

HRESULT HandOutMatch(const ZEMIProduct_var& match, ZEMIProduct** oMatch) {
  return QueryIntoOrFail(match, oMatch);
}

}  // namespace

ZEMIProduct* GetExternalReference(const ZEMIProduct* product, const ZEMDocument* document) {
  return ExternalReferenceOf(product, document).Detach();
}

bool ZEMProcessCopyServices::PerfectMatch(ZEMIProduct_var source, ZEMIProduct_var candidate,
                                          MatchScope scope) {
  if (!source || !candidate) return false;
  bool differs = false;
  while (source && candidate) {
    if (IsListProduct(source)) return true;
    if (differs || source->GetReferenceProduct() != candidate->GetReferenceProduct()) return false;
    differs = source->GetInstanceName() != candidate->GetInstanceName();
    if (differs && scope == SameNames) return false;
    source = source->GetFatherProduct();
    candidate = candidate->GetFatherProduct();
  }
  return !source && !candidate;
}

HRESULT ZEMProcessCopyServices::FindMatchingProduct(const ZEMIProduct* product,
                                                    ObjectList& candidates, ZEMDocument*,
                                                    ZEMIProduct** oMatch, MatchScope scope,
                                                    unsigned char) {
  const ZEMIProduct_var wanted = product;
  if (!wanted) return HandOutMatch(nullptr, oMatch);
  const Products products = Answering<ZEMIProduct>(candidates);
  ZEMIProduct_var match =
      MatchAmong(products, ExternalReferenceOf(wanted), wanted->GetInstanceName(), nullptr, scope);
  if (!match && !IsListProduct(wanted->GetFatherProduct())) {
    match = MatchBelow(products, wanted, scope);
  }
  return HandOutMatch(match, oMatch);
}

HRESULT ZEMProcessCopyServices::FindMatchingProduct(const ZEMIProduct* product,
                                                    ZEMIProduct_var& candidate,
                                                    ZEMDocument* document, ZEMIProduct** oMatch,
                                                    MatchScope scope, unsigned char flag) {
  ObjectList candidates{candidate};
  return FindMatchingProduct(product, candidates, document, oMatch, scope, flag);
}

HRESULT FindMatchingProductInTargetProcess(const ZEMIProduct* product,
                                           const ZEMDocument* sourceDocument, unsigned char kind,
                                           ZEMDocument* targetDocument, ZEMIProduct** oMatch) {
  ZEM_ASSERT(targetDocument, "iToDoc");
  const ZEMIProduct_var wanted = product;
  const ZEMIProduct_var reference = ExternalReferenceOf(wanted, sourceDocument);
  const ZEMIQPFProcessContainer_var container = targetDocument->GetRootContainer();
  if (!reference || !container) return HandOutMatch(nullptr, oMatch);

  const Products candidates =
      Answering<ZEMIProduct>(Take(kind == QPFItemLink       ? container->GetProducts()
                                  : kind == QPFResourceLink ? container->GetResources()
                                                            : nullptr));
  ZEMIProduct_var match = MatchAmong(candidates, reference, wanted->GetInstanceName(),
                                     targetDocument, MatchScope::SameNames);
  if (!IsListProduct(wanted->GetFatherProduct())) {
    for (const ZEMIProduct_var& candidate : candidates) {
      if (!match) match = reference->FindInstance(candidate);
    }
  }
  return HandOutMatch(match, oMatch);
}

}  // namespace zenthra
