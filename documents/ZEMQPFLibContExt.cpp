// The container of an activity library, and of the process catalog: the types that it defines.

#include "documents/ZEMQPFContainerServices.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMPrivateProcessUtilities.h"
#include "foundation/ZEMProcessUtilities.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIQPFInternalProcessCont.h"
#include "foundation/interfaces/ZEMIQPFLibraryContainer.h"
#include "foundation/interfaces/ZEMIQPFProcessFactory.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/knowledge/ZEMIKvoRelation.h"
#include "platform/knowledge/ZEMIParmPublisher.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"
#include "platform/process_interfaces/ZEMIQPFActivityTypeFactory.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Fatal.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

// A null document is in no scope. The extension must match exactly: "x.feat" is in FeatureCatalogs
// and in AllLibraries but not in ActivityLibraries, and a scope value other than these three gives
// false.
bool IsInScope(const ZEMDocument* document, int scope) {
  if (!document) return false;
  switch (scope) {
    case ZEMIQPFContainer::FeatureCatalogs:
      return GetFileExtensionName(document->StorageName()) == "feat";
    case ZEMIQPFContainer::ActivityLibraries:
      return GetFileExtensionName(document->StorageName()) == "act";
    default:
      return scope == ZEMIQPFContainer::AllLibraries;
  }
}

}  // namespace

