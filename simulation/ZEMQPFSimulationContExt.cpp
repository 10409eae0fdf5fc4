#include "simulation/ZEMQPFSimulationContExt.h"

#include "foundation/ProcessWalks.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMPrivateProcessUtilities.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIDynamicActivityMgt.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFDynamicActivity.h"
#include "platform/process_interfaces/ZEMIQPFExecutionMgt.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Fatal.h"
#include "simulation/ZEMEExecution.h"

namespace zenthra {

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

ZEMIContainer_var ZEMQPFSimulationContExt::HomeOf(ZEMIQPFAbstractActivity* activity) {
  const ZEMIContainer* process = ContainerOf(activity);
  if (!process || IsExpired() || StaticActivityOf(activity)) return nullptr;
  if (process == Container()->GetOwner()) return Container();

  const ZEMIQPFExecutionMgt_var owner = activity->GetActivityRoot();
  // One that a process took in from another container has no home: its process has no execution
  // of it, and one made there would outlive this execution. Looking for it in this process again
  // would catch this execution up while it is still being made.
  if (!owner || ContainerOf(owner) != process) return nullptr;
  // Nor has one of an execution that keeps no identifier, as when its root has gone: its first
  // dynamic activity would name an unnamed execution there, which a later one would take over.
  if (!KeepsSimuId(Container())) return nullptr;
  const auto id = SimuIdOf(Container());
  ZEMIQPFExecution_var execution;
  if (id) owner->CreateExecution(id->c_str(), Out(execution), false, nullptr);
  return ZEMIContainer_var(execution);
}

HRESULT ZEMQPFSimulationContExt::InstantiateDynamicActivity(ZEMIQPFAbstractActivity* activity,
                                                            ZEMBaseUnknown** oDynamicActivity) {
  ZEM_ASSERT(activity, "iActivity");
  if (!oDynamicActivity) return E_INVALIDARG;
  return InstantiateIn(HomeOf(activity), activity, oDynamicActivity);
}

HRESULT ZEMQPFSimulationContExt::InstantiateIn(const ZEMIContainer_var& home,
                                               ZEMIQPFAbstractActivity* activity,
                                               ZEMBaseUnknown** oDynamicActivity) {
  *oDynamicActivity = nullptr;
  if (!home) return E_FAIL;
  static ZEMSpecObject* const startUp = FindBuiltInStartUp(kProcessCatalog, "DynamicActivity");
  const ZEMSpecObject_var dynamic = startUp->Instanciate(LabelOf(activity), home);
  if (!dynamic) return E_FAIL;
  dynamic->SetSpecObject(Keys::GetKeyDynamicActivityStaticActivity, activity);
  // Subscribing follows the owner of every mirror here.
  if (home == Container() && _process) FollowOwnerOf(activity);
  return HandOutAs<ZEMIQPFDynamicActivity>(dynamic, oDynamicActivity);
}

ZEMSpecObject* ZEMQPFSimulationContExt::FirstMirrorOf(ZEMIQPFAbstractActivity* activity) {
  ZEMSpecObject* here = FirstDynamicIn(Container(), activity);
  return here ? here : FirstDynamicIn(HomeOf(activity).get(), activity);
}

ObjectList ZEMQPFSimulationContExt::InstantiateMissing(const ObjectList& activities,
                                                       bool* isComplete) {
  ObjectList made;
  if (isComplete) *isComplete = true;
  for (const ZEMBaseUnknown_var& activity : activities) {
    auto* known = As<ZEMIQPFAbstractActivity>(activity);
    const ZEMIContainer_var home = known ? HomeOf(known) : nullptr;
    // One whose mirror lies in another execution, or in none, is still shown here: its owner's
    // process alone may hear of what it brings to the fathers here.
    if (known && home != Container()) FollowOwnerOf(activity);
    if (known && FirstDynamicIn(home.get(), activity)) continue;
    ZEMBaseUnknown_var dynamic;
    const HRESULT result = known ? InstantiateIn(home, known, Out(dynamic)) : E_FAIL;
    if (result == S_OK) {
      made.Append(dynamic);
    } else if (isComplete) {
      *isComplete = false;
    }
  }
  return made;
}

HRESULT ZEMQPFSimulationContExt::CreateDynamicActivity(ZEMIQPFAbstractActivity* activity,
                                                       ZEMBaseUnknown** oDynamicActivity) {
  ZEMBaseUnknown_var dynamic;
  HRESULT result = InstantiateDynamicActivity(activity, Out(dynamic));
  if (result == S_OK) result = BuildTimeRelations(dynamic, WithActivation);
  if (oDynamicActivity) *oDynamicActivity = dynamic.Detach();
  return result;
}

HRESULT ZEMQPFSimulationContExt::CreateDescendantDynamicActivities(ZEMBaseUnknown* activity,
                                                                   ZEMBaseUnknown* context) {
  ZEM_ASSERT(activity, "iActBU");
  if (Answers<ZEMIQPFDynamicActivity>(activity)) return E_FAIL;
  // An activity with several fathers is listed under each, and mirrored once: a second mirror
  // would have no children of its own, and yet count for its father. Where it is listed again, it
  // has its mirror already.
  const ObjectList descendants = DescendantsOf(activity, context);
  ObjectList earlier = DynamicsIn(Container(), activity);
  earlier.AppendAll(DynamicsOfAll(Container(), descendants));
  earlier.RemoveDuplicates();
  // One that is mirrored in the execution of its own process already, say for another father
  // there, is not mirrored again.
  bool isComplete = false;
  const ObjectList made = InstantiateMissing(descendants, &isComplete);
  Told told = BuildTimeRelationsOfAll(made, earlier);
  if (!_process && !_isSubscribing) _told = std::move(told);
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
