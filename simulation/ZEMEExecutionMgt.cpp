// Making, finding and removing the executions of a physical activity.

#include "foundation/ZEMQPFStrings.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/features/StructureStamp.h"
#include "platform/process_interfaces/ZEMIQPFExecutionMgt.h"
#include "platform/runtime/Binding.h"
#include "simulation/ZEMEExecution.h"
#include "simulation/ZEMQPFSimulationContExt.h"

namespace zenthra {

// Keeps no list of its own: an execution is a container of the process whose root dynamic activity
// belongs to this activity and carries an identifier. Lookup and removal therefore depend on that
// root dynamic activity being there.
class ZEMEExecutionMgt : public ZEMIQPFExecutionMgt {
  ZEM_COMPONENT(ZEMEExecutionMgt);

 public:
  HRESULT CreateExecution(const char16_t* simuId, ZEMIQPFExecution** oExecution,
                          bool withDescendants, ZEMBaseUnknown* context) override {
    if (!oExecution) return E_INVALIDARG;
    *oExecution = FindExecution(simuId);
    // An identifier that is already in use gives back the existing execution, and the other
    // arguments are then ignored.
    if (*oExecution) return S_OK;
    ZEMIContainer* process = ContainerOf(this);
    if (!process) return E_FAIL;

    // One without an identifier is taken over, and gets a second root dynamic activity.
    const ZEMIContainer_var unnamed = Named(u"");
    // Read before anything is created, since NoteWired is given the stamp from before the wiring.
    const std::uint64_t heard = ListenersChangeStamp();
    const ZEMIContainer_var container =
        unnamed ? unnamed : process->CreateContainer(ZEMQPFStrings::QPFSimulationCont);
    ZEMInit_var(container)->Init(true);
    process->GetDocument()->AddTransactionsOnNewContainers(*container);
    ZEMQPFSimulationContExt& simulation = *ZEMQPFSimulationContExt::Of(container);
    const HRESULT result =
        simulation.CreateDynamicActivity(As<ZEMIQPFAbstractActivity>(this), nullptr);
    if (FAILED(result)) {
      // Only a container made by this call is removed again. One that was taken over existed
      // before and stays.
      if (!unnamed) container->remove();
      return result;
    }
    // The identifier is stored on the root dynamic activity, so this must come after
    // CreateDynamicActivity; without a root it would be dropped silently.
    ZEMIQPFExecution_var(container)->SetSimuId(simuId);
    const HRESULT mirrored =
        withDescendants ? simulation.CreateDescendantDynamicActivities(GetImpl(), context) : E_FAIL;
    // Only a new execution of the whole process holds nothing but what has been wired just now.
    if (withDescendants && !context && !unnamed) simulation.NoteWired(heard, mirrored == S_OK);
    simulation.Subscribe();
    return QueryInto(container, oExecution);
  }

  ObjectList* GetExecutions() override { return HandOut(Owned()); }

  ZEMIQPFExecution* FindExecution(const char16_t* simuId) override {
    ZEMIQPFExecution_var execution = Named(simuId ? simuId : u"");
    // An execution that is found is subscribed before it is handed out. Detach passes the
    // reference to the caller, as RemoveExecutionById shows by adopting it.
    if (auto* simulation = ZEMQPFSimulationContExt::Of(execution)) simulation->Subscribe();
    return execution.Detach();
  }

  HRESULT RemoveExecutionById(const char16_t* simuId) override {
    const ZEMIQPFExecution_var execution = Adopt(FindExecution(simuId));
    return execution ? RemoveExecution(execution.get()) : E_FAIL;
  }

  HRESULT RemoveExecution(ZEMIQPFExecution* execution) override {
    const ZEMIContainer_var container = execution;
    auto* simulation = ZEMQPFSimulationContExt::Of(container);
    if (!simulation) return E_INVALIDARG;
    // The process is reached through the root dynamic activity, so its callbacks must be taken off
    // before the members go. Unsubscribing also comes first, so that the simulation is no longer
    // subscribed while its own objects are removed.
    auto* process =
        As<ZEMIQPFActivityModificationEvents>(StaticActivityOf(RootDynamicIn(container.get())));
    if (process) process->GetDispatcher()->RemoveSubscriberCallbacks(container);
    simulation->Unsubscribe();
    const ZEMQPFSimulationContExt::RemovingMirrors removing;
    // The loop removes the members and not the container. Without a root dynamic activity Owned no
    // longer lists it.
    for (const auto& member : container->ListMembers(ZEMSpecObject::MetaObject())) {
      RemoveObject(member);
    }
    return S_OK;
  }

 private:
  ObjectList Owned() const {
    ObjectList executions;
    const ZEMIContainer* process = ContainerOf(this);
    if (!process) return executions;
    for (const ZEMIContainer_var& container : process->Containers()) {
      if (IsEqual(StaticActivityOf(RootDynamicIn(container.get()))) &&
          KeepsSimuId(container.get())) {
        executions.Append(container);
      }
    }
    return executions;
  }

  // Gives the first match. An empty identifier finds only an execution whose identifier was set to
  // empty, because Owned has left out those that were given none.
  ZEMIContainer_var Named(std::u16string_view id) const {
    for (const ZEMIContainer_var& execution : Answering<ZEMIContainer>(Owned())) {
      if (SimuIdOf(execution.get()) == id) return execution;
    }
    return nullptr;
  }
};

ZEM_IMPLEMENT(ZEMEExecutionMgt, DirectExtension, ZEMIQPFExecutionMgt, "PhysicalActivity");
ZEM_BOA(ZEMIQPFExecutionMgt, ZEMEExecutionMgt);

}  // namespace zenthra
