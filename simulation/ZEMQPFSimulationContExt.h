// The container of one execution: it makes the dynamic activities, and keeps them and their times
// in step with the process while it is subscribed to it.

#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "foundation/ZEMQPFActivityNotification.h"
#include "foundation/interfaces/ZEMIQPFActivityModificationEvents.h"
#include "foundation/interfaces/ZEMIQPFInternalProcessCont.h"
#include "platform/knowledge/ZEMIKvoRelation.h"
#include "platform/process_interfaces/ZEMIQPFControlFlow.h"
#include "platform/runtime/ScopeExit.h"
#include "simulation/DynamicActivities.h"

namespace zenthra {

class ZEM_EXPORT ZEMQPFSimulationContExt : public ZEMEventSubscriber {
  ZEM_COMPONENT(ZEMQPFSimulationContExt);

 public:
  /// Whether BuildTimeRelations activates what it wires, or leaves that to UpdateRelations.
  enum Activation { WithActivation = 0, WithoutActivation = 1 };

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

  /// A new dynamic activity without relations, made where the activity's dynamic activities
  /// belong: here, or in the execution of the same identifier in the activity's own process, which
  /// is made when missing. E_FAIL when it cannot be made, as for a dynamic activity.
  HRESULT InstantiateDynamicActivity(ZEMIQPFAbstractActivity* activity,
                                     ZEMBaseUnknown** oDynamicActivity);
  /// The first dynamic activity of the activity here, or else where a new one would be made.
  ZEMSpecObject* FirstMirrorOf(ZEMIQPFAbstractActivity* activity);

  // The times of a dynamic activity (TimeRelations.h tells what each relation computes). Building
  // and switching leave alone one whose static activity has gone.

  /// Wires the relations, and announces the dynamic activity to the listeners of its father and of
  /// its own times. With activation its times are computed at once. E_INVALIDARG for null, or for
  /// what is no dynamic activity.
  static HRESULT BuildTimeRelations(ObjectRef dynamic, Activation activation);
  /// Deactivates all five relations, then activates those that the wiring calls for. Its children
  /// are not switched: callers that switch a subtree list the whole of it, in one wave.
  static void UpdateRelations(ObjectRef dynamic);
  /// E_FAIL for null.
  static HRESULT DeactivateRelations(ObjectRef dynamic);
  /// BeginRel with predecessors, else BeginRelNP; the other is deactivated. E_FAIL for null.
  static HRESULT UpdateBeginRelations(ObjectRef dynamic);
  /// CTRel with children, else CTRelNC; the other is deactivated.
  static void UpdateCycleTimeRelations(ObjectRef dynamic);
  static void UpdateEndRelation(ObjectRef dynamic);

  /// "Beginning", "End" or "CycleTime". E_FAIL when there is none, or no dynamic activity; any
  /// other name is E_INVALIDARG. Names are compared exactly.
  static HRESULT GetParameter(ObjectRef dynamic, const ZEMUnicodeString& name,
                              ZEMIKvoParm_var& oParameter);
  /// "EndRel", "BeginRel", "BeginRelNP", "CTRel" or "CTRelNC": the relation that the attribute of
  /// that name holds. E_FAIL when it holds none; any other name is E_INVALIDARG.
  static HRESULT GetRelation(ObjectRef dynamic, const ZEMUnicodeString& name,
                             ZEMIKvoRelation_var& oRelation);

  /// The dynamic activities whose relations read the times of one that is about to go. None while
  /// the execution removes dynamic activities itself, as part of a change that it follows or with
  /// the whole of it: it rewires what stays.
  static ObjectList ReadersOf(ObjectRef dynamic);
  /// Wires and switches them again once it has gone, so that none of them reads it any more: each
  /// computes its times as though it had never been.
  static void Rewire(const ObjectList& readers);
  /// While one lasts, the execution removes dynamic activities itself.
  class RemovingMirrors {
   public:
    RemovingMirrors() : _scope(_isRemovingMirrors, true) {}

   private:
    ScopedValue<bool> _scope;
  };

  /// Catches up with the process and follows it from then on. It may be repeated. E_FAIL without a
  /// root dynamic activity.
  HRESULT Subscribe();
  /// S_OK also when it was not subscribed. E_FAIL when the process has gone, and with it the means
  /// to stop listening.
  HRESULT Unsubscribe();
  /// Says that the whole process has just been mirrored and wired here, by work that began when
  /// ListenersChangeStamp() gave `heard`; `isComplete` that each of its activities has a mirror.
  /// Unless a listener has changed a feature since, subscribing need not wire the mirrors again,
  /// only announce them, and when they are complete it need not look for what lacks one.
  void NoteWired(std::uint64_t heard, bool isComplete) { _wired = Wired{heard, isComplete}; }

 private:
  ZEMIContainer* Container() const { return As<ZEMIContainer>(this); }
  static ObjectList DescendantsOf(ObjectRef activity, ZEMBaseUnknown* context = nullptr);

