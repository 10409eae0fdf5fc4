/*
 * Finds the start-up behind a type name, reads and writes a container's release stamp, and
 * migrates activities owned by their fathers to entries. A search tries the container and the
 * process catalog first and only then walks the loaded catalogs, remembering those it has visited.
 * Reading and writing the release both go through the one stamp feature, which is created on the
 * first write if the container is of the right kind. The migration flattens a tree under its top
 * object and can be repeated, since entries are passed over.
 */
#include "documents/ZEMQPFContainerServices.h"

#include "activities/ActivityPredicates.h"
#include "activities/ZEMQPFVirtualActivityType.h"
#include "foundation/ActivityTree.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMPrivateProcessUtilities.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIQPFInternalProcessCont.h"
#include "foundation/interfaces/ZEMIQPFProcessFactory.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/catalogs/ZEMICatalogDescription.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"
#include "platform/process_interfaces/ZEMIQPFContainer.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

constexpr const char* kVersionType = "QPFVersionSU";

/// Whether any member of the container can be a type of that name. In a process, only start-ups
/// are types, and none is usually there: the search of its instances is spared.
bool MayHoldType(const ZEMIContainer& container, const ZEMUnicodeString& typeName) {
  return HoldsTypesAtTop(container.GetDocument()) || container.HoldsStartUp(typeName);
}

/// Looks in the process catalog and among the container's members, but not in its libraries.
ZEMISpecObject_var FindOwnStartUp(ZEMIContainer& container, const ZEMUnicodeString& typeName) {
  static const ZEMUnicodeString processCatalog = kProcessCatalog;
  ZEMUnicodeString catalog = processCatalog;
  // While the flag is off, GetFeatLibrary may put another catalog in place of the process catalog.
  // A successful search switches the flag on, so a later call that still finds it on searches the
  // process catalog itself.
  if (!ZEMPrivateProcessUtilities::UseOriginalFeat()) {
    ZEMPrivateProcessUtilities::GetFeatLibrary(&container, catalog);
  }
  ZEMISpecObject_var startUp;
  // With null members the search is confined to the catalog.
  ZEMIContainer* members = MayHoldType(container, typeName) ? &container : nullptr;
  ZEMPrivateProcessUtilities::RetrieveSU(startUp, members, typeName, {}, catalog,
                                         ZEMIQPFActivityType::ClassName());
  if (startUp) ZEMPrivateProcessUtilities::UseOriginalFeat(true);
  return startUp;
}

// The process catalog is excluded by its storage name, since FindOwnStartUp already passes a
// catalog to each of its searches. A container without a document has an empty name and is judged
// by its kind alone.
bool IsActivityLibrary(const ZEMIContainer& catalog) {
  const ZEMDocument* document = catalog.GetDocument();
  const std::string_view name = document ? document->StorageName().view() : std::string_view();
  return catalog.IsAKindOf(ZEMQPFStrings::QPFLibCont) &&
         name.find(kProcessCatalog) == std::string_view::npos;
}

}  // namespace

ZEMISpecObject_var ZEMQPFContainerServices::FindStartUp(ZEMIContainer& container,
                                                        const ZEMUnicodeString& typeName) {
  ZEMISpecObject_var startUp = FindOwnStartUp(container, typeName);
  if (startUp) return startUp;

  // Libraries may refer to each other.
  IdentitySet searched;
  // The starting container counts as searched, so a library that refers back to it is skipped like
  // any other repeated one, and the loop ends even on cycles.
  searched.Insert(&container);
  std::vector<ZEMIContainer_var> pending;
  // Pushed in reverse so that the first catalog is popped first. If L1 and L2 are loaded here and
  // L1 loads L3, the order is L1, L3, L2.
  PushReversed(pending, container.ListCatalogs());
  while (!startUp && !pending.empty()) {
    const ZEMIContainer_var catalog = Pop(pending);
    if (!IsAlive(catalog) || !searched.Insert(catalog)) continue;
    if (catalog->IsAKindOf(kCatalogContainer)) {
      // An activity catalog answers for itself, and the catalogs it has loaded are not followed
      // from here.
      startUp = GetStartUpOf(ZEMIQPFContainer_var(catalog)->GetActivityType(typeName));
    } else if (IsActivityLibrary(*catalog)) {
      startUp = FindOwnStartUp(*catalog, typeName);
      if (!startUp) PushReversed(pending, catalog->ListCatalogs());
    }
  }
  return startUp;
}

