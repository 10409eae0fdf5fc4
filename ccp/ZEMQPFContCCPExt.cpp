// Cut, copy and paste of the root container of a process document. It copies nothing itself: it
// remembers a selection, and turns catalog descriptions into objects for the targets' own handlers.

#include "foundation/ZEMQPFStrings.h"
#include "platform/catalogs/ZEMICatalogDescription.h"
#include "platform/clipboard/ImplementationCCP_SPEC.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/frame/ZEMPathElement.h"
#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

/// What an object describes: for a document, its roots. Any other object stands for itself.
ObjectList Described(const ZEMBaseUnknown_var& object) {
  auto* description = As<ZEMICatalogDescription>(object);
  const ZEMBaseUnknown_var described = description ? description->GetObject() : nullptr;
  if (auto* document = As<ZEMIDocRoots>(described)) return Take(document->GiveDocRoots());
  return {described ? described : object};
}

}  // namespace

class ZEMQPFContCCPExt : public ImplementationCCP_SPEC {
  ZEM_COMPONENT(ZEMQPFContCCPExt);

 public:
  FormatList ListExtractFormats() override { return RegisteredFormats({kLinkFormat, GetType()}); }
  FormatList ListPasteFormats() override { return RegisteredFormats({kDescriptionFormat}); }
  FormatList ListLinkFormats() override { return {}; }

  int BoundaryExtract(ObjectList& ioObjects, const ObjectList* selection,
                      const ZEMFormat*) override {
    if (selection) {
      ioObjects.AppendAll(Answering<ZEMPathElement>(*selection));
      Remember(this, ioObjects);
    } else {
      ioObjects.AppendAll(Remembered());
    }
    return 1;
  }

  ZEMBaseUnknown_var Extract(const ObjectList& objects, const ZEMFormat* format) override {
    const ZEMIContainer_var clip = NewTempoSpecContainer(format);
    Remember(clip, objects);
    return clip;
  }

  ObjectList Paste(ObjectList& ioObjects, ObjectList* targets, const ZEMFormat* format) override {
    if (format != ZEMFormat::GetRegisteredFormat(kDescriptionFormat)) return {};
    for (const auto& object : std::exchange(ioObjects, {})) ioObjects.AppendAll(Described(object));
    if (targets) PasteThroughHandlersOf(ioObjects, *targets, format);
    return {};
  }

  int Create(ZEMBaseUnknown_Associations&, const ZEMFormat*) override { return 0; }
  int Update(ZEMBaseUnknown_Associations&, const ZEMFormat*, ObjectList*) override { return 0; }
  int BoundaryRemove(ObjectList&, const ObjectList*, const ZEMFormat*) override { return 0; }
  int Remove(ObjectList&, const ZEMFormat*) override { return 0; }
};

ZEM_IMPLEMENT(ZEMQPFContCCPExt, Extension, ZEMBaseUnknown, ZEMQPFStrings::ZEMQPFCont);
ZEM_TIE(ZEMICutAndPastable, ZEMQPFContCCPExt);

}  // namespace zenthra
