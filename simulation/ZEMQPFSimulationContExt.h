// The container of one execution: it makes the dynamic activities, and keeps them and their times
// in step with the process while it is subscribed to it.

#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "foundation/ZEMQPFActivityNotification.h"
#include "foundation/interfaces/ZEMIQPFActivityModificationEvents.h"
#include "foundation/interfaces/ZEMIQPFInternalProcessCont.h"
#include "platform/process_interfaces/ZEMIQPFControlFlow.h"
#include "simulation/DynamicActivities.h"

namespace zenthra {

class ZEMQPFSimulationContExt : public ZEMEventSubscriber {
  ZEM_COMPONENT(ZEMQPFSimulationContExt);

 public:
  /// That of an execution; null for anything else.
  static ZEMQPFSimulationContExt* Of(ObjectRef execution);

  // ZEMIDynamicActivityMgt
  HRESULT CreateDynamicActivity(ZEMIQPFAbstractActivity* activity,
                                ZEMBaseUnknown** oDynamicActivity);
  HRESULT CreateDescendantDynamicActivities(ZEMBaseUnknown* activity, ZEMBaseUnknown* context);
  HRESULT RemoveDynamicActivity(ZEMBaseUnknown* dynamicActivity);
  ObjectList* GetDynamicActivities(ZEMIQPFAbstractActivity* activity);

  // ZEMIQPFInternalProcessCont
  ZEMISpecObject_var GetStartUp(const ZEMUnicodeString& typeName);
  void SetVersion(const ZEMString&) {}
  ZEMString GetVersion() { return kVersionNotDefined; }

  /// Catches up with the process and follows it from then on. It may be repeated. E_FAIL without a
  /// root dynamic activity.
  HRESULT Subscribe();
  void Unsubscribe();
  /// Says that the whole process has just been mirrored and wired here, by work that began when
  /// ListenersChangeStamp() gave `heard`. Unless a listener has changed a feature since,
  /// subscribing need not wire the mirrors again, only announce them.
  void NoteWired(std::uint64_t heard) { _wiredAt = heard; }

 private:
  ZEMIContainer* Container() const { return As<ZEMIContainer>(this); }
  static ObjectList DescendantsOf(ObjectRef activity, ZEMBaseUnknown* context = nullptr);

  /// The execution in which an activity's dynamic activities belong: this one, or that of the same
  /// identifier in the activity's own process, which is made when missing. Empty for none.
  ZEMIContainer_var HomeOf(ObjectRef activity);
  /// A new dynamic activity without relations, or empty.
  ZEMSpecObject_var InstantiateDynamicActivity(ObjectRef activity);
  ZEMSpecObject_var InstantiateDynamicActivity(ObjectRef activity, const ZEMIContainer_var& home);
  /// One for each of the activities that has none; `isComplete` tells whether each has one now.
  ObjectList InstantiateMissing(const ObjectList& activities, bool* isComplete = nullptr);

  /// Wires one dynamic activity, computes its times and announces it.
  static void BuildTimeRelations(ObjectRef dynamic);
  /// The same for many. Their times are computed last, in one wave with those of `others`.
  static void BuildTimeRelations(const ObjectList& dynamics, const ObjectList& others);
  /// Announces dynamic activities that are wired already, as BuildTimeRelations does.
  static void Announce(const ObjectList& dynamics);

  /// Mirrors what has no mirror, and drops the mirrors of what has gone. Gives each that it met.
  ObjectList Synchronize(ObjectRef root);
  /// Listens to the process that owns the activity, when that is another: the edits below an
  /// activity are announced to its owner's process alone.
  void FollowOwnerOf(ObjectRef activity);
  void OnProcessChange(const ZEMCallbackCall& call);
  /// A change announced to another process, of which only what touches the mirrors counts.
  void OnOwnerChange(const ZEMCallbackCall& call);
  bool IsMirrored(const ZEMQPFActivityNotification& notification) const;
  void OnChange(const ZEMQPFActivityNotification& notification);
  void OnInserted(ObjectRef inserted);
  void OnActivityLeaving(ObjectRef father, ObjectRef activity);
  void OnFlowCreated(ZEMIQPFControlFlow& flow);
  /// The flows from these control outputs to `target` are about to go.
  void OnFlowsLeaving(ObjectRef target, const ObjectList& outputs);

  struct Subscription {
    Weak<ZEMIQPFActivityModificationEvents> process;
    ZEMCallback callbackId = 0;
  };

  /// Where the subscription is; empty without one.
  Weak<ZEMIQPFActivityModificationEvents> _process;
  const ZEMSpecObject* _root = nullptr;
  ZEMCallback _callbackId = 0;
  /// Those to the other processes that own activities mirrored here, by their roots.
  std::unordered_map<const ZEMSpecObject*, Subscription> _owners;
  bool _isSubscribing = false;
  /// What NoteWired was last told, until a subscription has used it.
  std::optional<std::uint64_t> _wiredAt;
};

}  // namespace zenthra
