/*
 * Keeps what was copied or cut in containers that each lie in a document of their own, which a
 * static list holds until the clip is discarded. Separately, one shared SourceDocument remembers
 * where the coming pastes were copied from.
 */
#include "platform/clipboard/Clip.h"

#include "platform/runtime/Immortal.h"

namespace zenthra {

/// Owns the documents of the clips.
class ClipDocuments {
 public:
  static ZEMDocument& Open(const ZEMUnicodeString& name) {
    // Clip documents all have this identifier, so it cannot tell one clip from another.
    constexpr std::uint64_t kId = 1;
    ZEMMetaClass* type = DefineLateType("ZEMClipboard", ZEMDocument::MetaObject());
    ZEMDocument& document = *All().emplace_back(Adopt(new ZEMDocument(type, name, kId)));
    document._isClipboard = true;
    return document;
  }

  static void Close(const ZEMDocument_var& document) {
    // The list lets go first. The caller's handle keeps the document alive for the steps below.
    std::erase(All(), document);
    // Removed first, or links into it would outlive it as names.
    document->GetRootContainer()->remove();
    document->Close();
  }

 private:
  static std::vector<ZEMDocument_var>& All() {
    static Immortal<std::vector<ZEMDocument_var>> documents;
    return *documents;
  }
};

ZEMIContainer_var NewClip(const ZEMIContainer& model, const ZEMUnicodeString& name) {
  const ZEMMetaClass& type = *model.GetMetaObject();
  const ZEMIContainer_var clip = ClipDocuments::Open(name).GetCompoundContainer()->CreateContainer(
      type.IsA(), type.GetBaseClass()->IsA());
  clip->SetUserId(model.GetUserId());
  // The handle is empty if the container's type has no ZEMInit, and there is then nothing to
  // initialise.
  if (const ZEMInit_var init = clip) init->Init(true);
  return clip;
}

void ZEMDiscardClip(ObjectRef clip) {
  const ZEMIContainer_var container = clip.get();
  if (ZEMSpecIsClipSource(container)) ClipDocuments::Close(container->GetDocument());
}

SourceDocument& SourceDocument::Current() {
  static Immortal<SourceDocument> current;
  return *current;
}

void ZEMSetSourceDocument(const ZEMDocument* document) {
  // Null forgets the source: the identifier becomes 0, for which both queries below answer false.
  SourceDocument::Current() = SourceDocument(document);
}

bool ZEMClipIsDocSource(const ZEMDocument* document) {
  return document && SourceDocument::Current().Is(*document);
}

bool ZEMClipNamesDocSource(const ExternalName& name) {
  return SourceDocument::Current().IsNamedBy(name);
}

}  // namespace zenthra
