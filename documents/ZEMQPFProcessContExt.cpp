// The container of one process: its initialisation, its root activity and its activity types.

#include <filesystem>

#include "documents/ZEMQPFContExt.h"
#include "documents/ZEMQPFContainerServices.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIQPFActivityRootFactory.h"
#include "foundation/interfaces/ZEMIQPFInternalProcessCont.h"
#include "foundation/interfaces/ZEMIQPFLibraryContainer.h"
#include "foundation/interfaces/ZEMIQPFMonoProcessContainer.h"
#include "foundation/interfaces/ZEMIQPFProcessFactory.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/knowledge/ZEMIKvoParmFactory.h"
#include "platform/knowledge/ZEMIParmPublisher.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"
#include "platform/process_interfaces/ZEMIQPFExecution.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFLibTabSettingAtt.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Environment.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Walk.h"
#include "platform/runtime/ZEMObject.h"

namespace zenthra {
namespace {

/// The modes in which the knowledge engine restores a relation that reaches into another document.
enum RestoreMode { kAmongTheOthers = 1, kAfterTheOthers = 2 };

// The mode is state shared by the whole engine, not an argument of Restore, so it has to be set
// around the call and put back afterwards.
void RestoreInMode(ZEMIParmRestore& object, RestoreMode mode) {
  // The former value is captured before the new one is set, and comes back even if Restore throws.
  // Nested calls therefore unwind to the mode of their caller.
  const ScopeExit reset([former = ZEMXwiServices::IsTemplateInstantiating()] {
    ZEMXwiServices::SetTemplateInstantiating(former);
  });
  ZEMXwiServices::SetTemplateInstantiating(mode);
  object.Restore();
}

// An object that is no relation gives an empty handle and counts as local, as does a relation that
// is not activated. Parameters without a document are passed over, so one parameter in a foreign
// document is enough for true.
bool UsesAnotherDocument(const ZEMIKvoRelation_var& relation, const ZEMDocument* own) {
  if (!relation || !relation->IsActivated()) return false;
  const auto parameters = Answering<ZEMIKvoParm>(relation->Parameters());
  return std::ranges::any_of(parameters, [own](const ZEMIKvoParm_var& parameter) {
    const ZEMDocument* document = ZEMSpecGetObjectDocument(parameter->Storage().feature);
    return document && document != own;
  });
}

// Relations that reach into another document are restored twice. With members P, R, Q, where R is
// such a relation, the order is P, R in the first mode, Q, then R in the second mode, when Q has
// been restored too.
void RestoreKnowledge(const ZEMIContainer& container) {
  std::vector<ZEMIParmRestore_var> deferred;
  for (const ZEMIParmRestore_var& object : container.ListMembers<ZEMIParmRestore>()) {
    if (UsesAnotherDocument(object, container.GetDocument())) {
      deferred.push_back(object);
      RestoreInMode(*object, kAmongTheOthers);
    } else {
      object->Restore();
    }
  }
  for (const ZEMIParmRestore_var& relation : deferred) RestoreInMode(*relation, kAfterTheOthers);
}

void HideExecutionConditions(const ZEMIContainer& container) {
  for (const auto& object : container.ListMembers<ZEMIKvoNaming>()) {
    if (object->Name() == "ExecutionCondition") object->SetUserAccess(NotSeen);
  }
}

/// A file in a directory that exists. A bare file name has no directory, and is not looked for in
/// the working directory.
bool IsLibraryFile(std::string_view path) {
  // The overloads with an error code do not throw on a file system error. A path that cannot be
  // examined counts as no library file and is passed over.
  std::error_code ignored;
  return std::filesystem::is_directory(ZEMSplitPath(path).directory, ignored) &&
         std::filesystem::is_regular_file(path, ignored);
}

/// From the last to the first, which decides what a name means that several of them define.
void LoadLibrariesOfSettings(ZEMIContainer& container) {
  TextList paths;
  const ZEMIQPFLibTabSettingAtt_var settings = ZEMInstantiateComponent(kLibTabSettings);
  // Without the settings component the list stays empty and no library is loaded.
  if (settings) settings->GetListOfLibraryFilePath(paths);
  // Paths A, B, C are opened as C, B, A. One that is no library file, or whose catalog does not
  // open, is skipped without stopping the others.
  for (const ZEMUnicodeString& path : Reversed(paths)) {
    if (!IsLibraryFile(path.view())) continue;
    if (const ZEMInit_var library = container.OpenCatalog(path)) library->Init(false);
  }
}

}  // namespace

// Works on the process container that it extends. Types are looked up in the catalogs which that
// container has open, the version is kept on its owner, and the only state here is a weak handle
// to the root.
class ZEMQPFProcessContExt : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMQPFProcessContExt);

 public:
  // The steps depend on their order: the process catalog is opened and old models are migrated
  // before catalogs, members and knowledge are set up.
  void Init(bool isNew) {
    ZEMIContainer& container = Container();
    container.OpenCatalog(kProcessCatalog);
    // The source of a clipboard copy gets the process catalog and nothing more: it is neither
    // migrated nor restored.
    if (ZEMSpecIsClipSource(&container)) return;

    // This is the level from before the migration. It has to be remembered, because the migration
    // may stamp a new release and the test for early models below needs the old one.
    const int level = Migrate();
    if (isNew) {
      // The libraries of the settings are offered to a new process only. A loaded one goes on with
      // the catalogs that it lists itself.
      LoadLibrariesOfSettings(container);
    } else {
      // Removed before the members are listed for initialisation, so that the executions of early
      // models are not initialised first.
      if (IsEarlyLevel(level)) {
        for (const auto& run : container.ListMembers<ZEMIQPFExecution>()) RemoveObject(run);
      }
      // Catalogs come before members, and knowledge last, so that relations are restored over
      // libraries and activities that are already initialised.
      InitAsLoaded(container.ListCatalogs());
      InitAsLoaded(container.ListMembers<ZEMInit>());
      RestoreKnowledge(container);
    }
    // Applies to new and loaded processes alike, after the knowledge has been restored.
    if (IsSwitchOn("KRZ_KW_RELATION_FIX")) HideExecutionConditions(container);
  }

  ZEMBaseUnknown* GetRootContainer(const char* interfaceName) {
    return QueryByName(this, interfaceName);
  }

  // An empty type name gives a PhysicalActivity with the name held in ZEMQPFStrings::Process.
  // Otherwise the type name also names the instance. The factory falls back on PhysicalActivity,
  // so a name that no search finds still yields a root, under that name.
  ZEMIQPFActivityRoot_var CreateActivityRoot(const ZEMUnicodeString& rootTypeName,
                                             const ZEMIContainer_var&) {
    const ZEMIQPFProcessFactory_var factory = this;
    const ZEMSpecObject_var root =
        rootTypeName.empty()
            ? factory->CreateActivity(ZEMQPFUnicodes::PhysicalActivity, ZEMQPFStrings::Process)
            : factory->CreateActivity(rootTypeName, rootTypeName);
    if (!root) return nullptr;
    // Set after creation, because the factory clears the root flag of what it instantiates. The
    // two families have different keys, and a root of neither gets no flag.
    if (root->IsSubTypeOf(ZEMQPFUnicodes::PhysicalActivity)) {
      root->SetBoolean(Keys::GetKeyPhysicalActivityIsRoot, true);
    } else if (root->IsSubTypeOf(ZEMQPFUnicodes::OrgProcess)) {
      root->SetBoolean(Keys::GetKeyOrgProcessIsRoot, true);
    }
    // Remembered at once, so that GetActivityRoot finds this root without a search.
    _root = Weak<ZEMIQPFActivityRoot>(root);
    // A root that does not answer the flow interface is left without control input and output.
    if (const ZEMIQPFFlowMgt_var flows = root) {
      flows->CreateControlInput();
      flows->CreateControlOutput();
    }
    return root;
  }

  // The search runs only while no root is known. A process without one gives null, and the next
  // call looks again, so a root added later is found.
  ZEMIQPFActivityRoot_var GetActivityRoot() {
    if (!_root) _root = Weak<ZEMIQPFActivityRoot>(FirstRoot());
    return _root.Lock();
  }

  // The library meant here is the container that holds the type of the root, not the first of the
  // open catalogs. The root is searched for directly, without touching the remembered handle.
  ZEMIContainer_var GetLibraryContainer() {
    const ZEMIQPFAbstractActivity_var root = FirstRoot();
    ZEMIQPFActivityType_var type;
    if (root) root->GetActivityType(Out(type));
    return ContainerOf(type);
  }

  /// Every catalog is still loaded, as when they are listed, but the first answer is kept.
  ZEMIQPFActivityType_var GetActivityType(const ZEMUnicodeString& typeName) {
    const ZEMIContainer& container = Container();
    ZEMIQPFActivityType_var type;
    // Leaving the loop at the first hit would also skip GetCatalog for the rest. With catalogs A,
    // B, C and the type in B, C is still fetched but no longer asked.
    for (std::size_t i = 0; i < container.CountCatalogs(); ++i) {
      const ZEMIContainer_var catalog = container.GetCatalog(i);
      auto* library = type ? nullptr : As<ZEMIQPFLibraryContainer>(catalog);
      if (library) type = library->GetActivityType(typeName);
    }
    return type;
  }

  // The lists are joined in the order of the catalogs without comparing names, so two libraries
  // that define the same name both contribute.
  ObjectList* GetActivityTypes(int scope) {
    ObjectList types;
    for (const auto& library : Libraries()) types.AppendAll(Take(library->GetActivityTypes(scope)));
    return HandOut(std::move(types));
  }

  ZEMISpecObject_var GetStartUp(const ZEMUnicodeString& typeName) {
    return ZEMQPFContainerServices::FindStartUp(Container(), typeName);
  }

  void SetVersion(const ZEMString& release) {
    // The version belongs to the owner of the container, where GetVersion reads it too. Without an
    // owner the call does nothing.
    ZEMIContainer* owner = Container().GetOwner();
    if (owner) ZEMQPFContainerServices::SetVersion(*owner, release);
  }

  ZEMString GetVersion() {
    const ZEMIContainer* owner = Container().GetOwner();
    // An owner of another kind carries no process version, so the answer is the constant for an
    // undefined one.
    if (!IsKindOf(owner, ZEMQPFStrings::ZEMQPFCont)) return kVersionNotDefined;
    return ZEMQPFContainerServices::GetVersionString(*owner);
  }

  ZEMIParmPublisher_var GetParmPublisher() { return GetActivityRoot(); }
  ZEMString InterfaceName() { return ZEMIQPFActivity::ClassName(); }

 private:
  ZEMIContainer& Container() const { return ExtendedContainer(this); }

  ZEMSpecObject* FirstRoot() const {
    return Container().FirstMember(ZEMIQPFActivityRoot::MetaObject());
  }

  std::vector<ZEMIQPFLibraryContainer_var> Libraries() const {
    return Answering<ZEMIQPFLibraryContainer>(Container().ListCatalogs());
  }

  /// Brings the process up to date, and gives the level that it had.
  int Migrate() {
    ZEMIContainer* owner = Container().GetOwner();
    const ZEMQPFContExt* document = ZEMQPFContExt::Of(owner);
    const int level = document ? document->GetModelLevel() : 0;
    // Without an owner there is nowhere to put a stamp, so nothing is migrated. From
    // kFilteredChildrenLevel upwards there is nothing left to do.
    if (!owner || level >= kFilteredChildrenLevel) return level;
    // A process without a root has no sons to migrate, but still goes on to the stamp.
    if (const ZEMSpecObject_var root = GetActivityRoot()) {
      ZEMQPFContainerServices::MigrateSons(*root, *ZEMIQPFProcessFactory_var(this));
    }
    // A model made by this release needs nothing but its stamp, which would be lowered: the
    // document would then differ from its file as soon as it is opened.
    if (ZEMQPFContainerServices::GetVersionString(*owner) != kNewProcessRelease) {
      ZEMQPFContainerServices::StampVersion(*owner, kMigratedRelease);
    }
    // Still the old level, although the stamp may now be newer. Init relies on that.
    return level;
  }

  // Filled by CreateActivityRoot or by the first GetActivityRoot. Being weak, it does not keep a
  // deleted root alive.
  Weak<ZEMIQPFActivityRoot> _root;
};

ZEM_IMPLEMENT(ZEMQPFProcessContExt, Extension, ZEMBaseUnknown, ZEMQPFStrings::QPFProcessCont);
ZEM_TIE(ZEMILiteralsRoot, ZEMQPFProcessContExt);
ZEM_TIE(ZEMIQPFActivityRootFactory, ZEMQPFProcessContExt);
ZEM_TIE(ZEMIQPFContainer, ZEMQPFProcessContExt);
ZEM_TIE(ZEMIQPFInternalProcessCont, ZEMQPFProcessContExt);
ZEM_TIE(ZEMIQPFMonoProcessContainer, ZEMQPFProcessContExt);
ZEM_TIE(ZEMInit, ZEMQPFProcessContExt);

}  // namespace zenthra
