// The two ways in which a container instantiates activities: by the name of a type, and from a type
// that the caller holds.

#include "documents/ZEMQPFContainerServices.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMPrivateProcessUtilities.h"
#include "foundation/ZEMQPFErrors.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIQPFInternalProcessCont.h"
#include "foundation/interfaces/ZEMIQPFLibraryContainer.h"
#include "foundation/interfaces/ZEMIQPFMonoProcessContainer.h"
#include "foundation/interfaces/ZEMIQPFProcessCreation.h"
#include "foundation/interfaces/ZEMIQPFProcessFactory.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Environment.h"

namespace zenthra {
namespace {

// The default argument is evaluated where the function is called, so the error carries the place
// of the failed creation and not of this helper. Only the name of the operation has to be passed.
[[noreturn]] void ThrowNoSuchType(const char* operation,
                                  std::source_location where = std::source_location::current()) {
  ThrowInputError("InputERR_1002", {"2", operation}, where);
}

/// Empty when the type may not be instantiated. The key of physical activities also serves
/// organisational ones, whose flag has the same name.
ZEMSpecObject_var Instantiate(const ZEMISpecObject_var& type, const ZEMUnicodeString& name,
                              ZEMIContainer& container) {
  // There are two kinds of refusal: an object that is no feature, or lacks the flag altogether, is
  // no activity type and raises an input error, while a type whose flag is false gives an empty
  // handle.
  const ZEMSpecObject_var startUp = type;
  if (!startUp || !startUp->HasAttribute(Keys::GetKeyPhysicalActivityInstanciable)) {
    ThrowNoSuchType("CreateActivity");
  }
  if (!startUp->GetBoolean(Keys::GetKeyPhysicalActivityInstanciable)) return nullptr;
  const ZEMSpecObject_var activity = type->Instanciate(name, &container);
  // A catalog can offer the root of a process as a type. Its instances are not roots for that.
  if (activity && activity->GetBoolean(Keys::GetKeyPhysicalActivityIsRoot)) {
    // Written only when the flag is set, so that other instances are not given a value of their
    // own.
    activity->SetBoolean(Keys::GetKeyPhysicalActivityIsRoot, false);
  }
  return activity;
}

/// A label that is inherited or unset stays so.
void ReplaceOwnLabel(const ZEMIQPFActivity_var& activity, const ZEMUnicodeString& label) {
  const ZEMSpecObject* feature = As<ZEMSpecObject>(activity);
  if (feature && feature->HasLocalValue(Keys::GetKeyActivityLabel)) activity->SetLabel(label);
}

bool AreLibrariesSearchedFirst() {
  // Read once, at the first call: a later change of the environment has no effect in the running
  // session. Unset and empty both mean no, and other text means yes, even "0".
  static const bool first = !ZEMGetEnvValue("KRZ_PMI_J7_Activities").value_or("").empty();
  return first;
}

ZEMISpecObject_var FindInCatalog(const ZEMUnicodeString& typeName, const ZEMUnicodeString& key,
                                 const ZEMUnicodeString& catalogName) {
  ZEMISpecObject_var startUp;
  ZEMPrivateProcessUtilities::RetrieveSU(startUp, nullptr, typeName, key, catalogName,
                                         ZEMIQPFActivityType::ClassName());
  return startUp;
}

}  // namespace

// Bound to process containers and to library containers, so the container that it extends may be
// either. New activities are placed in that container.
class ZEMQPFProcessContFactoryExt : public ZEMIQPFProcessFactory {
  ZEM_COMPONENT(ZEMQPFProcessContFactoryExt);

 public:
  ZEMIQPFActivity_var CreateActivity(const ZEMUnicodeString& typeName,
                                     const ZEMUnicodeString& instanceName,
                                     const ZEMUnicodeString& startUpKey,
                                     const ZEMUnicodeString& catalogName,
                                     const TextList& catalogNames,
                                     const TextList& startUpKeys) override {
    // The searches run from the most specific to the most general, and the first hit ends them:
    // the root's libraries if the environment asks for them, the named catalog, the listed
    // catalogs, the container, and last the plain PhysicalActivity.
    ZEMISpecObject_var type;
    if (AreLibrariesSearchedFirst()) type = FindInLibrariesOfRoot(typeName);
    if (!type && !catalogName.empty()) type = FindInCatalog(typeName, startUpKey, catalogName);
    // These lists count from 1 and are read in pairs, so startUpKeys needs at least as many
    // entries as catalogNames. For two catalogs, i takes the values 1 and 2.
    for (int i = 1; !type && i <= catalogNames.Size(); ++i) {
      type = FindInCatalog(typeName, startUpKeys[i], catalogNames[i]);
    }
    if (!type) type = FindThroughContainer(typeName, startUpKey, catalogName);
    // A name that no search knows does not fail: the caller gets an activity of the type
    // PhysicalActivity under the requested instance name.
    if (!type) ZEMPrivateProcessUtilities::RetrievePmdSU(type, ZEMQPFUnicodes::PhysicalActivity);

    const ZEMIQPFActivity_var activity = Instantiate(type, instanceName, ExtendedContainer(this));
    // The activity may be empty here, when its type may not be instantiated. The label step passes
    // over that, and the caller receives the empty handle.
    InitializeActivity(activity);
    return activity;
  }

