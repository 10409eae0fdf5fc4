/*
 * Holds the one clipboard of the process and drives the containers through it. The container of
 * the first selected object lists what belongs to the selection and extracts it into a clip; a
 * paste asks the clip for its objects and hands them to the target's container. Removals are
 * listed early and run last. The current source document is set along the way, so that containers
 * see where the content comes from.
 */
#include "platform/clipboard/ZEMCCP_Actor.h"

#include "platform/clipboard/Clip.h"
#include "platform/clipboard/ImplementationCCP_SPEC.h"
#include "platform/clipboard/ZEMDiaNoEngine.h"
#include "platform/frame/ZEMPathElement.h"
#include "platform/runtime/Immortal.h"
#include "platform/runtime/ScopeExit.h"

namespace zenthra {
namespace {

struct Content {
  ZEMICutAndPastable_var clip;
  SourceDocument source;
};

int ccpType = 0;

Content& Clipboard() {
  static Immortal<Content> content;
  return *content;
}

void StartTransaction() { ZEMDiaNoEngine::GetNoEngine()->StartTransaction(); }

/// A container itself, or that of a selected feature.
ZEMICutAndPastable_var HandlerOf(ObjectRef selected) {
  ZEMIContainer* container = As<ZEMIContainer>(selected);
  return container ? container : ContainerOf(LeafOf(selected));
}

Content Extract(const ObjectList& selection) {
  const ZEMICutAndPastable_var container = HandlerOf(selection.FirstOrEmpty());
  if (!container) return {};
  // May be null when the container offers no format; extraction still goes ahead, whereas a paste
  // needs a format.
  const ZEMFormat* format = container->ListExtractFormats().FirstOrEmpty();
  ObjectList objects;
  if (!container->BoundaryExtract(objects, &selection, format)) return {};
  return {container->Extract(objects, format), SourceDocument(ZEMSpecGetObjectDocument(container))};
}

ObjectList PasteContent(const Content& content, const ZEMICutAndPastable_var& container,
                        ObjectList* targets, std::string_view formatName) {
  if (!content.clip || !container) return {};
  // Set before the container is asked for its formats, as in ListPasteFormats.
  SourceDocument::Current() = content.source;
  const ZEMFormat* format = formatName.empty() ? container->ListPasteFormats().FirstOrEmpty()
                                               : ZEMFormat::GetRegisteredFormat(formatName);
  ObjectList objects;
  // The null selection makes a clip give the objects it remembers.
  if (!format || !content.clip->BoundaryExtract(objects, nullptr, format)) return {};
  return container->Paste(objects, targets, format);
}

/// What is to go with a selection, listed now and removed later.
class Removal {
 public:
  // Listing may throw when a feature declines to go, and at this point nothing has been removed.
  // Without a container the list stays empty and Run does nothing.
  explicit Removal(const ObjectList& selection) : _container(HandlerOf(selection.FirstOrEmpty())) {
    if (!_container) return;
    _format = _container->ListRemoveFormats().FirstOrEmpty();
    _container->BoundaryRemove(_objects, &selection, _format);
  }

  void Run() {
    if (!_objects.empty()) _container->Remove(_objects, _format);
  }

 private:
  ZEMICutAndPastable_var _container;
  const ZEMFormat* _format = nullptr;
  ObjectList _objects;
};

// Top copies start without a place, so having one means that a target has put the copy under
// itself.
bool IsTakenIn(const ZEMBaseUnknown_var& copy) { return FeatureOf(copy).HasPlace(); }

/// Makes the content that of the clipboard, unless it is empty.
bool Keep(const Content& content) {
  if (!content.clip) return false;
  // Clear discards the former clip and also resets the current source document, so both
  // assignments must follow it.
  ZEMCCP_Actor::Clear();
  Clipboard() = content;
  SourceDocument::Current() = content.source;
  return true;
}

}  // namespace

int ZEMCCP_Actor::GetCCPType() { return ccpType; }

bool ZEMCCP_Actor::Copy(const ObjectList& selection) {
  StartTransaction();
  return Keep(Extract(selection));
}

bool ZEMCCP_Actor::Cut(const ObjectList& selection) {
  StartTransaction();
  // Listed before the copy: a removal that is refused leaves the clipboard as it was.
  Removal removal(selection);
  if (!Keep(Extract(selection))) return false;
  removal.Run();
  return true;
}

void ZEMCCP_Actor::Delete(const ObjectList& selection) {
  StartTransaction();
  Removal(selection).Run();
}

void ZEMCCP_Actor::Clear() {
  // The clipboard is emptied before the old clip is discarded, so it never refers to a clip that
  // is gone.
  ZEMDiscardClip(std::exchange(Clipboard(), {}).clip);
  SourceDocument::Current() = {};
}

FormatList ZEMCCP_Actor::ListPasteFormats(ObjectRef target) {
  const ZEMICutAndPastable_var container = HandlerOf(target);
  // A drag leaves its own source document here, so that of the clipboard is put back before
  // formats are asked for.
  SourceDocument::Current() = Clipboard().source;
  return container ? container->ListPasteFormats() : FormatList();
}

ObjectList ZEMCCP_Actor::Paste(const ObjectList& targets, std::string_view format) {
  StartTransaction();
  // Containers may change the list of targets, so they get a copy.
  ObjectList handedOn = targets;
  return PasteContent(Content(Clipboard()), HandlerOf(targets.FirstOrEmpty()), &handedOn, format);
}

ObjectList ZEMCCP_Actor::PasteInto(ObjectRef container, std::string_view format) {
  StartTransaction();
  // Without targets, ImplementationCCP_SPEC keeps the copies unplaced, while the container of
  // products gives none.
  return PasteContent(Content(Clipboard()), HandlerOf(container), nullptr, format);
}

ObjectList ZEMCCP_Actor::Drag(const ObjectList& selection, const ObjectList& targets,
                              std::string_view format) {
  StartTransaction();
  // The former value returns on every way out, also when a container throws.
  const ScopedValue dragging(ccpType, kDragAndDrop);
  const Content content = Extract(selection);
  const ScopeExit discard([&content] { ZEMDiscardClip(content.clip); });
  // A refusal thrown here comes before the paste, and the guard above still discards the clip.
  Removal originals(selection);
  ObjectList handedOn = targets;
  const ObjectList copies =
      PasteContent(content, HandlerOf(targets.FirstOrEmpty()), &handedOn, format);
  // The test for an empty list is needed because all_of is true for one, and a refused paste would
  // then remove the originals. If two of three copies were taken in, the originals stay as well.
  if (!copies.empty() && std::ranges::all_of(copies, IsTakenIn)) originals.Run();
  return copies;
}

}  // namespace zenthra
