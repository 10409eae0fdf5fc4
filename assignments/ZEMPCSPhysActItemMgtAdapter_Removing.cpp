// Taking assignments back.

#include "assignments/ZEMPCSPhysActItemMgtAdapter.h"
#include "foundation/Notify.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMQPFErrors.h"
#include "platform/features/ZEMSpecObject.h"
#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivitySpecification.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/runtime/Fatal.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

constexpr Attribute::Getter kInput = Keys::GetKeyActivitySpecificationWorkingOnInput;

// The item is checked first, so a null item is an input error that the caller can handle, and the
// assertion concerns the activity alone.
void CheckRemoval(ObjectRef activity, ObjectRef item) {
  if (!item) ThrowInputError("InputERR_1001", {"1", "RemoveItem"});
  ZEM_ASSERT(Answers<ZEMIQPFAbstractActivity>(activity), "NULL_var != hThisAbstractActivity");
}

ZEMIQPFItem_var ItemOf(const ZEMIQPFActivitySpecification_var& specification) {
  return specification ? specification->GetItem() : nullptr;
}

// Tells whether an input may go along with the given specifications. If A and B both point to it,
// it stays when only A is leaving and goes when both are.
bool IsUsedOnlyBy(const ZEMSpecObject& input, const ObjectList& specifications) {
  return std::ranges::all_of(input.ListPointing(kInput),
                             [&](const auto& user) { return specifications.Contains(user); });
}

}  // namespace

void ZEMPCSPhysActItemMgtAdapter::RemoveAssignments(const ZEMBaseUnknown_var& item,
                                                    ObjectList specifications,
                                                    ZEMQPFAssignmentType type) {
  // Done before the loop, because IsUsedOnlyBy must see only the specifications that really leave;
  // one of another type still needs its input.
  specifications.RemoveIf([type](const auto& candidate) { return !IsOfType(candidate, type); });
  const ZEMISpecObject_var activity = &Activity();
  for (const ZEMSpecObject_var specification : specifications) {
    // Removals earlier in the loop change the model, so each specification is checked again before
    // it is touched.
    if (!IsAlive(specification)) continue;
    const ZEMSpecObject_var input = specification->GetSpecObject(kInput);
    if (input && IsUsedOnlyBy(*input, specifications)) {
      ZEMIQPFFlowMgt_var(activity)->RemoveProductIO(input);
    }
    // Sent while the specification still exists, since the message names it. This happens for each
    // one, whatever notify flag the caller was given.
    NotifyExtended(QPFNoKind, QPFItemUnassigned, activity, item, specification);
    activity->Remove(specification);
  }
}

// Returns 0, without a message, for an item when the activity has no specification list, and 1
// otherwise. An object that is no item removes nothing but still gets the message and the 1.
int ZEMPCSPhysActItemMgtAdapter::InternalRemoveItem(const ZEMBaseUnknown_var& item,
                                                    ZEMQPFAssignmentType type, int notify) {
  CheckRemoval(this, item);
  if (Answers<ZEMIQPFItem>(item)) {
    if (!HasSpecificationList()) return 0;
    // All are selected first: a specification loses its item with its input, which it may share.
    ObjectList specifications = Specifications();
    specifications.RemoveIf([&](const auto& candidate) { return ItemOf(candidate) != item; });
    RemoveAssignments(item, std::move(specifications), type);
  }
  if (notify) Notify(QPFItemUnassigned, this, item);
  return 1;
}

// Returns 1 in every case, so the result does not tell whether something was removed. Unlike
// RemoveAssignments, it leaves the product input in place.
int ZEMPCSPhysActItemMgtAdapter::InternalRemoveActSpec(
    const ZEMIQPFActivitySpecification_var& specification, int notify) {
  const ZEMISpecObject_var activity = &Activity();
  // The specification of another activity stays, so nobody may be told that it goes.
  if (activity != FatherOf(specification)) return 1;
  // Without notify the item is not even read. A specification that has no item is removed without
  // a message.
  if (const ZEMIQPFItem_var item = notify ? ItemOf(specification) : nullptr) {
    NotifyExtended(QPFNoKind, QPFItemUnassigned, activity, item, specification);
  }
  activity->Remove(specification);
  return 1;
}

int ZEMPCSPhysActItemMgtAdapter::RemoveItem(const ZEMBaseUnknown_var& item,
                                            ZEMQPFAssignmentType type) {
  return InternalRemoveItem(item, type, true);
}

int ZEMPCSPhysActItemMgtAdapter::RemoveActivitySpecification(
    const ZEMIQPFActivitySpecification_var& specification) {
  return InternalRemoveActSpec(specification, true);
}

int ZEMPCSPhysActItemMgtAdapter::RemoveMultipleItems(const ObjectList& items,
                                                     ZEMQPFAssignmentType type) {
  // All items are checked before the first removal, so a null among them throws while the activity
  // is still unchanged.
  for (const ZEMBaseUnknown_var& item : items) CheckRemoval(this, item);
  int result = 1;
  // The short cut sorts the specifications by item in one pass, instead of searching the whole
  // list again for each item. It bypasses InternalRemoveItem, so it is open only to the standard
  // class.
  if (IsStandard(*this) && HasSpecificationList()) {
    IdentityMap<ObjectList> specificationsOf;
    for (const auto& specification : Specifications()) {
      specificationsOf[ItemOf(specification)].Append(specification);
    }
    for (const ZEMBaseUnknown_var& item : items) {
      // Emptying the entry means that an item listed twice finds nothing left the second time,
      // rather than specifications already removed.
      RemoveAssignments(item, std::exchange(specificationsOf[item], {}), type);
    }
  } else {
    // The result is that of the last item; earlier ones are overwritten.
    for (const ZEMBaseUnknown_var& item : items) result = InternalRemoveItem(item, type, false);
  }
  SendNotification(QPFItemsUnassigned, QPFItemsUnassigned, this, items, {});
  return result;
}

int ZEMPCSPhysActItemMgtAdapter::RemoveMultipleActSpecs(const ObjectList& specifications) {
  const auto leaving = Answering<ZEMIQPFActivitySpecification>(specifications);
  ObjectList items;
  for (const auto& specification : leaving) items.Append(specification->GetItem());
  // Comes before the removals, because the items can be read, and the specifications named, only
  // while these still exist. The removals then run without messages of their own.
  SendNotification(QPFNoKind, QPFItemsUnassigned, this, items, specifications);
  for (const auto& specification : leaving) InternalRemoveActSpec(specification, false);
  return 1;
}

}  // namespace zenthra
