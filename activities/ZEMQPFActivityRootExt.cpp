// The root of a process, through which its activity libraries are reached.

#include "activities/ActivityPredicates.h"
#include "foundation/Behaviors.h"
#include "foundation/Notify.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/interfaces/ZEMIQPFLibraryContainer.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Fatal.h"

namespace zenthra {

int IsAnActivityRoot(ZEMBaseUnknown* object) {
  ZEM_ASSERT(object, "iImpl");
  const auto* feature = As<ZEMSpecObject>(object);
  if (!feature) return false;
  const auto flag = feature->GetScalar(Keys::GetKeyPhysicalActivityIsRoot);
  const int* given = std::get_if<int>(&flag);
  // An instance of a whole process inherits the flag, but under a father it is no root.
  const bool decides =
      given && (!feature->Father() || feature->HasLocalValue(Keys::GetKeyPhysicalActivityIsRoot));
  return decides ? *given != 0 : !feature->Father();
}

int IsAnOrgProcessRoot(ZEMBaseUnknown* object) { return IsAnActivityRoot(object); }

class ZEMQPFActivityRootExt : public ZEMIQPFActivityRoot {
  ZEM_COMPONENT(ZEMQPFActivityRootExt);

 public:
  ZEMIContainer_var CreateLibrary(const ZEMUnicodeString& name) override {
    return Initialized(Catalogs()->CreateCatalog(name));
  }

  ZEMIContainer_var GetLibrary(const ZEMUnicodeString& name) override {
    return Initialized(Catalogs()->OpenCatalog(name));
  }

  TextList* GetLibraryNames() override {
    TextList names;
    for (const auto& library : Take(GetLibraries())) {
      names.Append(ZEMSpecGetObjectDocument(library)->StorageName());
    }
    return HandOut(std::move(names));
  }

  ObjectList* GetLibraries() override {
    ObjectList libraries;
    if (Catalogs())
      libraries.AppendAll(Answering<ZEMIQPFLibraryContainer>(Catalogs()->ListCatalogs()));
    return HandOut(std::move(libraries));
  }

 private:
  Handle<ZEMICatalogManager> Catalogs() const { return ContainerOf(this); }

  ZEMIContainer_var Initialized(ZEMIContainer_var library) {
    if (!library) return nullptr;
    if (auto* init = As<ZEMInit>(library)) init->Init(false);
    DispatchOn(this, ZEMQPFActivityNotification(QPFBehaviorContainerModified, ContainerOf(this)));
    const ZEMDocument* document = ZEMSpecGetObjectDocument(this);
    const ZEMInit_var behaviours = document ? document->FindContainer(kBehaviorContainer) : nullptr;
    if (behaviours) behaviours->Init(true);
    return library;
  }
};

ZEM_IMPLEMENT(ZEMQPFActivityRootExt, DirectExtension, ZEMIQPFActivityRoot, "PhysicalActivity",
              "OrgProcess");
ZEM_BOA(ZEMIQPFActivityRoot, ZEMQPFActivityRootExt);
ZEM_CONDITION("PhysicalActivity", ZEMIQPFActivityRoot, IsAnActivityRoot);
ZEM_CONDITION("OrgProcess", ZEMIQPFActivityRoot, IsAnOrgProcessRoot);

}  // namespace zenthra
