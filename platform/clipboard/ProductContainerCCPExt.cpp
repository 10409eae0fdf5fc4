// Cut, copy and paste of products. A copy is one more instance of the same reference, with the name
// and the placements of its source.

#include "platform/clipboard/ImplementationCCP_SPEC.h"
#include "platform/clipboard/ObjectCCP_SPEC.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/products/ProductFeature.h"
#include "platform/products/ZEMPrdServices.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/ZEMError.h"
#include "platform/runtime/ZEMMsgCatalog.h"

namespace zenthra {
namespace {

constexpr std::string_view kCatalog = "ZEMClipboard";

const ZEMMsgCatalog kMessages(
    kCatalog, {{"ShownFromElsewhere",
                "\"/p1\" belongs to \"/p2\", which this document only shows: cut it there."}});

/// A document other than a product document, as a process, shows the products of others through
/// instances of its own. What lies below such an instance is defined in the product's document, and
/// removing it there would take it from every document that shows it.
bool IsShownFromElsewhere(ZEMSpecObject& product) {
  const ZEMDocument* shown = product.GetDocument();
  return product.Father() && !IsKindOf(shown, kProductDocumentType) &&
         DefinitionOf(product).GetDocument() != shown;
}

void Plug(const ObjectList& products, const ZEMIProduct_var& father, ObjectList& ioCopies) {
  for (const auto& product : Answering<ZEMIProduct>(SelectedFeatures(products))) {
    ZEMIProduct_var copy;
    if (SUCCEEDED(PrdCopySourceAndPlugToTarget2(product, father, copy))) ioCopies.Append(copy);
  }
}

}  // namespace

class ProductContainerCCPExt : public ImplementationCCP_SPEC {
  ZEM_COMPONENT(ProductContainerCCPExt);

 public:
  FormatList ListExtractFormats() override { return ListPasteFormats(); }
  FormatList ListPasteFormats() override { return RegisteredFormats({kProductContainerType}); }
  FormatList ListRemoveFormats() override { return ListPasteFormats(); }

  ZEMBaseUnknown_var Extract(const ObjectList& objects, const ZEMFormat* format) override {
    const ZEMIContainer_var clip = NewTempoSpecContainer(format);
    ObjectList copies;
    if (clip) Plug(objects, NewReferenceProduct(clip.get(), {}), copies);
    Remember(clip, std::move(copies));
    return clip;
  }

  ObjectList Paste(ObjectList& ioObjects, ObjectList* targets, const ZEMFormat*) override {
    ObjectList copies;
    if (!targets) return copies;
    for (const ZEMIProduct_var target : SelectedFeatures(*targets)) Plug(ioObjects, target, copies);
    return copies;
  }

  int Remove(ObjectList& objects, const ZEMFormat*) override {
    for (const auto& product : Answering<ZEMIProduct>(SelectedFeatures(objects))) {
      if (const auto father = product->GetFatherProduct()) father->RemoveProduct(product);
    }
    return 1;
  }
};

ZEM_IMPLEMENT(ProductContainerCCPExt, Extension, ZEMBaseUnknown, kProductContainerType);
ZEM_TIE(ZEMICutAndPastable, ProductContainerCCPExt);

/// Whichever container removes a product, the product refuses a removal that would reach into the
/// document that defines it, before anything is copied or removed.
class ProductCCPExt : public ObjectCCP_SPEC {
  ZEM_COMPONENT(ProductCCPExt);

 public:
  int BoundaryRemove(ObjectList& ioObjects, const ObjectList* selection,
                     const ZEMFormat* format) override {
    ZEMSpecObject& product = FeatureOf(this);
    if (IsShownFromElsewhere(product)) {
      const ZEMDocument* owner = DefinitionOf(product).GetDocument();
      ZEMError::Throw(MakeError<ZEMInputError>(
          "ShownFromElsewhere", kCatalog,
          {ZEMIProduct_var(this)->GetInstanceName(), owner ? owner->StorageName() : ""}));
    }
    return ObjectCCP_SPEC::BoundaryRemove(ioObjects, selection, format);
  }
};

ZEM_IMPLEMENT(ProductCCPExt, Extension, ZEMBaseUnknown, kProductType);
ZEM_TIE(ZEMICutAndPastable, ProductCCPExt);

}  // namespace zenthra
