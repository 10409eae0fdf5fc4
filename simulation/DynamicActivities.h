// Going from an activity to the dynamic activities that stand for it, and back.

#pragma once

#include "foundation/QPFModifyKind.h"
#include "platform/documents/ZEMIContainer.h"
#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"

namespace zenthra {

/// Those of the execution of that identifier in the activity's process, as a new list.
ZEM_EXPORT ZEMListValZEMBaseUnknown_var* GetDynamicActivities(
    const ZEMIQPFAbstractActivity* activity, const char16_t* simuId);

/// Whether the object is a dynamic activity that stands for a ZEMIQPFActivity.
ZEM_EXPORT bool IsAPhysicalDA(ZEMBaseUnknown* object);
/// Whether it is one that stands for the root of a process.
ZEM_EXPORT bool IsARootDA(ZEMBaseUnknown* object);

// The forms that the simulation itself uses. Each takes null, and gives nothing for it.

ZEMSpecObject* StaticActivityOf(ObjectRef dynamic);

/// The dynamic activities of one execution that stand for an activity, oldest first.
ObjectList DynamicsIn(const ZEMIContainer* execution, ObjectRef activity);
/// The same for each of several in turn.
ObjectList DynamicsOfAll(const ZEMIContainer* execution, const ObjectList& activities);
ZEMSpecObject* FirstDynamicIn(const ZEMIContainer* execution, ObjectRef activity);

/// The oldest dynamic activity, provided that it stands for the root of a process.
ZEMSpecObject* RootDynamicIn(const ZEMIContainer* execution);

/// Tells the listeners of the simulated process, with the dynamic activity as father. An execution
/// without a root dynamic activity has none to tell.
void NotifyAboutDynamic(QPFModifyKind kind, ObjectRef dynamic);

}  // namespace zenthra