  /// The execution in which an activity's dynamic activities belong: this one, or that of the same
  /// identifier in the activity's own process, which is made when missing. Empty for none.
  ZEMIContainer_var HomeOf(ZEMIQPFAbstractActivity* activity);
  /// InstantiateDynamicActivity in the home that HomeOf gave.
  HRESULT InstantiateIn(const ZEMIContainer_var& home, ZEMIQPFAbstractActivity* activity,
                        ZEMBaseUnknown** oDynamicActivity);
  /// One for each of the activities that has none; `isComplete` tells whether each has one now.
  ObjectList InstantiateMissing(const ObjectList& activities, bool* isComplete = nullptr);

  /// The fathers whose listeners building told of dynamic activities, in the order built, and
  /// StructureStamp() once they were built.
  struct Told {
    struct Father {
      const ZEMSpecObject* dynamic;
      ZEMSpecObject* father;  ///< Null for none.
    };
    std::vector<Father> fathers;
    std::uint64_t stamp = 0;
  };

  /// Builds many without activation. Their times are computed last, in one wave with those of
  /// `others`. Gives the fathers that their building told of them.
  static Told BuildTimeRelationsOfAll(const ObjectList& dynamics, const ObjectList& others);
  /// Announces again dynamic activities that BuildTimeRelations built and announced, and that have
  /// not changed since: their fathers' listeners hear of them once more. Each announces the changes
  /// of its times already. What `told` says of them is not looked up again.
  static void Announce(const ObjectList& dynamics, const Told& told);

  /// Mirrors what has no mirror, and drops the mirrors of what has gone. Gives each that it met.
  ObjectList Synchronize(ObjectRef root);
  /// Listens to the processes that own and show the activity, when they are others: the edits
  /// below an activity are announced to its owner's process alone, and those of the flows between
  /// siblings to the process of the father that holds them.
  void FollowOwnerOf(ObjectRef activity);
  /// Listens to the process of that root, unless it is this one or is listened to already; for
  /// the changes of its flows alone, or for all that touch the mirrors.
  void Follow(ZEMSpecObject& root, bool isForFlows);
  /// Whether the process is listened to for the changes of its flows alone.
  bool IsForFlowsOnly(ZEMBaseUnknown* process) const;
  /// The same for the mirrored activities below one that has moved: they may have gone to another
  /// process with it. Without an activity, for every mirrored one.
  void FollowOwnersBelow(ObjectRef activity);
  /// Mirrors what is still shown here below an activity that has moved, and has no mirror where it
  /// belongs: it may have gone along to a process of its own container, which keeps its mirrors.
  void MirrorShownBelow(ObjectRef activity);
  void OnProcessChange(const ZEMCallbackCall& call);
  /// A change announced to another process, of which only what touches the mirrors counts.
  void OnOwnerChange(const ZEMCallbackCall& call);
  bool IsMirrored(const ZEMQPFActivityNotification& notification) const;
  /// Whether the activity is shown below the root of the process, which this execution mirrors.
  bool IsShownHere(const ZEMSpecObject& activity) const;
  void OnChange(const ZEMQPFActivityNotification& notification);
  void OnInserted(ObjectRef inserted);
  /// Drops the mirrors of the activity and of what lies below it that are no longer shown here.
  void LetGoOf(ObjectRef top);
  /// Drops those of these whose activity has gone or is no longer shown here; those that read
  /// their times do without them.
  void LetGoOfUnshown(const ObjectList& dynamics);
  void OnActivityLeaving(ObjectRef father, ObjectRef activity);
  void OnFlowCreated(ZEMIQPFControlFlow& flow);
  /// The flows from these control outputs to `target` are about to go.
  void OnFlowsLeaving(ObjectRef target, const ObjectList& outputs);

  struct Subscription {
    Weak<ZEMIQPFActivityModificationEvents> process;
    ZEMCallback callbackId = 0;
    /// It only shows mirrored activities, and holds flows between them.
    bool isForFlows = false;
  };

  /// Where the subscription is; empty without one.
  Weak<ZEMIQPFActivityModificationEvents> _process;
  const ZEMSpecObject* _root = nullptr;
  ZEMCallback _callbackId = 0;
  /// Those to the other processes that own or show activities mirrored or shown here, by their
  /// roots.
  std::unordered_map<const ZEMSpecObject*, Subscription> _owners;
  /// The activities whose owners are to be followed once the subscription is made.
  ObjectList _unfollowed;
  bool _isSubscribing = false;
  static inline bool _isRemovingMirrors = false;
  struct Wired {
    std::uint64_t heard = 0;
    bool isComplete = false;
  };
  /// What NoteWired was last told, until a subscription has used it.
  std::optional<Wired> _wired;
  /// What mirroring descendants before the subscription told, until the subscription announces
  /// the mirrors again.
  Told _told;
};

}  // namespace zenthra