  void InitializeActivity(const ZEMIQPFActivity_var& activity) override {
    // A label copied into the instance as its own value is emptied, so the new activity does not
    // carry the text of its type.
    ReplaceOwnLabel(activity, {});
  }

  // Stricter about names than CreateActivity: there is no fallback, so an unknown name raises an
  // input error. The flag for instantiation is not consulted, and the second argument is ignored.
  ZEMIQPFAbstractActivity_var CreateLogicalActivity(const ZEMUnicodeString& typeName,
                                                    const ZEMUnicodeString&) override {
    const ZEMISpecObject_var startUp = GetStartUp(typeName);
    if (!startUp) ThrowNoSuchType("CreateLogicalActivity");
    const ZEMIQPFAbstractActivity_var activity = startUp->Instanciate({}, this);
    InitializeLogicalActivity(activity);
    return activity;
  }

  void InitializeLogicalActivity(const ZEMIQPFAbstractActivity_var&) override {}

  ZEMBaseUnknown_var CreateFilteredChild() override {
    static const ZEMUnicodeString filteredChild = ZEMQPFStrings::FilteredChild;
    return GetStartUp(filteredChild)->Instanciate({}, this);
  }

 private:
  ZEMISpecObject_var GetStartUp(const ZEMUnicodeString& typeName) {
    // Goes through the interface because process and library containers implement it in different
    // classes.
    return ZEMIQPFInternalProcessCont_var(this)->GetStartUp(typeName);
  }

  ZEMISpecObject_var FindInLibrariesOfRoot(const ZEMUnicodeString& typeName) {
    // A library container does not answer this interface, and a process has no root while its
    // first one is being created. Both give null, and CreateActivity goes on with the other
    // searches.
    const ZEMIQPFMonoProcessContainer_var process = this;
    const ZEMIQPFActivityRoot_var root = process ? process->GetActivityRoot() : nullptr;
    if (!root) return nullptr;
    for (const auto& library : Answering<ZEMIQPFLibraryContainer>(Take(root->GetLibraries()))) {
      const ObjectList types = Take(library->GetActivityTypes(ZEMIQPFContainer::AllLibraries));
      for (const auto& type : Answering<ZEMIQPFActivityType>(types)) {
        // The first match in the order of the libraries wins here, unlike
        // ZEMQPFLibContExt::GetActivityType, which takes the last of its own types with that name.
        if (type->GetType() == typeName) return ZEMQPFContainerServices::GetStartUpOf(type);
      }
    }
    return nullptr;
  }

  /// The catalog comes after the container's libraries here, because it may be a library itself.
  ZEMISpecObject_var FindThroughContainer(const ZEMUnicodeString& typeName,
                                          const ZEMUnicodeString& key,
                                          const ZEMUnicodeString& catalogName) {
    ZEMPrivateProcessUtilities::UseOriginalFeat(false);
    ZEMIQPFActivityType_var type = ZEMIQPFContainer_var(this)->GetActivityType(typeName);
    // Reached only when the container does not know the name. The start-up found is kept only if
    // it answers as an activity type.
    if (!type && !catalogName.empty()) {
      ZEMISpecObject_var startUp;
      ZEMOsmSUHandler(typeName, key, catalogName).RetrieveSU(startUp);
      type = startUp;
    }
    return ZEMQPFContainerServices::GetStartUpOf(type);
  }
};

ZEM_IMPLEMENT(ZEMQPFProcessContFactoryExt, DirectExtension, ZEMIQPFProcessFactory,
              ZEMQPFStrings::QPFProcessCont, ZEMQPFStrings::QPFLibCont);
ZEM_BOA(ZEMIQPFProcessFactory, ZEMQPFProcessContFactoryExt);

class ZEMEQPFProcessCreation : public ZEMIQPFProcessCreation {
  ZEM_COMPONENT(ZEMEQPFProcessCreation);

 public:
  // The meaning of `text` depends on `typeObject`: with a type it is the label of the new
  // activity, without one it is the name of the logical type to instantiate.
  HRESULT CreateActivity(ZEMBaseUnknown* typeObject, const ZEMUnicodeString& text,
                         ZEMBaseUnknown** oActivity) override {
    // Checked before anything is created, because the result could not be handed over. The output
    // is then cleared, so that it does not keep an old pointer if the creation fails.
    if (!oActivity) return E_INVALIDARG;
    *oActivity = nullptr;
    ZEMIQPFAbstractActivity_var activity;
    if (const ZEMISpecObject_var type = typeObject) {
      activity = Instantiate(type, {}, ExtendedContainer(this));
      ReplaceOwnLabel(activity, text);
    } else {
      activity = ZEMIQPFProcessFactory_var(this)->CreateLogicalActivity(text);
    }
    *oActivity = activity.Detach();
    // Detach has handed the reference to the caller, who must release it. A type that may not be
    // instantiated leaves the output null and gives E_FAIL.
    return *oActivity ? S_OK : E_FAIL;
  }
};

ZEM_IMPLEMENT(ZEMEQPFProcessCreation, DirectExtension, ZEMIQPFProcessCreation,
              ZEMQPFStrings::QPFProcessCont);
ZEM_BOA(ZEMIQPFProcessCreation, ZEMEQPFProcessCreation);

}  // namespace zenthra
