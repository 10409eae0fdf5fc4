// Cut, copy and paste of a process container: what may be pasted where, and the link resolver that
// lives for the length of a paste.

#include "activities/ZEMQPFActivityUserExits.h"
#include "ccp/PasteDialogs.h"
#include "ccp/ZEMEQPFCCPLinkResolver.h"
#include "ccp/ZEMQPFPasteFormat.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMPrivateProcessUtilities.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/catalogs/ZEMICatalogDescription.h"
#include "platform/clipboard/Clip.h"
#include "platform/clipboard/ImplementationCCP_SPEC.h"
#include "platform/clipboard/ZEMCCP_Actor.h"
#include "platform/frame/ZEMPathElement.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/ScopeExit.h"

namespace zenthra {
namespace {

// The stage is one value for the whole program. BoundaryExtract sets it, Paste puts it back to
// idle, and the paste of the activities reads it in between to decide whether to filter their
// children.
std::int32_t& Stage() { return ZEMPrivateProcessUtilities::ccp_stage; }

// Outside the filtered stage nothing is filtered out, so the result depends on BoundaryExtract
// having set the stage first.
bool IsFilteredOut(const ZEMBaseUnknown_var& object) {
  return object && Stage() == kPastingFiltered &&
         ZEMPrivateProcessUtilities::IsObjectPastable(object) == 0;
}

/// Whether this is a flow of the clipboard with an end that will not be pasted. Its copy would hang
/// on the source's activity, or on none. Any kind of container may have copied it: one that is no
/// process container copies a selected flow without its activities.
bool IsLooseFlow(const ZEMBaseUnknown_var& object) {
  // The end of a flow is a connector, and its father is the activity. If A and B are linked and
  // only A was copied, the end at B still leads to the container of the source, which differs from
  // that of the flow, so the flow is loose.
  const auto isLeftBehind = [&object](Attribute end) {
    const ZEMSpecObject* activity = FatherOf(FeatureOf(object).GetSpecObject(end));
    return ContainerOf(activity) != ContainerOf(object) || IsFilteredOut(activity);
  };
  if (IsKindOf(object, ZEMQPFStrings::ControlFlow)) {
    return isLeftBehind(Keys::GetKeyControlFlowControlOutput) ||
           isLeftBehind(Keys::GetKeyControlFlowControlInput);
  }
  return IsKindOf(object, ZEMQPFStrings::ProductFlow) &&
         (isLeftBehind(Keys::GetKeyProductFlowOutput) ||
          isLeftBehind(Keys::GetKeyProductFlowInput));
}

/// Whether the target is an activity whose type authorises every activity among the objects.
/// An organisational process takes no copy in, so a copy pasted onto one would have no father.
bool Accepts(ObjectRef target, const ObjectList& objects) {
  auto* activity = As<ZEMIQPFAbstractActivity>(target);
  if (!IsAlive(activity) || !Answers<ZEMIQPFChildManagement>(target)) return false;
  if (IsKindOf(target, ZEMQPFStrings::OrgProcess)) return false;
  ZEMIQPFActivityType_var type;
  activity->GetActivityType(Out(type));
  if (!type) return false;
  const std::unique_ptr<TextList> authorized(type->GetAuthorizedChildrenList());
  // A missing list sets no limit, and the general physical activity in the list stands for every
  // type.
  if (!authorized || authorized->Contains(ZEMQPFUnicodes::PhysicalActivity)) return true;
  // Only activities are measured; flows and other objects do not count, and without any activity
  // the answer is true. If the list names X alone, activities of types X and Y are refused
  // together.
  return std::ranges::all_of(Answering<ZEMIQPFActivity>(objects), [&](const auto& child) {
    return authorized->Contains(child->GetType());
  });
}

void ReplaceDescriptionsByActivities(ObjectList& ioObjects) {
  for (int position = ioObjects.Size(); position >= 1; --position) {
    const ZEMICatalogDescription_var description = ioObjects[position];
    const ZEMIQPFActivity_var activity = description ? description->GetObject() : nullptr;
    // A description that yields no activity stays in the list as it is.
    if (activity) ioObjects.Replace(position, activity);
  }
}

void GenerateProcessIDs(const ObjectList& pasted) {
  for (const ZEMBaseUnknown_var& object : pasted) {
    ZEMUnicodeString identifier;
    ZEMQPFActivityUserExits::GenerateProcessID(object, PMDActivityCreated, identifier);
  }
}

}  // namespace

// A paste from the clipboard passes through BoundaryExtract, which fixes the stage and drops what
// the format leaves out, and then through Paste, which checks the targets and ends the stage. Both
// have to agree on the stage, so each way out of a paste with targets resets it.
class ZEMQPFProcessContCCPExt : public ImplementationCCP_SPEC {
  ZEM_COMPONENT(ZEMQPFProcessContCCPExt);

 public:
  FormatList ListExtractFormats() override {
    const bool isDragged = ZEMCCP_Actor::GetCCPType() & ZEMCCP_Actor::kDragAndDrop;
    return isDragged ? RegisteredFormats({ZEMQPFStrings::QPFProcessCont, "QPF_IR"})
                     : RegisteredFormats({ZEMQPFStrings::QPFProcessCont});
  }

  FormatList ListPasteFormats() override;
  int BoundaryExtract(ObjectList& ioObjects, const ObjectList* selection,
                      const ZEMFormat* format) override;
  ObjectList Paste(ObjectList& ioObjects, ObjectList* targets, const ZEMFormat* format) override;

 private:
  bool MayPaste(ObjectList& ioObjects, const ObjectList& targets) const;

