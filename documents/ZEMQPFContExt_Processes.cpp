// The processes of a document, each in a container of its own, and their activity types.

#include "documents/ZEMQPFContExt.h"
#include "documents/ZEMQPFContainerServices.h"
#include "foundation/Notify.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIQPFActivityRootFactory.h"
#include "foundation/interfaces/ZEMIQPFInternalProcessCont.h"
#include "foundation/interfaces/ZEMIQPFMonoProcessContainer.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"
#include "platform/runtime/ScopeExit.h"

namespace zenthra {

std::vector<ZEMIQPFMonoProcessContainer_var> ZEMQPFContExt::Processes() const {
  return Answering<ZEMIQPFMonoProcessContainer>(Container().Containers());
}

ZEMIContainer_var ZEMQPFContExt::GetLibraryContainer() {
  // Only the first container that answers the interface is asked, and its answer is returned even
  // if it is null.
  const auto members = Answering<ZEMIQPFContainer>(Container().Containers());
  return members.empty() ? nullptr : members.front()->GetLibraryContainer();
}

// The processes are asked in the order of the document's containers, and the first one that knows
// the name wins.
ZEMIQPFActivityType_var ZEMQPFContExt::GetActivityType(const ZEMUnicodeString& typeName) {
  for (const auto& process : Processes()) {
    if (ZEMIQPFActivityType_var type = process->GetActivityType(typeName)) return type;
  }
  return nullptr;
}

ObjectList* ZEMQPFContExt::GetActivityTypes(int scope) {
  ObjectList types;
  for (const auto& process : Processes()) types.AppendAll(Take(process->GetActivityTypes(scope)));
  return HandOut(std::move(types));
}

ObjectList* ZEMQPFContExt::GetAllRootActivities() {
  ObjectList roots;
  for (const auto& process : Processes()) {
    // A process without a root is left out, so the result can be shorter than the list of
    // processes.
    if (const ZEMIQPFActivityRoot_var root = process->GetActivityRoot()) roots.Append(root);
  }
  return HandOut(std::move(roots));
}

ZEMIQPFActivityRoot_var ZEMQPFContExt::CreateProcess(const ZEMUnicodeString& rootTypeName) {
  // With an empty library name, no further catalog is opened for the new process.
  return CreateProcessFromLibrary(rootTypeName, {});
}

ZEMIQPFActivityRoot_var ZEMQPFContExt::CreateProcessFromLibrary(
    const ZEMUnicodeString& rootTypeName, const ZEMUnicodeString& libraryName) {
  const ZEMIContainer_var process = Container().CreateContainer(ZEMQPFStrings::QPFProcessCont);
  if (!process) return nullptr;
  process->GetDocument()->AddTransactionsOnNewContainers(*process);
  ZEMIQPFActivityRoot_var root;
  // Without a root, nobody could reach the container to remove it.
  const ScopeExit dropUnused([&] {
    if (!root) process->remove();
  });

  ZEMInit_var(process)->Init(true);
  ZEMOmbPerformAfterContainerCreation(*process);
  ZEMIQPFInternalProcessCont_var(process)->SetVersion(kNewProcessRelease);
  // Opened before the root is created, so that the root's type can come from this library.
  if (!libraryName.empty()) process->OpenCatalog(libraryName);
  root = ZEMIQPFActivityRootFactory_var(process)->CreateActivityRoot(rootTypeName, nullptr);
  // The explicit copy keeps root filled until dropUnused has run. The guard runs after the return
  // value is made; a plain return of root could move from it, and the guard would then find it
  // empty and remove the new container.
  return ZEMIQPFActivityRoot_var(root);
}

int ZEMQPFContExt::RemoveProcess(const ZEMISpecObject_var& root) {
  const ZEMIContainer_var process = ContainerOf(root);
  // A root outside a process container leaves everything in place, and the result is 1 here too.
  if (!Answers<ZEMIQPFMonoProcessContainer>(process)) return 1;
  for (const auto& member : process->ListMembers(ZEMSpecObject::MetaObject())) RemoveObject(member);
  // The list is copied because removing a nested container can change the one being walked. The
  // process container itself goes last, once its members and nested containers are gone.
  for (const auto& nested : std::vector(process->Containers())) RemoveObject(nested);
  RemoveObject(process);
  return 1;
}

void ZEMQPFContExt::DispatchToAllRoots(QPFModifyKind kind, ObjectRef son) {
  // The roots are collected before the first notification goes out, and each root gets a
  // notification object of its own.
  for (const auto& root : Take(GetAllRootActivities())) {
    DispatchOn(root, ZEMQPFActivityNotification(kind, this, son));
  }
}

}  // namespace zenthra
