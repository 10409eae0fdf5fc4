#include "documents/SoundProcesses.h"

#include <array>
#include <utility>
#include <vector>

#include "foundation/ActivityTree.h"
#include "foundation/ZEMQPFErrors.h"
#include "platform/documents/ZEMIContainer.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

/// The relations that a dynamic activity owns and that the simulation makes of a type of its own.
/// The others are formulas, which need no holder.
struct OwnedRelation {
  Attribute::Getter key;
  const char* type;
};

constexpr const char* kDynamicActivity = "DynamicActivity";

constexpr std::array kOwnedRelations = {
    OwnedRelation{Keys::GetKeyDynamicActivityBeginRel, "QPFBeginRelation"},
    OwnedRelation{Keys::GetKeyDynamicActivityBeginRelNP, "QPFBeginRelationNP"},
    OwnedRelation{Keys::GetKeyDynamicActivityCTRel, "QPFCTRelation"},
};

std::vector<ZEMSpecObject_var> FeaturesOf(const ZEMDocument& document) {
  std::vector<ZEMSpecObject_var> features;
  std::vector<ZEMIContainer_var> pending = document.GetCompoundContainer()->Containers();
  while (!pending.empty()) {
    const ZEMIContainer_var container = Pop(pending);
    for (auto& feature : container->ListMembers<ZEMSpecObject>()) {
      features.push_back(std::move(feature));
    }
    std::ranges::copy(container->Containers(), std::back_inserter(pending));
  }
  return features;
}

/// Whether following the entries from some activity leads back to it.
bool ShowsAnActivityUnderItself(const std::vector<ZEMSpecObject_var>& features) {
  // Finished activities lead to no cycle; those on the path lead back to where they were entered.
  IdentityMap<bool> isOnPath;
  for (const ZEMSpecObject_var& start : features) {
    if (!isOnPath.emplace(start, true).second) continue;
    std::vector<std::pair<ZEMSpecObject_var, ObjectList>> path;
    path.emplace_back(start, OwnSons(*start));
    while (!path.empty()) {
      auto& [activity, sons] = path.back();
      if (sons.empty()) {
        isOnPath[activity] = false;
        path.pop_back();
        continue;
      }
      const ZEMSpecObject_var son = As<ZEMSpecObject>(sons[sons.Size()]);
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
bool HasRelationOutOfPlace(const std::vector<ZEMSpecObject_var>& features) {
  for (const ZEMSpecObject_var& feature : features) {
    for (const OwnedRelation& owned : kOwnedRelations) {
      if (feature->IsAKindOf(kDynamicActivity)) {
        const ZEMSpecObject* relation = feature->GetSpecObject(owned.key);
        if (relation && !relation->IsAKindOf(owned.type)) return true;
      }
      if (!feature->IsAKindOf(owned.type)) continue;
      const ZEMSpecObject* holder = feature->Father();
      if (!holder || holder->GetSpecObject(owned.key) != feature) return true;
    }
  }
  return false;
}

}  // namespace

void RequireSoundProcesses(const ZEMDocument& document) {
  const std::vector<ZEMSpecObject_var> features = FeaturesOf(document);
  if (ShowsAnActivityUnderItself(features)) ThrowInputError("OpenERR_0001", {});
  if (HasRelationOutOfPlace(features)) ThrowInputError("OpenERR_0002", {});
}

}  // namespace zenthra
