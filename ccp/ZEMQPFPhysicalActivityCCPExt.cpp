/*
 * Carries a physical activity through cut, copy, paste and drag, adding to what the base classes
 * do. Create runs on the source and adjusts its copy, while Update runs on the copy and looks up
 * its source; both find the counterpart through the associations. Paste runs on the activity that
 * receives the objects, and takes in first the activities and then the flows. During a drag,
 * BoundaryRemove notes the activities that leave in a static list, which ForbidThisPaste reads so
 * that no activity lands in itself or below itself. How far children are filtered depends on the
 * stage shared through ZEMPrivateProcessUtilities.
 */
#include "ccp/ZEMQPFPhysicalActivityCCPExt.h"

#include "assignments/ZEMQPFResourcesServices.h"
#include "ccp/ZEMQPFPasteFormat.h"
#include "flows/ZEMQPFLinkServices.h"
#include "flows/ZEMQPFPrivateLinkServices.h"
#include "foundation/ActivityTree.h"
#include "foundation/ProcessWalks.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMPrivateProcessUtilities.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIPcsPositionMgt.h"
#include "foundation/interfaces/ZEMIQPFProcessFactory.h"
#include "platform/clipboard/ImplementationCCP_SPEC.h"
#include "platform/clipboard/ZEMCCP_Actor.h"
#include "platform/clipboard/ZEMDiaNoEngine.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIPcsPosition.h"
#include "platform/process_interfaces/ZEMIQPF3DStateCondition.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivity3DContext.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFControlFlow.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"
#include "platform/process_interfaces/ZEMIQPFPastable.h"
#include "platform/process_interfaces/ZEMIQPFProductFlow.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Immortal.h"

