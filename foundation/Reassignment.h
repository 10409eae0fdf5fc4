// Replacing what is assigned to an activity: each old object by the new one at the same position.
//
// The new list may be the shorter one. Where it lacks a replacement that is needed, the result is
// E_INVALIDARG and nothing changes. A replacement that is refused leaves the old assignment.

#pragma once

#include "platform/process_interfaces/ZEMIQPFItemMgt.h"

namespace zenthra {

/// Assigns the item through a new product input. E_FAIL, and no input, when it is refused.
ZEM_EXPORT HRESULT AssignItem(const ZEMIQPFItem_var& item, const ZEMBaseUnknown_var& activity,
                              const ZEMQPFAssignmentType& type);

/// Replaces the resources that are assigned as items of that type.
ZEM_EXPORT HRESULT UpdateItemsByRelation(const ZEMBaseUnknown_var& activity,
                                         const ZEMListValZEMBaseUnknown_var& oldObjects,
                                         const ZEMListValZEMBaseUnknown_var& newObjects,
                                         const ZEMQPFAssignmentType& type);

/// Replaces the attached and the detached resources, as far as it can. Always S_OK.
ZEM_EXPORT HRESULT UpdateResourceAsItemLinks(const ZEMBaseUnknown_var& activity,
                                             const ZEMListValZEMBaseUnknown_var& oldObjects,
                                             const ZEMListValZEMBaseUnknown_var& newObjects);

/// Replaces the linked resources, keeping their link types. E_FAIL when none is in the old list.
ZEM_EXPORT HRESULT UpdateLinks(const ZEMBaseUnknown_var& activity,
                               const ZEMListValZEMBaseUnknown_var& oldObjects,
                               const ZEMListValZEMBaseUnknown_var& newObjects);

/// UpdateLinks and, only when that succeeds, the attached and the detached resources.
ZEM_EXPORT HRESULT ReassignResources(const ZEMBaseUnknown_var& activity,
                                     const ZEMListValZEMBaseUnknown_var& oldObjects,
                                     const ZEMListValZEMBaseUnknown_var& newObjects);

}  // namespace zenthra
