#include "ccp/ZEMQPFActivityCCPExt.h"

#include "ccp/ZEMQPFPasteFormat.h"
#include "flows/ZEMQPFFlowsServices.h"
#include "foundation/ActivityTree.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

/// The references to features that have no father, yet serve one activity only. A copy that shared
/// them would change its source whenever it was edited, and take part in its constraints.
constexpr Attribute::Getter kPrivateReferences[] = {
    Keys::GetKeyActivityState,
    Keys::GetKeyActivityTimeConstraints,
    Keys::GetKeyActivitySpecifiedBeginning,
    Keys::GetKeyActivitySpecifiedCT,
    Keys::GetKeyActivityCalculatedCT,
    Keys::GetKeySwitchRule,
    Keys::GetKeyPhysicalActivityResourcesRq,
    Keys::GetKeyResourceRqDeviceSpecsList,
    Keys::GetKeyResourceRqPossibleDeviceSpecsList,
};

ObjectList PrivateFeaturesOf(const ZEMSpecObject& activity) {
  ObjectList found;
  const auto addThoseOf = [&found](const ZEMSpecObject& holder) {
    for (const Attribute reference : kPrivateReferences) {
      if (!holder.HasLocalValue(reference)) continue;
      for (const ZEMBaseUnknown_var& feature : holder.GetListOfObjects(reference)) {
        const bool isLoose = ContainerOf(feature) == holder.Container() && !FatherOf(feature);
        if (isLoose && !found.Contains(feature)) found.Append(feature);
      }
    }
  };
  addThoseOf(activity);
  for (int position = 1; position <= found.Size(); ++position)
    addThoseOf(FeatureOf(found[position]));
  return found;
}

void ForgetProductsLeftBehind(const ZEMSpecObject& source,
                              const ZEMBaseUnknown_Associations& associations) {
  const auto isCopied = [&](const auto& output) { return associations.IsAssociatedTo(output); };
  const ObjectList inputs = source.GetListOfObjects(Keys::GetKeyActivityPInputs);
  for (const ZEMIQPFProductIO_var& input : Answering<ZEMIQPFProductIO>(inputs)) {
    auto* copy = As<ZEMSpecObject>(associations.IsAssociatedTo(input));
    if (copy && !std::ranges::all_of(Take(input->GetLinkedIOs()), isCopied)) {
      copy->Unset(Keys::GetKeyProductIOProdInst);
    }
  }
}

/// A copy whose process stays behind is shown, but in no process, and none would hear of the edits
/// below it. It joins that of the fathers that show it: of the first that a process owns, or of the
/// top one. A pasted activity that a father takes in brings it to that father's process.
void JoinAShowingProcess(ZEMSpecObject& copy) {
  if (copy.Father()) return;
  ZEMSpecObject_var father = ShowingFathers(copy).FirstOrEmpty();
  IdentitySet passed;
  while (father && !father->Father() && passed.Insert(father)) {
    const ZEMSpecObject_var above = ShowingFathers(*father).FirstOrEmpty();
    if (!above) break;
    father = above;
  }
  if (!father) return;
  ZEMSpecObject& process = ProcessOf(*father);
  if (&process != &copy) copy.ChangeFather(process, Keys::GetKeyPhysicalActivityAggregated);
}

}  // namespace

ZEM_IMPLEMENT(ZEMQPFActivityCCPExt, Extension, ZEMBaseUnknown, ZEMQPFStrings::Activity);

int ZEMQPFActivityCCPExt::BoundaryExtract(ObjectList& ioObjects, const ObjectList* selection,
                                          const ZEMFormat* format) {
  const int count = ObjectCCP_SPEC::BoundaryExtract(ioObjects, selection, format);
  if (IsInClipboard()) return count;
  ObjectList flows;
  ZEMQPFFlowsServices::GetLinkBetween(this, ioObjects, flows);
  ioObjects.AppendAll(flows);
  return count + flows.Size();
}

int ZEMQPFActivityCCPExt::Create(ZEMBaseUnknown_Associations& ioAssociations,
                                 const ZEMFormat* format) {
  const int result = ObjectCCP_SPEC::Create(ioAssociations, format);
  for (const ZEMICutAndPastable_var feature : PrivateFeaturesOf(FeatureOf(this))) {
    feature->Create(ioAssociations, format);
  }
  return result;
}

int ZEMQPFActivityCCPExt::Update(ZEMBaseUnknown_Associations& ioAssociations,
                                 const ZEMFormat* format, ObjectList* pasted) {
  const int result = ObjectCCP_SPEC::Update(ioAssociations, format, pasted);
  const ZEMICutAndPastable_var source = ioAssociations.WasAssociatedTo(this);
  if (!source) return result;

  if (IsInClipboard()) {
    _copySource = Weak<ZEMSpecObject>(source);
    ForgetProductsLeftBehind(FeatureOf(source), ioAssociations);
    return result;
  }
  JoinAShowingProcess(FeatureOf(this));
  if (Matches(format, kCopyWithLink)) {
    const auto* clipped = ImplementerAs<ZEMQPFActivityCCPExt>(source);
    if (const ZEMSpecObject_var original = clipped ? clipped->_copySource.Lock() : nullptr) {
      FeatureOf(this).SetSpecObject(Keys::GetKeyActivityCopyPasteSource, original);
      FeatureOf(this).SetInteger(Keys::GetKeyActivitySourceTimeStamp, original->GetTimeStamp());
    }
  }
  return result;
}

}  // namespace zenthra
