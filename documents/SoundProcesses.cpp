#include "documents/SoundProcesses.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/ActivityTree.h"
#include "foundation/ZEMQPFErrors.h"
#include "platform/documents/ZEMIContainer.h"
#include "platform/knowledge/ZEMIKvoRelation.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFDynamicActivity.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

/// The relations that a dynamic activity owns and that the simulation makes of a type of its own.
/// The others are formulas, which need no holder.
struct OwnedRelation {
  Attribute::Getter key;
  const char* type;
};

constexpr std::array kOwnedRelations = {
    OwnedRelation{Keys::GetKeyDynamicActivityBeginRel, "QPFBeginRelation"},
    OwnedRelation{Keys::GetKeyDynamicActivityBeginRelNP, "QPFBeginRelationNP"},
    OwnedRelation{Keys::GetKeyDynamicActivityCTRel, "QPFCTRelation"},
};

/// The features of the document, in nested containers too, that answer the interface. Nothing is
/// removed while they are looked at.
std::vector<ZEMSpecObject*> FeaturesAnswering(const ZEMDocument& document,
                                              const ZEMMetaClass* interface) {
  std::vector<ZEMSpecObject*> features;
  std::vector<ZEMIContainer*> pending;
  for (const ZEMIContainer_var& top : document.GetCompoundContainer()->Containers()) {
    pending.push_back(top.get());
  }
  while (!pending.empty()) {
    const ZEMIContainer* container = Pop(pending);
    for (const ZEMBaseUnknown_var& member : container->ListMembers(interface)) {
      if (auto* feature = As<ZEMSpecObject>(member)) features.push_back(feature);
    }
    for (const ZEMIContainer_var& nested : container->Containers()) pending.push_back(nested.get());
  }
  return features;
}

/// Whether following the entries from some activity leads back to it.
bool ShowsAnActivityUnderItself(const ZEMDocument& document) {
  // Finished activities lead to no cycle; those on the path lead back to where they were entered.
  std::unordered_map<const ZEMSpecObject*, bool> isOnPath;
  for (ZEMSpecObject* start : FeaturesAnswering(document, ZEMIQPFChildManagement::MetaObject())) {
    if (!isOnPath.emplace(start, true).second) continue;
    std::vector<std::pair<const ZEMSpecObject*, ObjectList>> path;
    path.emplace_back(start, OwnSons(*start));
    while (!path.empty()) {
      auto& [activity, sons] = path.back();
      if (sons.empty()) {
        isOnPath[activity] = false;
        path.pop_back();
        continue;
      }
      const auto* son = As<ZEMSpecObject>(sons[sons.Size()]);
      sons.RemovePosition(sons.Size());
      if (!son) continue;
      const auto [entry, isNew] = isOnPath.emplace(son, true);
      if (!isNew && entry->second) return true;
      if (isNew) path.emplace_back(son, OwnSons(*son));
    }
  }
  return false;
}

/// Whether a relation of a dynamic activity's own type lies anywhere but in its place.
bool HasRelationOutOfPlace(const ZEMDocument& document) {
  std::array<const ZEMMetaClass*, kOwnedRelations.size()> types{};
  std::ranges::transform(kOwnedRelations, types.begin(),
                         [](const OwnedRelation& owned) { return QueryMetaObject(owned.type); });
  for (const ZEMSpecObject* dynamic :
       FeaturesAnswering(document, ZEMIQPFDynamicActivity::MetaObject())) {
    for (std::size_t i = 0; i < types.size(); ++i) {
      const ZEMSpecObject* relation = dynamic->GetSpecObject(kOwnedRelations[i].key);
      if (relation && !relation->IsAKindOf(types[i])) return true;
    }
  }
  for (const ZEMSpecObject* relation : FeaturesAnswering(document, ZEMIKvoRelation::MetaObject())) {
    for (std::size_t i = 0; i < types.size(); ++i) {
      if (!types[i] || !relation->IsAKindOf(types[i])) continue;
      const ZEMSpecObject* holder = relation->Father();
      if (!holder || holder->GetSpecObject(kOwnedRelations[i].key) != relation) return true;
    }
  }
  return false;
}

}  // namespace

void RequireSoundProcesses(const ZEMDocument& document) {
  if (ShowsAnActivityUnderItself(document)) ThrowInputError("OpenERR_0001", {});
  if (HasRelationOutOfPlace(document)) ThrowInputError("OpenERR_0002", {});
}

}  // namespace zenthra
