/*
 * Turns a product tree into the product structure section of an exchange file. ProcessExport walks
 * the tree with a work list; WriteReference and WriteInstance add the elements and register their
 * identifiers with _manager, where later elements look them up. FinalizeExport writes the content
 * that _manager holds at that moment, so ProcessExport and any sections that applications add must
 * come before it. Problems are both reported and returned as a failure, except for a missing
 * reference below the root, which is just reported.
 */
#include "platform/exchange/ZEMVexlProductExporter.h"

#include <charconv>
#include <utility>

#include "platform/exchange/ZEMIReporter.h"
#include "platform/products/ProductFeature.h"
#include "platform/products/ZEMIMovable.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/ZEMMsgCatalog.h"

namespace zenthra {
namespace {

using Services = ZEMVexlLightGeneratorServices;

constexpr std::string_view kCatalog = "ZEMExchange";

// Report finds a message by catalog and key, so the keys used below must match these. Parameters
// are passed in the order of their numbers: for CannotWrite the path, then the reason.
const ZEMMsgCatalog kMessages(kCatalog, {{"MissingReference",
                                          "\"/p1\" was not exported: its document is missing."},
                                         {"CannotWrite", "Cannot write \"/p1\": /p2."}});

void Report(ObjectRef object, std::string_view key, const TextList& parameters) {
  SessionReporter().AddInfo(object, ZEMMsgCatalog::BuildMessage(kCatalog, key, parameters));
}

/// The shortest texts that read back as the same numbers, with a space between them.
std::string TextOf(const ZEMMathTransformation& placement) {
  std::string text;
  for (const double coefficient : placement.GetCoef()) {
    // The shortest form of a double takes at most 24 characters, as in -1.7976931348623157e+308,
    // so to_chars has room enough. It writes no terminating null, hence the append up to its end
    // pointer.
    char digits[32];
    if (!text.empty()) text += ' ';
    text.append(digits, std::to_chars(std::begin(digits), std::end(digits), coefficient).ptr);
  }
  return text;
}

}  // namespace

ZEMVexlProductExporter::ZEMVexlProductExporter(ZEMIProduct_var root, std::string workingDirectory,
                                               std::string outputPath)
    : _root(std::move(root)),
      _outputPath(std::move(outputPath)),
      _manager(std::move(workingDirectory)) {}

HRESULT ZEMVexlProductExporter::ProcessExport(ZEMIVexlNodePatcher& patcher) {
  patcher.Reset();
  std::vector<ZEMIProduct_var> pending{_root};
  while (!pending.empty()) {
    const ZEMIProduct_var product = Pop(pending);
    const ZEMIProduct_var reference = product->GetReferenceProduct();
    if (!reference) {
      Report(product, "MissingReference", {product->GetInstanceName()});
      // The children are never listed on this path, so what lies below such an instance is left
      // out with it, unless it is reached another way.
      continue;
    }
    // A part that is used four times gives one reference and four instances. Its children are
    // queued at the first use only, or they would be written four times.
    if (!_manager.IsStreamed(reference)) {
      // The reference has to be registered before its children are queued, because each child's
      // instance names it as its father.
      patcher.PatchNode(reference.GetImpl(), WriteReference(reference));
      PushReversed(pending, product->ListChildren());
    }
    // The root has no father to be aggregated by, so it gets a reference but no instance.
    if (product != _root) patcher.PatchNode(product.GetImpl(), WriteInstance(product));
  }
  const std::string rootId = _manager.GetIdText(_root->GetReferenceProduct());
  _manager.GetSection(PRODUCT_STRUCTURE_S).SetAttributeValue(ROOT_S, rootId);
  return rootId.empty() ? E_FAIL : S_OK;
}

ZEMLightXmlElement ZEMVexlProductExporter::WriteReference(const ZEMIProduct_var& reference) {
  const unsigned id = _manager.GetNewId();
  const auto element = _manager.GetSection(PRODUCT_STRUCTURE_S).AddChild("ProductReference");
  Services::CreateVexlReferenceType(element, reference->GetPartNumber(), id);
  element.AddChild("PartNumber", reference->GetPartNumber());
  _manager.RegisterReference(reference, id);
  return element;
}

ZEMLightXmlElement ZEMVexlProductExporter::WriteInstance(const ZEMIProduct_var& occurrence) {
  const unsigned id = _manager.GetNewId();
  const auto element = _manager.GetSection(PRODUCT_STRUCTURE_S).AddChild("ProductInstance");
  // Both identifiers are known by now: the father's reference was written before this occurrence
  // was queued, and its own reference before this call.
  Services::CreateVexlInstanceType(
      element, occurrence->GetInstanceName(),
      _manager.GetId(occurrence->GetFatherProduct()->GetReferenceProduct()),
      _manager.GetIdText(occurrence->GetReferenceProduct()), id);
  element.AddChild("Placement", TextOf(ZEMIMovable_var(occurrence)->GetPosition()));
  // Every occurrence of the instance leads to its definition, so that is what is registered.
  _manager.RegisterInstance(&DefinitionOf(FeatureOf(occurrence)), id);
  return element;
}

HRESULT ZEMVexlProductExporter::FinalizeExport() {
  const std::error_code error = WriteFileAtomically(_outputPath, _manager.GetContent());
  if (error) Report(_root, "CannotWrite", {_outputPath, error.message()});
  return error ? E_FAIL : S_OK;
}

ZEMIVexlExportSettingAtt& GetZEMVexlSettingCtrl() {
  static ZEMIVexlExportSettingAtt settings;
  return settings;
}

}  // namespace zenthra
