// Assigning items.

#include "assignments/AssignmentTypes.h"
#include "assignments/ZEMPCSPhysActItemMgtAdapter.h"
#include "foundation/Behaviors.h"
#include "foundation/Notify.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMQPFErrors.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIQPFInternalProcessCont.h"
#include "platform/documents/ZEMIContainer.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"

namespace zenthra {
namespace {

// Both cases throw, so the code after a call may rely on a non-null object that answers
// ZEMIQPFItem.
void RequireItem(const ZEMBaseUnknown_var& object) {
  if (!object) ThrowInputError("InputERR_1001", {"1", "AddItem"});
  if (!Answers<ZEMIQPFItem>(object)) ThrowInputError("InputERR_2002", {object->IsA()});
}

/// The type of each of `count` items.
std::vector<ZEMQPFAssignmentType> TypesOfBatch(int count, ZEMQPFAssignmentType common,
                                               const ZEMRawCollint* individual) {
  // The individual types count only if there is exactly one for each item. With 3 items and 2
  // types, all 3 items get the common type, and no error is raised.
  std::vector<ZEMQPFAssignmentType> types(count, common);
  if (individual && individual->Size() == count) {
    std::ranges::transform(*individual, types.begin(),
                           [](int type) { return static_cast<ZEMQPFAssignmentType>(type); });
  }
  return types;
}

/// An empty specification in the activity's container, named after the item.
ZEMSpecObject_var NewSpecification(const ZEMSpecObject& activity, const ZEMIQPFItem_var& item) {
  const ZEMUnicodeString& type = ZEMQPFUnicodes::ActivitySpecification;
  // A container of the wrong kind and a missing start-up object both end in the same input error,
  // since the first also leaves startUp null.
  auto* container = As<ZEMIQPFInternalProcessCont>(activity.Container());
  const ZEMISpecObject_var startUp = container ? container->GetStartUp(type) : nullptr;
  if (!startUp) ThrowInputError("InputERR_2001", {type});
  // An item labelled Bolt gives ActSpec_Bolt. Without an item the name passed on is empty.
  const auto name = item ? ZEMUnicodeString("ActSpec_") + item->GetLabel() : ZEMUnicodeString();
  return startUp->Instanciate(name, container);
}

// Appends before notifying, so that a receiver already finds the specification in the activity's
// list. Bulk callers pass false for notify and send one message for the whole batch.
void Enlist(ZEMSpecObject& activity, const ZEMSpecObject_var& specification, ObjectRef item,
            bool notify) {
  activity.Append(Keys::GetKeyActivityActivitySpecs, specification);
  if (notify) NotifyExtended(QPFItemAssigned, QPFItemAssigned, &activity, item, specification);
}

}  // namespace

// The order of the checks matters to callers: a type that the behavior refuses gives null even for
// an item that would otherwise throw. An item that is not a live feature also gives null, before
// anything is created.
ZEMBaseUnknown_var ZEMPCSPhysActItemMgtAdapter::InternalAddItem(const ZEMBaseUnknown_var& item,
                                                                int mode, ZEMQPFAssignmentType type,
                                                                int notify) {
  if (BehaviorRefusesType(this, type)) return nullptr;
  RequireItem(item);
  if (!IsLiveFeature(item)) return nullptr;
  // The type is not stored, and saved documents depend on that.
  const ZEMSpecObject_var specification = NewSpecification(Activity(), item);
  // The mode decides which attribute holds the item: WorkingOn for a link, WorkingOnSpec for any
  // other mode. Only one of the two is written.
  specification->SetSpecObject(mode == kAsLink ? Keys::GetKeyActivitySpecificationWorkingOn
                                               : Keys::GetKeyActivitySpecificationWorkingOnSpec,
                               item);
  Enlist(Activity(), specification, item, notify);
  return specification;
}

// Null means that the behavior refused the item or that there was nothing live to work on; no
// specification exists in that case. Otherwise the new one is in the activity's list on return,
// whether or not a message was sent.
ZEMBaseUnknown_var ZEMPCSPhysActItemMgtAdapter::InternalAddActSpec(
    const ZEMIKvoParm_var& targetState, const ZEMIQPFItem_var& item,
    const ZEMIQPFProductIO_var& input, const ZEMUnicodeString& itemType, int mode,
    ZEMQPFAssignmentType type, int notify) {
  if (BehaviorRefusesItem(this, item, type)) return nullptr;
  // An item that is not live is let through if the input is live. A null item passes as well, so a
  // specification may be made without one.
  if (item && !IsLiveFeature(item) && !IsLiveFeature(input)) return nullptr;

  const ZEMSpecObject_var specification = NewSpecification(Activity(), item);
  // The type is written in two forms, this flag and the operator below, and a change to one has to
  // keep the other in step. For FirstUse the flag is true; for every other type it is false.
  specification->SetBoolean(Keys::GetKeyActivitySpecificationIsItemFirstUse, type == FirstUse);
  specification->SetString(Keys::GetKeyActivitySpecificationOperator, OperatorOf(type));
  specification->SetSpecObject(Keys::GetKeyActivitySpecificationTargetState,
                               As<ZEMSpecObject>(targetState));
  // With a mode other than kAsLink and a live item, only the item is recorded: neither the input
  // nor the item type is stored. If the item is not live, the other branch is taken whatever the
  // mode.
  if (mode != kAsLink && IsLiveFeature(item)) {
    specification->SetSpecObject(Keys::GetKeyActivitySpecificationWorkingOnSpec, item);
  } else {
    // A live input takes precedence over the item, which is then not stored in any attribute here.
    // The item is still used for the name and for the message.
    if (IsLiveFeature(input)) {
      specification->SetSpecObject(Keys::GetKeyActivitySpecificationWorkingOnInput, input);
    } else if (item) {
      // The item is live at this point, because the check at the top lets one that is not live
      // pass only together with a live input.
      specification->SetSpecObject(Keys::GetKeyActivitySpecificationWorkingOn, item);
    }
    if (!itemType.empty()) {
      specification->SetString(Keys::GetKeyActivitySpecificationWorkingOnItemType, itemType);
    }
  }
  Enlist(Activity(), specification, item, notify);
  return specification;
}

// Notifies for each call; for many items AddMultipleItems sends a single message instead.
ZEMBaseUnknown_var ZEMPCSPhysActItemMgtAdapter::AddItem(const ZEMBaseUnknown_var& item, int mode,
                                                        ZEMQPFAssignmentType type) {
  return InternalAddItem(item, mode, type, true);
}

// Goes through the virtual overload with three arguments, so a class that overrides that one also
// receives these calls.
ZEMBaseUnknown_var ZEMPCSPhysActItemMgtAdapter::AddItem(const ZEMBaseUnknown_var& item) {
  return AddItem(item, kAsLink, Plain);
}

ObjectList ZEMPCSPhysActItemMgtAdapter::AddMultipleItems(const ObjectList& items, int mode,
                                                         ZEMQPFAssignmentType type,
                                                         const ZEMRawCollint* types) {
  // The types count from 0 and the object lists from 1, so typeOf[0] belongs to items[1]. Hence
  // the i + 1 in the loops below.
  const auto typeOf = TypesOfBatch(items.Size(), type, types);
  // A pass of its own, so that a null object or one that is no item throws before the first
  // specification is made. Items of a refused type are left out, as InternalAddItem turns them
  // down without looking at the item.
  for (int i = 0; i < items.Size(); ++i) {
    if (!BehaviorRefusesType(this, typeOf[i])) RequireItem(items[i + 1]);
  }
  ObjectList specifications;
  for (int i = 0; i < items.Size(); ++i) {
    specifications.Append(InternalAddItem(items[i + 1], mode, typeOf[i], false));
  }
  // One message for the batch. It carries the items as they were passed in, including those for
  // which no specification was made.
  SendNotification(QPFItemsAssigned, QPFItemsAssigned, this, items, specifications);
  return specifications;
}

// The state is not recorded: the assignment is made with a null target state and the type Plain.
void ZEMPCSPhysActItemMgtAdapter::AddActivitySpecification(const ZEMICSPState_var&,
                                                           const ZEMIQPFItem_var& item,
                                                           const ZEMIQPFProductIO_var& input,
                                                           const ZEMUnicodeString& itemType,
                                                           int mode) {
  AddActivitySpecification(ZEMIKvoParm_var(), item, input, itemType, mode, Plain);
}

void ZEMPCSPhysActItemMgtAdapter::AddActivitySpecification(const ZEMICSPState_var& state,
                                                           const ZEMIQPFItem_var& item,
                                                           const ZEMIQPFProductIO_var& input,
                                                           const ZEMUnicodeString& itemType) {
  AddActivitySpecification(state, item, input, itemType, kAsLink);
}

// Drops the new specification and always notifies. Callers that need the object, or want no
// message, use CreateActivitySpecification.
void ZEMPCSPhysActItemMgtAdapter::AddActivitySpecification(const ZEMIKvoParm_var& targetState,
                                                           const ZEMIQPFItem_var& item,
                                                           const ZEMIQPFProductIO_var& input,
                                                           const ZEMUnicodeString& itemType,
                                                           int mode, ZEMQPFAssignmentType type) {
  InternalAddActSpec(targetState, item, input, itemType, mode, type, true);
}

void ZEMPCSPhysActItemMgtAdapter::AddActivitySpecification(const ZEMIKvoParm_var& targetState,
                                                           const ZEMIQPFItem_var& item,
                                                           const ZEMIQPFProductIO_var& input,
                                                           const ZEMUnicodeString& itemType) {
  AddActivitySpecification(targetState, item, input, itemType, kAsLink, Plain);
}

// Returns null when the assignment is refused. A caller that passes 0 for notify has to tell
// others about the change itself.
ZEMBaseUnknown_var ZEMPCSPhysActItemMgtAdapter::CreateActivitySpecification(
    const ZEMIKvoParm_var& targetState, const ZEMIQPFItem_var& item,
    const ZEMIQPFProductIO_var& input, const ZEMUnicodeString& itemType, int mode,
    ZEMQPFAssignmentType type, int notify) {
  return InternalAddActSpec(targetState, item, input, itemType, mode, type, notify);
}

ObjectList ZEMPCSPhysActItemMgtAdapter::AddMultipleActSpecs(const ZEMIKvoParm_var& targetState,
                                                            const ObjectList& items,
                                                            const ObjectList& inputs,
                                                            const ZEMUnicodeString& itemType,
                                                            int mode, ZEMQPFAssignmentType type,
                                                            const ZEMRawCollint* types) {
  // Items and inputs are paired by position. With 3 items and 2 inputs nothing is created, no
  // message is sent, and the result is empty.
  if (items.Size() != inputs.Size()) return {};
  const auto typeOf = TypesOfBatch(items.Size(), type, types);
  ObjectList specifications;
  for (int i = 0; i < items.Size(); ++i) {
    // Passes false because the batch is announced once, after the loop. The call is virtual, so a
    // derived class takes part in each addition.
    specifications.Append(InternalAddActSpec(targetState, items[i + 1], inputs[i + 1], itemType,
                                             mode, typeOf[i], false));
  }
  SendNotification(QPFItemsAssigned, QPFItemsAssigned, this, items, specifications);
  return specifications;
}

}  // namespace zenthra