// Keeps no state of its own: each call reads the types afresh from the extended container, so a
// type added or removed there shows in the next lookup.
class ZEMQPFLibContExt : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMQPFLibContExt);

 public:
  /// Runs again whenever a process loads the library, and then changes nothing.
  void Init(bool) {
    ZEMIContainer& container = Container();
    const ZEMDocument* document = container.GetDocument();
    if (!document) return;
    // The process catalog has this kind of container too, and must not open itself as a catalog of
    // its own.
    if (ZEMSplitPath(document->StorageName()).file != kProcessCatalog) {
      container.OpenCatalog(kProcessCatalog);
    }
    container.OpenCatalog(kLiteralsCatalog);

    // A library is never stamped, so it is always looked through.
    if (ZEMQPFContainerServices::GetVersionLevel(GetVersion()) < kFilteredChildrenLevel) {
      // The factory is the one bound to this same container, so what the migration creates through
      // it is instantiated here and not in the process that loads the library.
      for (const auto& type : Answering<ZEMSpecObject>(Types())) {
        ZEMQPFContainerServices::MigrateSons(*type, *ZEMIQPFProcessFactory_var(this));
      }
    }
    // Documents of the kind ZEMCatalog skip both steps: neither their parameters and relations are
    // restored nor their type references repaired.
    if (!document->IsAKindOf("ZEMCatalog")) {
      for (const auto& object : container.ListMembers<ZEMIParmRestore>()) object->Restore();
      RepairTypeReferences();
    }
    SpecBindNativeFormat(ZEMQPFStrings::QPFLibCont);
  }

  ZEMBaseUnknown* GetRootContainer(const char* interfaceName) {
    return QueryByName(this, interfaceName);
  }

  // Without a super type nothing is created and the result is null, so a failed lookup in the
  // overload below comes out as a null type.
  ZEMIQPFActivityType_var CreateActivityType(const ZEMUnicodeString& name,
                                             const ZEMIQPFActivityType_var& superType) {
    return superType ? superType->CreateSubType(name, this) : nullptr;
  }

  // An empty super type name is a valid request: GetActivityType resolves it to the start-up of
  // PhysicalActivity, and the new type is derived from that.
  ZEMIQPFActivityType_var CreateActivityType(const ZEMUnicodeString& name,
                                             const ZEMUnicodeString* superTypeName) {
    ZEM_ASSERT(superTypeName, "SuperTypeName");
    return CreateActivityType(name, GetActivityType(*superTypeName));
  }

  ZEMIContainer_var GetLibraryContainer() { return this; }

  /// Of several types of one name, the last counts.
  ZEMIQPFActivityType_var GetActivityType(const ZEMUnicodeString& typeName) {
    // Tested ahead of the library's own types, so one that calls itself PhysicalActivity is not
    // found by this lookup. GetActivityTypes leaves it out as well.
    if (typeName.empty() || typeName == ZEMQPFUnicodes::PhysicalActivity) {
      return GetStartUp(ZEMQPFUnicodes::PhysicalActivity);
    }
    // With types named A, B, A in the container, a search for A gives the third.
    for (const auto& type : Reversed(Types())) {
      if (type->GetType() == typeName) return type;
    }
    // With the flag set, a name that the library does not define gives null, and a process that
    // asks its catalogs in turn goes on to the next one. Otherwise the start-ups reachable from
    // the container are tried as well.
    return ZEMProcessUtilities::_GetJ7Activity ? nullptr : GetStartUp(typeName);
  }

  // A container out of scope contributes an empty list. Callers in these sources wrap the result
  // in Take.
  ObjectList* GetActivityTypes(int scope) {
    ObjectList types;
    if (IsInScope(Container().GetDocument(), scope)) {
      for (const auto& type : Types()) {
        if (type->GetType() != ZEMQPFUnicodes::PhysicalActivity) types.Append(type);
      }
    }
    return HandOut(std::move(types));
  }

  // Unlike GetStartUp, this does not pass the container on, so the name is not looked up relative
  // to this library. The handle stays empty if nothing fills it.
  ZEMISpecObject_var GetFeatureStartUp(const ZEMUnicodeString& typeName) {
    ZEMISpecObject_var startUp;
    ZEMPrivateProcessUtilities::RetrievePmdSU(startUp, typeName);
    return startUp;
  }

  ZEMISpecObject_var GetStartUp(const ZEMUnicodeString& typeName) {
    return ZEMQPFContainerServices::FindStartUp(Container(), typeName);
  }

  void SetVersion(const ZEMString& release) {
    ZEMQPFContainerServices::SetVersion(Container(), release);
  }

  ZEMString GetVersion() { return ZEMQPFContainerServices::GetVersionString(Container()); }

  // The publisher is the first activity root among the members, seen through its publisher
  // interface.
  ZEMIParmPublisher_var GetParmPublisher() {
    return Container().FirstMember(ZEMIQPFActivityRoot::MetaObject());
  }

  ZEMString InterfaceName() { return ZEMIQPFActivity::ClassName(); }

 private:
  ZEMIContainer& Container() const { return ExtendedContainer(this); }

  std::vector<ZEMIQPFActivityType_var> Types() const {
    return Container().ListMembers<ZEMIQPFActivityType>();
  }

  /// A type that names its activity type at all must name itself.
  /// A type that names itself already is left as it is, so that a library just opened is what its
  /// file holds.
  void RepairTypeReferences() const {
    const auto& key = Keys::GetKeyPhysicalActivityActivityType;
    for (const auto& type : Answering<ZEMSpecObject>(Types())) {
      // HasLocalValue keeps an inherited or unset reference from being turned into a local one. A
      // type T whose own value points to another type U is made to point to T.
      if (type->IsAStartUp() && type->HasLocalValue(key) && type->GetSpecObject(key) != type) {
        type->SetSpecObject(key, type);
      }
    }
  }
};

// The class derives from ZEMBaseUnknown alone, so its methods override nothing. The ties below
// connect them with the interfaces, and an interface without a tie is not answered by this class.
ZEM_IMPLEMENT(ZEMQPFLibContExt, Extension, ZEMBaseUnknown, ZEMQPFStrings::QPFLibCont);
ZEM_TIE(ZEMILiteralsRoot, ZEMQPFLibContExt);
ZEM_TIE(ZEMIQPFActivityTypeFactory, ZEMQPFLibContExt);
ZEM_TIE(ZEMIQPFContainer, ZEMQPFLibContExt);
ZEM_TIE(ZEMIQPFInternalProcessCont, ZEMQPFLibContExt);
ZEM_TIE(ZEMIQPFLibraryContainer, ZEMQPFLibContExt);
ZEM_TIE(ZEMInit, ZEMQPFLibContExt);

}  // namespace zenthra
