#include "simulation/ZEMQPFSimulationContExt.h"

#include "foundation/ProcessWalks.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMPrivateProcessUtilities.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIDynamicActivityMgt.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/knowledge/Propagation.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFExecutionMgt.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Fatal.h"
#include "simulation/TimeRelations.h"
#include "simulation/ZEMEExecution.h"

namespace zenthra {
namespace {

/// From now on it announces the changes of its times; and its father's listeners learn of it.
void Publish(ObjectRef dynamic) {
  AnnounceChangesOfTimes(dynamic);
  if (ZEMSpecObject* father = TimeRelations(dynamic).WiredFather()) {
    NotifyAboutDynamic(QPFDynamicActivityRestored, father);
  }
}

}  // namespace

class ZEMQPFSimulationContInit : public ZEMInit {
  ZEM_COMPONENT(ZEMQPFSimulationContInit);

 public:
  void Init(bool isNew) override {
    const ZEMIContainer_var container = this;
    container->OpenCatalog(kLiteralsCatalog);
    if (isNew) {
      container->OpenCatalog(kProcessCatalog);
      return;
    }
    for (const ZEMInit_var& catalog : Answering<ZEMInit>(container->ListCatalogs())) {
      catalog->Init(false);
    }
  }

  ZEMBaseUnknown* GetRootContainer(const char* interfaceName) override {
    return QueryByName(this, interfaceName);
  }
};

ZEM_IMPLEMENT(ZEMQPFSimulationContInit, DirectExtension, ZEMInit, ZEMQPFStrings::QPFSimulationCont);
ZEM_BOA(ZEMInit, ZEMQPFSimulationContInit);

ZEM_IMPLEMENT(ZEMQPFSimulationContExt, Extension, ZEMBaseUnknown, ZEMQPFStrings::QPFSimulationCont);
ZEM_TIE(ZEMIDynamicActivityMgt, ZEMQPFSimulationContExt);
ZEM_TIE(ZEMIQPFInternalProcessCont, ZEMQPFSimulationContExt);

ZEMQPFSimulationContExt* ZEMQPFSimulationContExt::Of(ObjectRef execution) {
  return ImplementerAs<ZEMQPFSimulationContExt>(ZEMIDynamicActivityMgt_var(execution.get()));
}

ObjectList ZEMQPFSimulationContExt::DescendantsOf(ObjectRef activity, ZEMBaseUnknown* context) {
  return Take(GetAllDescendance(As<ZEMIQPFChildManagement>(activity), u"Activity", context));
}

ZEMISpecObject_var ZEMQPFSimulationContExt::GetStartUp(const ZEMUnicodeString& typeName) {
  ZEMISpecObject_var startUp;
  ZEMPrivateProcessUtilities::RetrievePmdSU(startUp, typeName);
  return startUp;
}

ZEMIContainer_var ZEMQPFSimulationContExt::HomeOf(ObjectRef activity) {
  const ZEMIContainer* process = ContainerOf(activity);
  auto* known = As<ZEMIQPFAbstractActivity>(activity);
  if (!process || !known || IsExpired() || StaticActivityOf(activity)) return nullptr;
  if (process == Container()->GetOwner()) return Container();

  const ZEMIQPFExecutionMgt_var owner = known->GetActivityRoot();
  // One that this process took in from another container has no home: looking for it here again
  // would catch this execution up while it is still being made.
  if (!owner || owner == StaticActivityOf(RootDynamicIn(Container()))) return nullptr;
  const auto id = SimuIdOf(Container());
  ZEMIQPFExecution_var execution;
  if (id) owner->CreateExecution(id->c_str(), Out(execution), false, nullptr);
  const ZEMIContainer_var home = execution;
  return home && home->GetOwner() == process ? home : nullptr;
}

ZEMSpecObject_var ZEMQPFSimulationContExt::InstantiateDynamicActivity(ObjectRef activity) {
  return InstantiateDynamicActivity(activity, HomeOf(activity));
}

ZEMSpecObject_var ZEMQPFSimulationContExt::InstantiateDynamicActivity(
    ObjectRef activity, const ZEMIContainer_var& home) {
  if (!home) return nullptr;
  static ZEMSpecObject* const startUp = FindBuiltInStartUp(kProcessCatalog, "DynamicActivity");
  const ZEMSpecObject_var dynamic = startUp->Instanciate(LabelOf(activity), home);
  if (!dynamic) return nullptr;
  dynamic->SetSpecObject(Keys::GetKeyDynamicActivityStaticActivity, activity);
  if (home == Container()) FollowOwnerOf(activity);
  return dynamic;
}

ObjectList ZEMQPFSimulationContExt::InstantiateMissing(const ObjectList& activities,
                                                       bool* isComplete) {
  ObjectList made;
  if (isComplete) *isComplete = true;
  for (const ZEMBaseUnknown_var& activity : activities) {
    const ZEMIContainer_var home = HomeOf(activity);
    if (FirstDynamicIn(home.get(), activity)) continue;
    if (const ZEMSpecObject_var dynamic = InstantiateDynamicActivity(activity, home)) {
      made.Append(dynamic);
    } else if (isComplete) {
      *isComplete = false;
    }
  }
  return made;
}

void ZEMQPFSimulationContExt::BuildTimeRelations(ObjectRef dynamic) {
  Propagation::Hold([&] {
    const TimeRelations relations(dynamic);
    relations.Wire();
    relations.UpdateRelations();
    TimeRelations(relations.WiredFather()).UpdateCycleTimeRelations();
  });
  Publish(dynamic);
}

void ZEMQPFSimulationContExt::BuildTimeRelations(const ObjectList& dynamics,
                                                 const ObjectList& others) {
  for (const ZEMBaseUnknown_var& dynamic : dynamics) {
    TimeRelations(dynamic).Wire();
    Publish(dynamic);
  }
  Propagation::Hold([&] {
    for (const ZEMBaseUnknown_var& other : others) TimeRelations(other).UpdateRelations();
    for (const ZEMBaseUnknown_var& dynamic : dynamics) TimeRelations(dynamic).UpdateRelations();
  });
}

void ZEMQPFSimulationContExt::Announce(const ObjectList& dynamics) {
  for (const ZEMBaseUnknown_var& dynamic : dynamics) Publish(dynamic);
}

HRESULT ZEMQPFSimulationContExt::CreateDynamicActivity(ZEMIQPFAbstractActivity* activity,
                                                       ZEMBaseUnknown** oDynamicActivity) {
  ZEM_ASSERT(activity, "iActivity");
  const ZEMSpecObject_var dynamic = InstantiateDynamicActivity(activity);
  if (dynamic) BuildTimeRelations(dynamic);
  QueryInto(dynamic, oDynamicActivity);
  return dynamic ? S_OK : E_FAIL;
}

HRESULT ZEMQPFSimulationContExt::CreateDescendantDynamicActivities(ZEMBaseUnknown* activity,
                                                                   ZEMBaseUnknown* context) {
  ZEM_ASSERT(activity, "iActBU");
  if (Answers<ZEMIQPFDynamicActivity>(activity)) return E_FAIL;
  // An activity with several fathers is listed under each, and mirrored once: a second mirror
  // would have no children of its own, and yet count for its father.
  ObjectList descendants = DescendantsOf(activity, context);
  descendants.RemoveDuplicates();
  ObjectList earlier = DynamicsIn(Container(), activity);
  earlier.AppendAll(DynamicsOfAll(Container(), descendants));
  // One that is mirrored in the execution of its own process already, say for another father
  // there, is not mirrored again.
  bool isComplete = false;
  const ObjectList made = InstantiateMissing(descendants, &isComplete);
  BuildTimeRelations(made, earlier);
  return isComplete ? S_OK : E_FAIL;
}

HRESULT ZEMQPFSimulationContExt::RemoveDynamicActivity(ZEMBaseUnknown* dynamicActivity) {
  ZEM_ASSERT(dynamicActivity, "iDynamicActivity");
  // Whatever else is passed must not be deleted from the process.
  if (!Answers<ZEMIQPFDynamicActivity>(dynamicActivity)) return E_INVALIDARG;
  RemoveObject(dynamicActivity);
  return S_OK;
}

ObjectList* ZEMQPFSimulationContExt::GetDynamicActivities(ZEMIQPFAbstractActivity* activity) {
  return HandOut(DynamicsIn(Container(), activity));
}

}  // namespace zenthra