  // True only while the base class pastes. ListPasteFormats reads it to decide whether the formats
  // with links are acknowledged.
  bool _isPasting = false;
};

ZEM_IMPLEMENT(ZEMQPFProcessContCCPExt, Extension, ZEMBaseUnknown, ZEMQPFStrings::QPFProcessCont,
              "HOVBehaviorCont");
ZEM_TIE(ZEMICutAndPastable, ZEMQPFProcessContCCPExt);

FormatList ZEMQPFProcessContCCPExt::ListPasteFormats() {
  const FormatList foreign =
      RegisteredFormats({kDescriptionFormat, "StatesContainer", ZEMQPFStrings::ZEMQPFCont,
                         "MfgFeatCont", "ZEMMfgResourceCont", kSpecificationFormat});
  // They are never offered, only acknowledged to whoever asks during the paste.
  const FormatList withLink = _isPasting ? RegisteredFormats({"QPFL", "QPFL_I", "QPFL_R", "QPFL_IR",
                                                              "QPFIL_I", "QPFIL_R", "QPFIL_IR"})
                                         : FormatList();
  FormatList formats;
  // The two cases differ in order as well as in content: here QPF_IR comes first and the QPFI
  // formats are missing, while otherwise the format of the process container leads.
  if (ZEMClipIsDocSource(Container().GetDocument())) {
    formats = RegisteredFormats({"QPF_IR", ZEMQPFStrings::QPFProcessCont, "QPF_I", "QPF_R"});
    formats.AppendAll(foreign);
    formats.AppendAll(withLink);
  } else {
    formats = RegisteredFormats(
        {ZEMQPFStrings::QPFProcessCont, "QPF_I", "QPF_R", "QPF_IR", "QPFI_I", "QPFI_R", "QPFI_IR"});
    formats.AppendAll(withLink);
    formats.AppendAll(foreign);
  }
  return formats;
}

int ZEMQPFProcessContCCPExt::BoundaryExtract(ObjectList& ioObjects, const ObjectList* selection,
                                             const ZEMFormat* format) {
  const int found = ImplementationCCP_SPEC::BoundaryExtract(ioObjects, selection, format);
  // Extraction from a container that is not the clipboard begins a new operation, so whatever
  // stage an earlier one left is dropped. The result tells whether there is anything to take, not
  // how many objects.
  if (!ZEMSpecIsClipSource(&Container())) {
    Stage() = kIdle;
    return !ioObjects.empty();
  }
  // Without a format nothing is dropped, as when the format keeps the resources.
  const bool dropsResources = found && format && !format->Match(kKeepResources);
  // Only an idle stage is changed, so the first extraction decides and later ones in the same
  // paste do not overturn it. It must be set before the removal below, because IsFilteredOut looks
  // at it.
  if (Stage() == kIdle) Stage() = dropsResources ? kPastingFiltered : kPastingAll;
  if (dropsResources) {
    ioObjects.RemoveIf([](const auto& object) {
      return IsFilteredOut(object) || IsKindOf(object, ZEMQPFStrings::PhysicalRsRq);
    });
  }
  return !ioObjects.empty();
}

bool ZEMQPFProcessContCCPExt::MayPaste(ObjectList& ioObjects, const ObjectList& targets) const {
  // What is filtered out goes first, so that an object which will not be pasted cannot cause a
  // refusal. The caller's list is changed even when the answer is false.
  ioObjects.RemoveIf(IsFilteredOut);
  for (const auto& activity : Answering<ZEMIQPFAbstractActivity>(ioObjects)) {
    // Only activities of another kind of container are refused. One without a user identifier
    // tells of no kind.
    const ZEMIContainer* origin = ContainerOf(activity);
    if (origin && !origin->GetUserId().empty() && origin->GetUserId() != Container().GetUserId()) {
      ShowPasteNotAllowed();
      return false;
    }
  }
  // All targets must accept, or nothing is pasted on any of them. An empty list of targets passes.
  return std::ranges::all_of(
      targets, [&](const auto& target) { return Accepts(LeafOf(target), ioObjects); });
}

ObjectList ZEMQPFProcessContCCPExt::Paste(ObjectList& ioObjects, ObjectList* targets,
                                          const ZEMFormat* format) {
  // This comes first and also applies without targets. IsLooseFlow asks by itself whether an end
  // is filtered out, so it need not wait for MayPaste to remove the activities.
  ioObjects.RemoveIf(IsLooseFlow);
  if (targets && !MayPaste(ioObjects, *targets)) {
    // A stage left over from a refused paste would keep the next BoundaryExtract from choosing its
    // own.
    Stage() = kIdle;
    return {};
  }
  if (Matches(format, kDescriptionFormat)) ReplaceDescriptionsByActivities(ioObjects);
  if (targets && format == ZEMFormat::GetRegisteredFormat(kSpecificationFormat)) {
    PasteThroughHandlersOf(ioObjects, *targets, format);
  }

  // The resolver has to exist before the base class pastes and stay until ProcessErrors has dealt
  // with what was gathered, so keep it in this scope.
  const auto resolver = Make<ZEMEQPFCCPLinkResolver>(Container().GetDocument());
  resolver->SetMode(Matches(format, kImportInContext) ? ZEMEQPFCCPLinkResolver::kFindersOnly
                                                      : ZEMEQPFCCPLinkResolver::kAllHelpers);
  // The former value comes back when the function is left, by whatever way.
  const ScopedValue pasting(_isPasting, true);
  const ObjectList pasted = ImplementationCCP_SPEC::Paste(ioObjects, targets, format);
  resolver->ProcessErrors();
  // A call without targets makes no identifiers and leaves the stage as it is, and an empty list
  // of targets resets the stage but makes no identifiers either.
  if (targets) {
    if (!targets->empty()) GenerateProcessIDs(pasted);
    Stage() = kIdle;
  }
  return pasted;
}

}  // namespace zenthra
