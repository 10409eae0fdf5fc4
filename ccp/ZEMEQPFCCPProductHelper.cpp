// The finder of a paste: it finds a linked item or resource in the target document, or brings it
// in.
//
// What is brought in is always a top product, one directly under "Item.1" or "Resource.1".

#include "ccp/PasteDialogs.h"
#include "ccp/SolverHelper.h"
#include "ccp/ZEMProcessCopyServices.h"
#include "foundation/interfaces/ZEMIQPFProcContCCP.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/process_interfaces/ZEMIQPFTreeTabSettingAtt2.h"
#include "platform/products/ZEMIProduct.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Walk.h"
#include "platform/runtime/ZEMObject.h"

namespace zenthra {
namespace {

using enum ZEMProcessCopyServices::MatchScope;

/// The product's ancestor two levels below the root, or itself there. Empty for one higher up.
ZEMIProduct_var TopOf(ZEMIProduct_var product) {
  std::vector<ZEMIProduct_var> chain;
  for (; product; product = product->GetFatherProduct()) chain.push_back(product);
  return chain.size() < 3 ? nullptr : chain[chain.size() - 3];
}

ZEMIProduct_var Search(const ZEMIProduct_var& product, ObjectList& candidates,
                       ZEMProcessCopyServices::MatchScope scope) {
  ZEMIProduct_var match;
  ZEMProcessCopyServices::FindMatchingProduct(product.get(), candidates, nullptr, Out(match), scope,
                                              0);
  return match;
}

ObjectList ContextProducts(const ZEMIQPFProcessContainer_var& container) {
  if (!container) return {};
  ObjectList products = Take(container->GetResources());
  products.AppendAll(Take(container->GetProducts()));
  return products;
}

}  // namespace

class ZEMEQPFCCPProductHelper : public SolverHelper {
  ZEM_COMPONENT(ZEMEQPFCCPProductHelper);

 public:
  ZEMEQPFCCPProductHelper() : SolverHelper(ZEMIQPFCCPSolverHelper::kFinder) {
    const ZEMIQPFTreeTabSettingAtt2_var settings =
        ZEMInstantiateComponent("ZEMQPFTreeTabSettingCtrl");
    if (!settings || FAILED(settings->GetPasteSameInstance(_alwaysImports))) _alwaysImports = 0;
  }

  HRESULT GetSolution(ZEMIQPFCCPLinkResolver* resolver, ZEMBaseUnknown* linked, unsigned char kind,
                      unsigned char mode, ZEMDocument* target, ZEMBaseUnknown** oCandidate,
                      unsigned char* oScore);
  HRESULT ReportErrors(ZEMIQPFCCPLinkResolver*) { return S_OK; }

 private:
  ZEMIProduct_var Find(const ZEMIProduct_var& product, const ZEMIProduct_var& top,
                       unsigned char kind, ZEMDocument* target);
  void Import(const ZEMIProduct_var& top, unsigned char kind, ZEMIQPFProcContCCP& container);
  void WarnOnce(const ZEMIProduct_var& existing);

  int _alwaysImports = 0;
  /// What the target's contexts held when the paste first looked.
  std::optional<ObjectList> _targetProducts;
  /// By top product of the source: its copy, when the import has made one.
  IdentityMap<ObjectList> _imported;
  /// What else came into the contexts with those.
  ObjectList _otherNewProducts;
  IdentitySet _warnedTops;
  /// By linked product, since the last import.
  IdentityMap<ZEMIProduct_var> _answers;
};

ZEM_IMPLEMENT(ZEMEQPFCCPProductHelper, Extension, ZEMBaseUnknown, "QPFCCPProductHelper");
ZEM_TIE(ZEMIQPFCCPSolverHelper, ZEMEQPFCCPProductHelper);

HRESULT ZEMEQPFCCPProductHelper::GetSolution(ZEMIQPFCCPLinkResolver* resolver,
                                             ZEMBaseUnknown* linked, unsigned char kind,
                                             unsigned char, ZEMDocument* target,
                                             ZEMBaseUnknown** oCandidate, unsigned char* oScore) {
  const ZEMIProduct_var top = TopOf(linked);
  if (!top || !oCandidate || !oScore) return E_FAIL;
  if (!Adopt(GetExternalReference(top.get(), nullptr))) {
    Log(resolver, "NoExternalReference",
        "\nCannot load this Product with it's hierarchy => " + top->GetPartNumber().str());
    return E_FAIL;
  }
  const auto known = _answers.find(linked);
  const ZEMIProduct_var match =
      known != _answers.end() ? known->second : Find(linked, top, kind, target);
  _answers[linked] = match;
  if (!match) return E_FAIL;
  *oScore = kScore;
  return QueryInto(match, oCandidate);
}

ZEMIProduct_var ZEMEQPFCCPProductHelper::Find(const ZEMIProduct_var& product,
                                              const ZEMIProduct_var& top, unsigned char kind,
                                              ZEMDocument* target) {
  if (!_imported.contains(top)) {
    if (ZEMIProduct_var match = Search(product, _otherNewProducts, SameNames)) return match;
    const ZEMIQPFProcContCCP_var container = target ? target->GetRootContainer() : nullptr;
    if (!container) return nullptr;
    if (!_targetProducts) _targetProducts = ContextProducts(container);
    ZEMIProduct_var existing =
        _alwaysImports ? nullptr : Search(product, *_targetProducts, SameNames);
    if (existing) {
      WarnOnce(existing);
      return existing;
    }
    Import(top, kind, *container);
  }
  // The copy has another name when its own was taken.
  return Search(product, _imported[top], TopMayDiffer);
}

void ZEMEQPFCCPProductHelper::Import(const ZEMIProduct_var& top, unsigned char kind,
                                     ZEMIQPFProcContCCP& container) {
  const IdentitySet before(ContextProducts(&container));
  if (kind == QPFItemLink) container.AddCopiedItems(top);
  if (kind == QPFResourceLink) container.AddCopiedResources(top);
  _answers.clear();
  ObjectList& copy = _imported[top];
  for (const auto& product : Answering<ZEMIProduct>(ContextProducts(&container))) {
    if (before.Contains(product)) continue;
    if (product->GetReferenceProduct() == top->GetReferenceProduct()) {
      copy = {product};
    } else {
      _otherNewProducts.Append(product);
    }
  }
}

void ZEMEQPFCCPProductHelper::WarnOnce(const ZEMIProduct_var& existing) {
  const ZEMIProduct_var top = ArePasteWarningsShown() ? TopOf(existing) : nullptr;
  if (top && _warnedTops.Insert(top)) ShowInstanceNotCopied(existing->GetInstanceName());
}

}  // namespace zenthra