ZEMISpecObject_var ZEMQPFContainerServices::GetStartUpOf(const ZEMIQPFActivityType_var& type) {
  if (auto* standIn = As<ZEMQPFVirtualActivityType>(type)) return standIn->GetActivity();
  return type;
}

ZEMSpecObject* ZEMQPFContainerServices::GetVersionFeature(const ZEMIContainer& container) {
  return container.FirstMember(QueryMetaObject(kVersionType));
}

ZEMString ZEMQPFContainerServices::GetVersionString(const ZEMIContainer& container) {
  const ZEMSpecObject* stamp = GetVersionFeature(container);
  return stamp ? stamp->GetString(Keys::GetKeyQPFVersionSURelease).str() : kVersionNotDefined;
}

int ZEMQPFContainerServices::GetVersionLevel(std::string_view release) {
  static constexpr std::pair<std::string_view, int> kLevels[] = {
      {"WKP2", 2}, {"WKP3", 3}, {"WKP4", 4}, {"WKP5", 5}};
  for (const auto& [tag, level] : kLevels) {
    if (tag == release) return level;
  }
  return 0;
}

// An existing stamp is overwritten whatever the kind of container. Without one, StampVersion
// decides, and it leaves a container of another kind unstamped.
void ZEMQPFContainerServices::SetVersion(ZEMIContainer& container, const ZEMString& release) {
  if (ZEMSpecObject* stamp = GetVersionFeature(container)) {
    stamp->SetString(Keys::GetKeyQPFVersionSURelease, release);
  } else {
    StampVersion(container, release);
  }
}

void ZEMQPFContainerServices::StampVersion(ZEMIContainer& container, const ZEMString& release) {
  if (!container.IsAKindOf(ZEMQPFStrings::ZEMQPFCont)) return;
  ZEMISpecObject_var stamp = GetVersionFeature(container);
  // An existing stamp is reused, so repeated calls do not add a second one. If the instantiation
  // yields nothing, no release is written.
  if (!stamp) ZEMPrivateProcessUtilities::InstanciatePmd(stamp, &container, {}, kVersionType);
  if (stamp) FeatureOf(stamp).SetString(Keys::GetKeyQPFVersionSURelease, release);
}

void ZEMQPFContainerServices::MigrateSons(ZEMSpecObject& top, ZEMIQPFProcessFactory& factory) {
  std::vector<ZEMSpecObject_var> pending;
  const auto pushOwnedSons = [&pending](const ZEMSpecObject& father) {
    for (const auto& son : Reversed(father.GetListOfObjects(Keys::GetKeyPhysicalActivitySons))) {
      // Entries are passed over, so a father that was already migrated contributes nothing. The
      // reversed order makes the first son the first to be popped, which gives the pre-order.
      if (son && !IsKindOf(son, ZEMQPFStrings::FilteredChild)) pending.push_back(son);
    }
  };

  pushOwnedSons(top);
  while (!pending.empty()) {
    const ZEMSpecObject_var son = Pop(pending);
    const ZEMSpecObject_var entry = factory.CreateFilteredChild();
    // The entry must be appended while the son still has its old father; after ChangeFather,
    // GetFather would lead to the top object instead. For sons A and B, the entries are appended
    // in the order A, B.
    son->GetFather()->Append(Keys::GetKeyPhysicalActivitySons, entry);
    entry->SetSpecObject(ZEMKeySetObjectSpecsModeler::GetKeyFeatAggrCfg_RelatedTo, son);
    son->ChangeFather(top, Keys::GetKeyPhysicalActivityAggregated);
    pushOwnedSons(*son);
  }
}

void ResolveReferences(const ZEMIContainer& container) {
  // The returned reference is not used; the call is made for the loading it causes.
  for (const auto& feature : container.ListMembers<ZEMSpecObject>()) feature->Reference();
}

}  // namespace zenthra
