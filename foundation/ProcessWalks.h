// Walks over the tree of a process and along its control flows. Lists that are returned as pointers
// are new; lists that are passed in are appended to.

#pragma once

#include <cstdint>

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIContainer);
ZEM_DECLARE_HANDLE(ZEMIKvoParm);
ZEM_DECLARE_HANDLE(ZEMIPcsAbstractActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFAbstractActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFChildManagement);
ZEM_DECLARE_HANDLE(ZEMIQPFDynamicActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFFlowMgt);

enum CFDirection : std::int32_t { CFForward = 0, CFBackward = 1 };

/// The children of a node, then the descendants of each in turn. A shared child comes once for each
/// way to it, but never below itself; details are not entered. Null for a null node; empty for an
/// unknown type or a filter.
ZEM_EXPORT ObjectList* GetAllDescendance(ZEMIQPFChildManagement* node, const char16_t* type,
                                         ZEMBaseUnknown* filter = nullptr);

/// The same, with the node's own children in the order in which they are shown. Never null.
ZEM_EXPORT ObjectList* GetAllDescendanceByName(ZEMIQPFChildManagement* node, const char16_t* type,
                                               ZEMBaseUnknown* filter = nullptr);

/// The root when it is physical; else the physical activities nearest below it, last first.
ZEM_EXPORT HRESULT GetTopLevelPhysicalActivities(ZEMIPcsAbstractActivity* activity,
                                                 ObjectList* ioActivities);

/// Walks depth first from `start`, past what is in `ioVisited`. What it reaches enters `ioVisited`,
/// leaves `ioRemaining`, and enters `ioFound` when it is of the type.
ZEM_EXPORT HRESULT GetOneAfterOneActivityAlongControlFlow(
    const ZEMIQPFFlowMgt_var& start, const CFDirection* direction, ObjectList& ioFound,
    ObjectList& ioVisited, ObjectList& ioRemaining, const ZEMUnicodeString& type);

/// The activities of that type that are reached from `start`, itself included: depth first, each
/// once. Without a start, the sons of `parent` chain by chain, each forward from its head. Callers
/// rely on this order: it is the order in which children are shown.
ZEM_EXPORT ObjectList* GetActivitiesAlongControlFlow(ZEMIQPFAbstractActivity* start,
                                                     ZEMIQPFActivity* parent,
                                                     const CFDirection* direction,
                                                     const char16_t* type);

/// The physical activities after, or before, `start` and each of its ancestors, these included,
/// with the descendants of all the others. Neither `parent` nor `type` plays a part.
ZEM_EXPORT ObjectList* GetAllActivitiesAlongControlFlow(ZEMIQPFAbstractActivity* start,
                                                        ZEMIQPFActivity* parent,
                                                        const CFDirection* direction,
                                                        const char16_t* type);

/// The activities whose conditions read the state of this one.
ZEM_EXPORT HRESULT GetMustSucceedActList(const ZEMIQPFActivity_var& activity,
                                         ObjectList* ioActivities);

/// Removes the constraints on the activity, and those that it puts on others.
ZEM_EXPORT void RemovePrecedenceRelations(const ZEMIQPFActivity_var& activity);

/// Makes a dynamic activity announce the changes of its times, and restores its relations. It may
/// be repeated. S_FALSE for anything else.
ZEM_EXPORT HRESULT RestoreDynamicActivity(const ZEMIQPFDynamicActivity_var& activity);

ZEM_EXPORT HRESULT GetFeatContainer(const ZEMIQPFAbstractActivity_var& activity,
                                    ZEMIContainer_var& oContainer);

/// The entry that shows `activity` under `parent`, or null. S_FALSE when the parent never had a
/// son.
ZEM_EXPORT HRESULT FilteredChildForActivity(ZEMBaseUnknown* parent, ZEMBaseUnknown* activity,
                                            ZEMBaseUnknown* reserved, ZEMBaseUnknown** oEntry);

// The forms that the library itself uses.

/// RestoreDynamicActivity for one whose relations have just been wired, and so are connected.
void AnnounceChangesOfTimes(const ZEMIQPFDynamicActivity_var& activity);
/// The same with the times that have been read of it already.
void AnnounceChangesOfTimes(const ZEMIQPFDynamicActivity_var& activity,
                            const ZEMIKvoParm_var& cycleTime, const ZEMIKvoParm_var& beginning,
                            const ZEMIKvoParm_var& end);

/// The father activity of anything that is an activity; else empty.
ZEMIQPFActivity_var FatherActivityOf(ObjectRef activity);
/// The activity and its fathers, each once, up to the top or to where they lead back.
ObjectList WithAncestors(ObjectRef activity);
/// The label of anything that is an activity; else empty.
ZEMUnicodeString LabelOf(ObjectRef activity);
/// The next or previous activities, once for each flow.
ObjectList Neighbours(ObjectRef activity, CFDirection direction);
/// The physical activities that are reached from `start`, itself included.
ObjectList PhysicalAlong(ObjectRef start, CFDirection direction);
/// The same at every level, as GetAllActivitiesAlongControlFlow gives them.
ObjectList PhysicalAlongAllLevels(ObjectRef start, CFDirection direction);
ObjectList PhysicalDescendants(ObjectRef node);
/// The activities of that type among `sons`, and those reached from them, chain by chain.
ObjectList InFlowOrder(const ObjectList& sons, std::string_view type);
/// The activities that make this one wait, in the way of a ZEMQPFProcessConstraintType.
ObjectList ConstraintsOf(ObjectRef activity, int kind);

}  // namespace zenthra
