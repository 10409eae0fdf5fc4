// Registration, and the questions about an activity's own assignments.

#include "assignments/ZEMPCSPhysActItemMgtAdapter.h"

#include <bit>

#include "assignments/AssignmentTypes.h"
#include "foundation/Notify.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/features/ZEMSpecObject.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Fatal.h"
#include "platform/runtime/Walk.h"

namespace zenthra {

// Adds nothing to the adapter. It is the class registered for physical activities, and its meta
// object is what IsStandard looks for.
class ZEMEPCSPhysActItemMgt : public ZEMPCSPhysActItemMgtAdapter {
  ZEM_COMPONENT(ZEMEPCSPhysActItemMgt);
};

ZEM_IMPLEMENT(ZEMPCSPhysActItemMgtAdapter, Component, ZEMIQPFItemMgt);
ZEM_IMPLEMENT(ZEMEPCSPhysActItemMgt, DirectCodeExtension, ZEMPCSPhysActItemMgtAdapter,
              "PhysicalActivity");
ZEM_BOA(ZEMIQPFItemMgt, ZEMEPCSPhysActItemMgt);

// A class derived by another library has a meta object of its own, so the comparison fails for it
// and bulk removal goes through its virtual members.
bool ZEMPCSPhysActItemMgtAdapter::IsStandard(const ZEMIQPFItemMgt& management) {
  return management.GetMetaObject() == ZEMEPCSPhysActItemMgt::MetaObject();
}

// For code that cannot go on without the activity. HasSpecificationList makes its own lookup
// instead, so that it can answer false where this one would assert.
ZEMSpecObject& ZEMPCSPhysActItemMgtAdapter::Activity() const {
  ZEMSpecObject* activity = As<ZEMSpecObject>(this);
  ZEM_ASSERT(activity, "NULL_var != hThisSpecObject");
  return *activity;
}

// An activity without the attribute gives an empty list, so callers may loop over the result
// without asking first.
ObjectList ZEMPCSPhysActItemMgtAdapter::Specifications() const {
  if (!HasSpecificationList()) return {};
  return Activity().GetListOfObjects(Keys::GetKeyActivityActivitySpecs);
}

bool ZEMPCSPhysActItemMgtAdapter::HasSpecificationList() const {
  const ZEMSpecObject* activity = As<ZEMSpecObject>(this);
  return activity && activity->HasValue(Keys::GetKeyActivityActivitySpecs);
}

void ZEMPCSPhysActItemMgtAdapter::SendNotification(QPFModifyKind kind, QPFModifyKind extendedKind,
                                                   ZEMBaseUnknown* activity, const ObjectList& sons,
                                                   const ObjectList& relations) {
  DispatchOnRootOf(activity,
                   ZEMQPFExtendedNotification(kind, extendedKind, activity, sons, relations));
}

// S_OK says only that there was a specification to read. The caller should set the output
// beforehand, as it may come back unchanged.
HRESULT ZEMPCSPhysActItemMgtAdapter::GetTheTypeOfAssignment(
    const ZEMIQPFActivitySpecification_var& specification, ZEMQPFAssignmentType& oType) {
  if (!specification) return E_FAIL;
  oType = ReadAssignmentType(*specification).value_or(oType);
  return S_OK;
}

// AnyAssignment matches at once, without a read, because the local value starts out equal to it.
// For a definite type such as FirstUse that same start value means no match: a null specification,
// or one whose operator names no type, leaves it in place.
bool ZEMPCSPhysActItemMgtAdapter::IsOfType(const ZEMIQPFActivitySpecification_var& specification,
                                           ZEMQPFAssignmentType type) {
  ZEMQPFAssignmentType stored = AnyAssignment;
  if (type != AnyAssignment) GetTheTypeOfAssignment(specification, stored);
  return stored == type;
}

HRESULT ZEMPCSPhysActItemMgtAdapter::SortItems(int mask, const ZEMUnicodeString* filter,
                                               ObjectList*& ioFirstUse, ObjectList*& ioPlain,
                                               ObjectList*& ioSubtraction, ObjectList*& ioAttach,
                                               ObjectList*& ioDetach, ObjectList*& ioPartial,
                                               ObjectList*& ioComplete, ObjectList*& ioViewpoint,
                                               ObjectList*& ioVisualization) {
  if (!Answers<ZEMSpecObject>(this)) return E_FAIL;
  if (!HasSpecificationList()) return S_FALSE;
  // The order is that of the type bits, not that of the parameters: a type with the value 4 has
  // two trailing zero bits and so picks entry 2, the subtraction list. The entries point to the
  // caller's pointers, so a list made below reaches the caller.
  ObjectList** const listsByBit[] = {&ioPlain,    &ioFirstUse,  &ioSubtraction,
                                     &ioAttach,   &ioDetach,    &ioPartial,
                                     &ioComplete, &ioViewpoint, &ioVisualization};
  for (const ZEMIQPFActivitySpecification_var specification : Specifications()) {
    const ZEMIQPFItem_var item = specification ? specification->GetItem() : nullptr;
    // A specification without an item is passed over, whether or not there is a filter.
    if (!item || (filter && !item->IsSubTypeOf(*filter))) continue;
    const auto type = ReadAssignmentType(*specification);
    if (!type || (*type & mask) == 0) continue;
    ObjectList*& list = *listsByBit[std::countr_zero(static_cast<unsigned>(*type))];
    // Made only when the first item of that type turns up, so a list that the caller passed as
    // null stays null if nothing belongs in it. The caller owns a list made here.
    if (!list) list = HandOut(ObjectList());
    list->Append(item);
  }
  return S_OK;
}

// The caller owns the result, which is an empty list rather than null when nothing matches. An
// item with several matching specifications appears once for each.
ObjectList* ZEMPCSPhysActItemMgtAdapter::GetItems(const ZEMUnicodeString& filter,
                                                  ZEMQPFAssignmentType mask) {
  const bool isFiltered = !filter.empty() && filter != ZEMQPFStrings::Item;
  ObjectList items;
  // The one pointer serves all nine parameters. As it is not null, SortItems makes no list and
  // appends everything here, in the order of the specifications.
  ObjectList* all = &items;
  SortItems(mask == Processed ? Plain | FirstUse | Subtraction : mask,
            isFiltered ? &filter : nullptr, all, all, all, all, all, all, all, all, all);
  return HandOut(std::move(items));
}

// Counts assignments, not distinct items: an item assigned twice under the mask counts as 2. Take
// receives the list that GetItems hands out.
int ZEMPCSPhysActItemMgtAdapter::GetNumberOfItems(ZEMQPFAssignmentType mask) {
  return Take(GetItems(ZEMQPFUnicodes::Item, mask)).Size();
}

ObjectList ZEMPCSPhysActItemMgtAdapter::GetActivitySpecification(const ZEMIQPFItem_var& item,
                                                                 const ZEMIQPFProductIO_var& input,
                                                                 ZEMQPFAssignmentType type) {
  // Nothing to select by item or type, so the list is returned in its stored order.
  if (!item && type == AnyAssignment) return Specifications();
  ObjectList found;
  // Walks from the last specification to the first, so the matches come out in reverse order. A
  // null item or input sets no condition here.
  for (const auto& specification :
       Reversed(Answering<ZEMIQPFActivitySpecification>(Specifications()))) {
    const ZEMSpecObject* ownInput =
        FeatureOf(specification).GetSpecObject(Keys::GetKeyActivitySpecificationWorkingOnInput);
    if (IsOfType(specification, type) && (!item || item == specification->GetItem()) &&
        (!input || input == ownInput)) {
      found.Append(specification);
    }
  }
  return found;
}

ObjectList ZEMPCSPhysActItemMgtAdapter::GetActivitySpecification(const ZEMIQPFItem_var&,
                                                                 const ZEMIQPFProductIO_var&,
                                                                 const ZEMUnicodeString&) {
  return {};
}

}  // namespace zenthra
