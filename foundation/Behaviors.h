// Behaviours: processes of type "HOVBehavior" that extend a product and drive it in 3D.

#pragma once

#include "platform/process_interfaces/ZEMIQPFItemMgt.h"

namespace zenthra {

class ZEMDocument;
ZEM_DECLARE_HANDLE(ZEMIQPFAbstractActivity);

/// The type of a behaviour's root activity, and the container of a document's behaviours.
inline constexpr const char* kBehaviorType = "HOVBehavior";
inline constexpr const char* kBehaviorContainer = "HOVBehaviorCont";

/// Whether the object is an activity of type kBehaviorType.
bool IsBehavior(ObjectRef object);

/// A behaviour itself takes its items with no other type than Plain.
bool BehaviorRefusesType(ObjectRef activity, ZEMQPFAssignmentType type);

/// The same, and no part of a behaviour may attach or detach the product that it drives.
bool BehaviorRefusesItem(ObjectRef activity, ObjectRef item, ZEMQPFAssignmentType type);

/// A new list of the root activities of the document's behaviours.
ZEM_EXPORT ZEMListValZEMBaseUnknown_var* GetBehaviorContRoots(ZEMDocument* document);

/// Whether the activity belongs to a behaviour. If so, and the behaviour extends an object, that
/// object is given.
ZEM_EXPORT bool IsATSA(const ZEMIQPFAbstractActivity_var& activity, ZEMBaseUnknown_var& oExtended);

/// Sets the behaviour switch of the object's document. E_FAIL when it has none.
ZEM_EXPORT HRESULT SetBehaviorSwitch(const ZEMBaseUnknown_var& object, bool on);

}  // namespace zenthra
