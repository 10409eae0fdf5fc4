// Cut, copy and paste of products. A copy is one more instance of the same reference, with the name
// and the placements of its source.

#include "platform/clipboard/ImplementationCCP_SPEC.h"
#include "platform/products/ProductFeature.h"
#include "platform/products/ZEMPrdServices.h"
#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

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

}  // namespace zenthra
