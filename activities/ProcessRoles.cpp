/*
 * Decides which of two roles a physical activity plays and supplies the interfaces of each. The
 * predicates are named in the ZEM_CONDITION lines, so the role follows from what the object and
 * its reference answer at the time, not from a stored flag. The factory goes with the functional
 * role: it instantiates the functional process in a new document, and the instance, whose
 * reference is that process, has the physical role. From there GetFunctionalProcess and
 * GetFunctionalActivity follow the references back.
 */
#include "activities/ProcessRoles.h"

#include "platform/documents/ZEMSession.h"
#include "platform/process_interfaces/ZEMIPcsSynchronize.h"
#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"
#include "platform/process_interfaces/ZEMIQPFFunctionalProcess.h"
#include "platform/process_interfaces/ZEMIQPFPhysicalProcess.h"
#include "platform/process_interfaces/ZEMIQPFPhysicalProcessFactory.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

ZEMSpecObject* ReferenceOf(ObjectRef object) {
  const auto* feature = As<ZEMSpecObject>(object);
  return feature ? feature->Reference() : nullptr;
}

}  // namespace

int IsAFunctionalProcess(ZEMBaseUnknown* object) {
  // Both halves are needed. Take a type T, a root F made from T and a root P made from F: F is
  // functional since T is a type, while P is not, as its reference F is only a process.
  return Answers<ZEMIQPFActivityRoot>(object) && Answers<ZEMIQPFActivityType>(ReferenceOf(object));
}

// The plain opposite, so an activity that is no root passes too, and no object has both roles.
int IsAPhysicalProcess(ZEMBaseUnknown* object) { return !IsAFunctionalProcess(object); }

int IsAPhysicalProcessFactory(ZEMBaseUnknown* object) { return IsAFunctionalProcess(object); }

class ZEMEQPFFunctionalProcess : public ZEMIQPFFunctionalProcess {
  ZEM_COMPONENT(ZEMEQPFFunctionalProcess);

 public:
  HRESULT SynchronizeInstances() override {
    // S_FALSE is a success code too: it says that the platform returned an empty list.
    return ZEMISpecObject_var(this)->SynchronizeAllInstances().empty() ? S_FALSE : S_OK;
  }
};

ZEM_IMPLEMENT(ZEMEQPFFunctionalProcess, DirectExtension, ZEMIQPFFunctionalProcess,
              "PhysicalActivity");
ZEM_BOA(ZEMIQPFFunctionalProcess, ZEMEQPFFunctionalProcess);
ZEM_CONDITION("PhysicalActivity", ZEMIQPFFunctionalProcess, IsAFunctionalProcess);

class ZEMEQPFPhysicalProcess : public ZEMIQPFPhysicalProcess {
  ZEM_COMPONENT(ZEMEQPFPhysicalProcess);

 public:
  HRESULT GetFunctionalProcess(ZEMIQPFActivityRoot** oRoot) override {
    return QueryIntoOrFail(ReferenceOf(this), oRoot);
  }

  HRESULT GetFunctionalActivity(ZEMIQPFAbstractActivity* activity,
                                ZEMIQPFAbstractActivity** oActivity) override {
    if (!activity || !oActivity) return E_FAIL;
    *oActivity = nullptr;
    // The activity must lie in this process, and both it and the process must have a reference;
    // otherwise the call fails with the output already null.
    const ZEMIQPFAbstractActivity_var reference = ReferenceOf(activity);
    const ZEMIQPFActivityRoot_var functional = ReferenceOf(this);
    if (activity->GetActivityRoot() != this || !reference || !functional) return E_FAIL;
    // S_FALSE, with a null output, marks an activity whose reference lies in some process other
    // than the functional one.
    return reference->GetActivityRoot() == functional ? QueryInto(reference, oActivity) : S_FALSE;
  }

  HRESULT IsSynchronized(int* oResult) override {
    // Answered for physical activities by ZEMESynchronizePA, which accepts a null oResult.
    return ZEMIPcsSynchronize_var(this)->IsSynchronized(oResult);
  }

  HRESULT Synchronize() override { return ZEMIPcsSynchronize_var(this)->Synchronize(); }
};

ZEM_IMPLEMENT(ZEMEQPFPhysicalProcess, DirectExtension, ZEMIQPFPhysicalProcess, "PhysicalActivity");
ZEM_BOA(ZEMIQPFPhysicalProcess, ZEMEQPFPhysicalProcess);
ZEM_CONDITION("PhysicalActivity", ZEMIQPFPhysicalProcess, IsAPhysicalProcess);

class ZEMEQPFPhysicalProcessFactory : public ZEMIQPFPhysicalProcessFactory {
  ZEM_COMPONENT(ZEMEQPFPhysicalProcessFactory);

 public:
  HRESULT CreatePhysicalProcess(ZEMIQPFActivityRoot** oRoot) override {
    // Checked before a document is created.
    if (!oRoot || IsExpired()) return E_FAIL;
    ZEMDocument_var document;
    ZEMDocumentServices::New("Process", document);
    auto* roots = As<ZEMIDocRoots>(document);
    // The roots that the new document came with are listed before the instance is added, so that
    // the removal below cannot take the instance along. The first of them also gives the target
    // container; a document without roots ends in E_FAIL.
    const ObjectList former = roots ? Take(roots->GiveDocRoots()) : ObjectList();
    const ZEMIContainer_var target = ContainerOf(former.FirstOrEmpty());
    if (!target) return E_FAIL;

    const ZEMSpecObject_var instance = ZEMISpecObject_var(this)->Instanciate({}, target);
    for (const auto& catalog : ContainerOf(this)->ListCatalogNames()) target->OpenCatalog(catalog);
    // The old roots go last, once the instance stands in the container, and from last to first.
    for (const ZEMBaseUnknown_var& root : Reversed(former)) RemoveObject(root);
    return QueryInto(instance, oRoot);
  }
};

ZEM_IMPLEMENT(ZEMEQPFPhysicalProcessFactory, Extension, ZEMIQPFPhysicalProcessFactory,
              "PhysicalActivity");
ZEM_BOA(ZEMIQPFPhysicalProcessFactory, ZEMEQPFPhysicalProcessFactory);
ZEM_CONDITION("PhysicalActivity", ZEMIQPFPhysicalProcessFactory, IsAPhysicalProcessFactory);

}  // namespace zenthra