namespace zenthra {
namespace {

/// The activities that are being dragged. Those of an earlier transaction are forgotten.
ObjectList& Dragged() {
  static Immortal<ObjectList> activities;
  static int transaction = 0;
  const int current = ZEMDiaNoEngine::GetNoEngine()->GetCurrentTransaction();
  // The exchange stores the current number and gives the former one, so only the first call in a
  // transaction empties the list. If the last call was in transaction 7, the first one in 8 clears
  // it and the next one in 8 finds both equal and keeps what was noted. Go through this function
  // for every access, or entries of an earlier drag may still count.
  if (std::exchange(transaction, current) != current) activities->RemoveAll();
  return *activities;
}

/// The specifications of an activity, its outputs with a default item, its inputs whose product
/// cannot be found, and those of its other components that name any of these.
ObjectList ItemBoundComponents(const ZEMSpecObject& activity) {
  ObjectList bound = activity.GetListOfObjects(Keys::GetKeyActivityActivitySpecs);
  for (const ZEMIQPFProductIO_var output :
       activity.GetListOfObjects(Keys::GetKeyActivityPOutputs)) {
    if (output->GetDefaultItem()) bound.Append(output);
  }
  const Attribute product = Keys::GetKeyProductIOProdInst;
  for (const ZEMSpecObject_var input : activity.GetListOfObjects(Keys::GetKeyActivityPInputs)) {
    // The attribute has a value but leads to no object, so the link is set and broken. An input
    // that has no product at all is not taken.
    if (input->HasValue(product) && !input->GetSpecObject(product)) bound.Append(input);
  }
  // The list grows while it is walked, and the size is read again at each pass, so components that
  // point to an appended one are found too. If a specification is named by X and X by Y, both end
  // up in the list, X before Y. The Contains test stops the walk when components point to each
  // other.
  for (int position = 1; position <= bound.Size(); ++position) {
    for (const ZEMBaseUnknown_var& pointing : FeatureOf(bound[position]).ListPointing()) {
      // A child activity may have the same father and point here as well, but it is no component
      // of the activity and must stay out of a list whose copies are removed.
      const bool isOwn =
          FatherOf(pointing) == &activity && !Answers<ZEMIQPFAbstractActivity>(pointing);
      if (isOwn && !bound.Contains(pointing)) bound.Append(pointing);
    }
  }
  return bound;
}

/// Removes the flows, and the Feeder and Deliver nodes, of the connectors that were dropped.
void RemoveWhatLostItsConnector(const ZEMSpecObject& source,
                                const ZEMBaseUnknown_Associations& associations) {
  ObjectList connectors = source.GetListOfObjects(Keys::GetKeyActivityPInputs);
  connectors.AppendAll(source.GetListOfObjects(Keys::GetKeyActivityPOutputs));
  for (const ZEMSpecObject_var connector : connectors) {
    // A connector that still has a copy lost nothing, so its flows stay. For the others it is the
    // copy of each flow or node that is removed, not the one in the source.
    if (associations.IsAssociatedTo(connector)) continue;
    for (const ZEMBaseUnknown_var& user : connector->ListPointing()) {
      if (IsKindOf(user, ZEMQPFStrings::ProductFlow) ||
          IsKindOf(user, ZEMQPFStrings::LogicalActivity)) {
        RemoveObject(associations.IsAssociatedTo(user));
      }
    }
  }
}

bool IsForeign(ObjectRef object, ObjectRef activity) {
  return ZEMSpecGetObjectDocument(object) != ZEMSpecGetObjectDocument(activity);
}

void RemoveRefusingItems(const ZEMIQPFAbstractActivity_var& activity) {
  // An item is asked only when it lies in another document than the activity. One of the same
  // document stays without being asked, and a missing item refuses nothing, which covers outputs
  // without a default item.
  const auto refuses = [&activity](const ZEMIQPFPastable_var& item) {
    return item && IsForeign(item, activity) && item->IsPastable(activity) == 0;
  };
  if (const ZEMIQPFItemMgt_var items = activity) {
    for (const auto& item :
         Take(items->GetItems(ZEMQPFUnicodes::Item, ZEMIQPFItemMgt::Processed))) {
      if (refuses(item)) items->RemoveItem(item, ZEMIQPFItemMgt::AnyAssignment);
    }
  }
  if (const ZEMIQPFFlowMgt_var flows = activity) {
    for (const auto& output : Answering<ZEMIQPFProductIO>(flows->GetProductOutputs({}))) {
      // The whole output goes, not just its default item.
      if (refuses(output->GetDefaultItem())) flows->RemoveProductIO(output);
    }
  }
}

/// Each list goes or stays as a whole, by its first element.
void RemoveForeignPlacements(ObjectRef activity) {
  if (auto* context = As<ZEMIQPFActivity3DContext>(activity)) {
    ObjectList objects;
    context->Get3DContexts(objects);
    // The first element may be read only after the test for empty, since positions count from 1.
    if (!objects.empty() && IsForeign(objects[1], activity)) context->Remove3DContext(nullptr);
  }
  if (auto* condition = As<ZEMIQPF3DStateCondition>(activity)) {
    // The two modes are judged apart: begin states of another document can go while the end states
    // stay.
    for (const int mode : {ZEMIQPF3DStateCondition::kBegin, ZEMIQPF3DStateCondition::kEnd}) {
      ObjectList states;
      condition->GetStates(states, mode);
      if (!states.empty() && IsForeign(states[1], activity)) condition->RemoveAllStates(mode);
    }
  }
  if (auto* positions = As<ZEMIPcsPositionMgt>(activity)) {
    int count = 0;
    positions->GetNumberOfPositions(&count);
    Handle<ZEMIPcsPosition> first;
    if (count > 0) positions->GetPosition(1, Out(first));
    if (count > 0 && IsForeign(first, activity)) positions->RemovePosition(nullptr);
  }
}

void TakeInActivity(ZEMIQPFChildManagement& target, const ZEMBaseUnknown_var& activity) {
  // Children that may not be pasted go before the activity is checked and added, so the target
  // does not receive them. In the other stages the activity comes in with all its children.
  if (ZEMPrivateProcessUtilities::ccp_stage == kPastingFiltered) {
    ZEMPrivateProcessUtilities::RemoveNotPastableChildren(activity);
  }
  if (!ZEMQPFLinkServices::CheckCyclicResourceAssignment(activity, &target)) {
    target.AddChild(activity);
  }
}

// An object that is neither kind of flow is passed over, so Paste can hand in its whole result
// without sorting it.
void TakeInFlow(const ZEMBaseUnknown_var& object) {
  ZEMIQPFActivity_var holder;
  if (Answers<ZEMIQPFControlFlow>(object)) {
    ZEMQPFPrivateLinkServices::AggregateControlFlow(object, holder);
  } else if (Answers<ZEMIQPFProductFlow>(object)) {
    ZEMQPFPrivateLinkServices::AggregateProductFlow(object, holder);
  }
}

}  // namespace

ZEM_IMPLEMENT(ZEMQPFPhysicalActivityCCPExt, Extension, ZEMBaseUnknown,
              ZEMQPFStrings::PhysicalActivity);
ZEM_TIE(ZEMICutAndPastable, ZEMQPFPhysicalActivityCCPExt);

int ZEMQPFPhysicalActivityCCPExt::BoundaryExtract(ObjectList& ioObjects,
                                                  const ObjectList* selection,
                                                  const ZEMFormat* format) {
  // The count is taken before the requirements are appended, and is returned unchanged at the end.
  const int count = ZEMQPFActivityCCPExt::BoundaryExtract(ioObjects, selection, format);
  ZEMIContainer_var container;
  ZEMQPFResourcesServices::GetDefaultResourceContainer(ZEMSpecGetObjectDocument(this), container);
  ObjectList subtree = PhysicalDescendants(this);
  // The activity is added to its descendants so that its own requirements are collected with
  // theirs.
  subtree.Append(this);
  for (const ZEMIQPFActivity_var activity : subtree) {
    ObjectList* requirements = nullptr;
    ZEMQPFResourcesServices::ListRsRqPointingTo(container.get(), activity.get(), requirements);
    ioObjects.AppendAll(Take(requirements));
  }
  return count;
}

int ZEMQPFPhysicalActivityCCPExt::BoundaryRemove(ObjectList& ioObjects, const ObjectList* selection,
                                                 const ZEMFormat* format) {
  // The root leaves before it is noted as dragged and before the base class runs, so ioObjects is
  // untouched.
  if (Answers<ZEMIQPFActivityRoot>(this)) return 1;
  // The type is a set of bits, hence the mask. A plain cut notes nothing, so ForbidThisPaste has
  // nothing to hold against the paste that follows.
  if (ZEMCCP_Actor::GetCCPType() & ZEMCCP_Actor::kDragAndDrop) Dragged().Append(this);
  return ObjectCCP_SPEC::BoundaryRemove(ioObjects, selection, format);
}

bool ZEMQPFPhysicalActivityCCPExt::ForbidThisPaste(const ObjectList* targets) {
  if (!targets) return false;
  for (const ZEMSpecObject_var target : SelectedFeatures(*targets)) {
    // Each target is tried against each dragged activity, and one hit refuses the whole paste.
    // When A with its child B is dragged onto B, B lies below A and the answer is true; dropped on
    // a sibling of A, it is false.
    for (const ZEMSpecObject_var dragged : Dragged()) {
      if (IsOrLiesBelow(*target, *dragged)) return true;
    }
  }
  return false;
}

int ZEMQPFPhysicalActivityCCPExt::Create(ZEMBaseUnknown_Associations& ioAssociations,
                                         const ZEMFormat* format) {
  const int result = ZEMQPFActivityCCPExt::Create(ioAssociations, format);
  const ZEMSpecObject_var copy = ioAssociations.IsAssociatedTo(this);
  // The base class may have made no copy, and then there is nothing to adjust.
  if (!copy) return result;

  // This applies only when the source is in the clipboard, that is, on the way into a document.
  // Without a format, the assignments stay.
  if (IsInClipboard() && format && !format->Match(kKeepItems)) {
    // ItemBoundComponents lists a component before those that name it, so in reverse order the
    // copies that point go before the ones they point to.
    for (const ZEMBaseUnknown_var& component : Reversed(ItemBoundComponents(FeatureOf(this)))) {
      RemoveObject(ioAssociations.IsAssociatedTo(component));
    }
  }
  const Attribute isRoot = Keys::GetKeyPhysicalActivityIsRoot;
  if (copy->GetBoolean(isRoot)) copy->SetBoolean(isRoot, false);
  if (auto* factory = As<ZEMIQPFProcessFactory>(copy->Container())) {
    factory->InitializeActivity(copy);
  }
  return result;
}

int ZEMQPFPhysicalActivityCCPExt::Update(ZEMBaseUnknown_Associations& ioAssociations,
                                         const ZEMFormat* format, ObjectList* pasted) {
  const int result = ZEMQPFActivityCCPExt::Update(ioAssociations, format, pasted);
  // What follows concerns a copy that has arrived in a document. The copy in the clipboard keeps
  // its items and placements, because only the final target can tell which of them are foreign.
  if (IsInClipboard()) return result;
  if (const auto* source = As<ZEMSpecObject>(ioAssociations.WasAssociatedTo(this))) {
    RemoveWhatLostItsConnector(*source, ioAssociations);
  }
  RemoveRefusingItems(this);
  RemoveForeignPlacements(this);
  return result;
}

ObjectList ZEMQPFPhysicalActivityCCPExt::Paste(ObjectList& ioObjects, ObjectList* targets,
                                               const ZEMFormat* format) {
  if (ForbidThisPaste(targets)) {
    // The container deletes the copies that are refused.
    ioObjects.RemoveAll();
    // The refused drag is over. Left in place, its activities would also be held against a later
    // paste in the same transaction.
    Dragged().RemoveAll();
    return {};
  }
  ObjectList result = ObjectCCP_SPEC::Paste(ioObjects, targets, format);
  const ZEMIQPFChildManagement_var children = this;
  // All activities are taken in before any flow is handled, so that the flows are aggregated when
  // the activities at their ends already have their place in the tree.
  for (const ZEMBaseUnknown_var& object : result) {
    if (IsKindOf(object, ZEMQPFStrings::Activity)) TakeInActivity(*children, object);
  }
  for (const ZEMBaseUnknown_var& object : Reversed(result)) TakeInFlow(object);
  return result;
}

}  // namespace zenthra
