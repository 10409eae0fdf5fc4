// The small faces of a dynamic activity: its removal, its alias, its events and the root's.

#include "foundation/interfaces/ZEMIQPFActivityEvents.h"
#include "platform/features/ZEMSpecObjectExt.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFLogicalActivity.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/ScopeExit.h"
#include "simulation/DynamicActivities.h"
#include "simulation/ZEMQPFSimulationContExt.h"

namespace zenthra {

/// Announces the removal while the dynamic activity can still be read. Those whose times it took
/// part in compute them again without it, as they would if its activity had gone.
class ZEMQPFDynamicActivitySOExt : public ZEMSpecObjectExt {
  ZEM_COMPONENT(ZEMQPFDynamicActivitySOExt);

 public:
  void remove(int closing) override {
    // A listener that removes the same activity while being told of its removal returns here. The
    // outer call still completes the removal, so it is announced once.
    if (_isAnnouncing) return;
    // Listeners or the base removal may release the last other reference, and the flag is still
    // written when the announcement ends.
    const ZEMBaseUnknown_var keptAlive = this;
    // A nonzero argument goes straight to the base: nothing is announced and no times are computed
    // again.
    if (closing != 0) return ZEMSpecObjectExt::remove(closing);
    {
      const ScopedValue announcing(_isAnnouncing, true);
      NotifyAboutDynamic(QPFActivityDeleted, this);
    }
    // The readers are collected while the activity is still linked to them, and rewired only once
    // it has gone, so that their new times leave it out.
    const ObjectList readers = ZEMQPFSimulationContExt::ReadersOf(this);
    ZEMSpecObjectExt::remove(closing);
    ZEMQPFSimulationContExt::Rewire(readers);
  }

 private:
  // Set only during the announcement; it is back to false before the base removal starts.
  bool _isAnnouncing = false;
};

ZEM_IMPLEMENT(ZEMQPFDynamicActivitySOExt, Extension, ZEMSpecObjectExt, "DynamicActivity");
ZEM_TIE(ZEMISpecObject, ZEMQPFDynamicActivitySOExt);
ZEM_TIE(LifeCycleObject, ZEMQPFDynamicActivitySOExt);

class ZEMEPcsDynActAlias : public ZEMIAlias {
  ZEM_COMPONENT(ZEMEPcsDynActAlias);

 public:
  // The alias is kept by the static activity, so all dynamic activities that stand for it share
  // one, across executions. Without a static activity the new alias is dropped, and GetAlias gives
  // an empty string.
  void SetAlias(const ZEMUnicodeString& alias) override {
    if (const ZEMIAlias_var activity = StaticActivityOf(this)) activity->SetAlias(alias);
  }

  ZEMUnicodeString GetAlias() override {
    const ZEMIAlias_var activity = StaticActivityOf(this);
    return activity ? activity->GetAlias() : ZEMUnicodeString();
  }
};

ZEM_IMPLEMENT(ZEMEPcsDynActAlias, DirectExtension, ZEMIAlias, "DynamicActivity");
ZEM_BOA(ZEMIAlias, ZEMEPcsDynActAlias);

class ZEMQPFDynamicActivityEventsExt : public ZEMIQPFActivityEvents {
  ZEM_COMPONENT(ZEMQPFDynamicActivityEventsExt);

 public:
  void SendEvent19() override { NotifyAboutDynamic(QPFEvent19, this); }
  void SendEvent21() override { NotifyAboutDynamic(QPFEvent21, this); }

  // Event 20 is held back when the static activity is a logical one; events 19 and 21 go out
  // without that test.
  void SendEvent20() override {
    if (Answers<ZEMIQPFLogicalActivity>(StaticActivityOf(this))) return;
    NotifyAboutDynamic(QPFEvent20, this);
  }
};

ZEM_IMPLEMENT(ZEMQPFDynamicActivityEventsExt, DirectExtension, ZEMIQPFActivityEvents,
              "DynamicActivity");
ZEM_BOA(ZEMIQPFActivityEvents, ZEMQPFDynamicActivityEventsExt);

/// The libraries of the process, as its root dynamic activity gives them.
class ZEMQPFRootDAExt : public ZEMIQPFActivityRoot {
  ZEM_COMPONENT(ZEMQPFRootDAExt);

 public:
  ZEMIContainer_var CreateLibrary(const ZEMUnicodeString& name) override {
    return Root() ? Root()->CreateLibrary(name) : nullptr;
  }
  ZEMIContainer_var GetLibrary(const ZEMUnicodeString& name) override {
    return Root() ? Root()->GetLibrary(name) : nullptr;
  }
  // Without a root the two list methods return null, not an empty list, so callers have to test
  // for it.
  TextList* GetLibraryNames() override { return Root() ? Root()->GetLibraryNames() : nullptr; }
  ObjectList* GetLibraries() override { return Root() ? Root()->GetLibraries() : nullptr; }

 private:
  // Looked up on each call through the link to the static activity; the handle is empty when that
  // activity is absent or does not answer ZEMIQPFActivityRoot.
  ZEMIQPFActivityRoot_var Root() const { return StaticActivityOf(this); }
};

ZEM_IMPLEMENT(ZEMQPFRootDAExt, Extension, ZEMIQPFActivityRoot, "DynamicActivity");
ZEM_BOA(ZEMIQPFActivityRoot, ZEMQPFRootDAExt);
// The interface is offered only where IsARootDA holds, that is, where the static activity exists
// and has no father. A dynamic activity for a child activity does not answer it.
ZEM_CONDITION("DynamicActivity", ZEMIQPFActivityRoot, IsARootDA);

}  // namespace zenthra
