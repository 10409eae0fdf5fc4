/*
 * Reads the tree of a process downwards from an activity to the sons it shows, upwards to the
 * activities that show or own it, and creates features in a neighbour's container. Queries by type
 * try the index of sons first and read the entries one by one only where it gives null. Going up,
 * ownership follows Father, while showing follows the entries that name the activity in
 * "RelatedTo"; an activity can have several of the latter.
 */
#include "foundation/ActivityTree.h"

#include <string>
#include <utility>

#include "foundation/interfaces/ZEMIPcsAbstractActivity.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/runtime/Immortal.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

/// Calls `visit` with what each entry shows, until it gives true. Says whether it did.
template <class Visit>
bool AnySon(const ZEMSpecObject& activity, Visit visit) {
  // Both attributes are resolved once here rather than again for each entry.
  const Attribute sons(Attribute(Keys::GetKeyPhysicalActivitySons).IdOn(&activity));
  const Attribute relatedTo(Attribute(kRelatedTo).IdOn(&activity));
  // Positions start at 1. The size is read only once, so `visit` must not add or remove entries.
  const int count = activity.GetListSize(sons);
  for (int position = 1; position <= count; ++position) {
    const ZEMSpecObject* entry = activity.GetSpecObject(sons, position);
    // An entry may be missing or name no activity; such a position is skipped.
    ZEMSpecObject* son = entry ? entry->GetSpecObject(relatedTo) : nullptr;
    if (son && visit(*son)) return true;
  }
  return false;
}

const std::vector<ZEMSpecObject*>* SonsOfKind(const ZEMSpecObject& activity,
                                              const ZEMMetaClass& kind) {
  return activity.ListShown(Keys::GetKeyPhysicalActivitySons, &kind);
}

/// The few types that new connectors and flows are made of, each sought once: a built-in catalog
/// never closes, and a name that it has once defined keeps its start-up.
ZEMSpecObject* BuiltInProcessStartUp(std::string_view type) {
  static Immortal<std::vector<std::pair<std::string, ZEMSpecObject*>>> found;
  for (const auto& [name, startUp] : *found) {
    if (name == type) return startUp;
  }
  ZEMSpecObject* startUp = FindBuiltInStartUp(kProcessCatalog, type);
  // A failed search is not stored, so the name is sought again next time.
  if (startUp) found->emplace_back(type, startUp);
  return startUp;
}

}  // namespace

const std::vector<ZEMSpecObject*>* IndexedSons(const ZEMSpecObject& activity,
                                               std::string_view type) {
  // An empty or unknown type gives null too, the same answer as a missing index.
  const ZEMMetaClass* kind = type.empty() ? nullptr : QueryMetaObject(type);
  return kind ? SonsOfKind(activity, *kind) : nullptr;
}

ObjectList OwnSons(const ZEMSpecObject& activity, std::string_view type) {
  const ZEMMetaClass* kind = type.empty() ? nullptr : QueryMetaObject(type);
  if (const auto* indexed = kind ? SonsOfKind(activity, *kind) : nullptr) {
    ObjectList sons;
    sons.Reserve(static_cast<int>(indexed->size()));
    // Copied because the indexed list is valid only until the next call.
    for (ZEMSpecObject* son : *indexed) sons.Append(son);
    return sons;
  }
  ObjectList sons;
  AnySon(activity, [&](ZEMSpecObject& son) {
    // No type takes every son, whereas an unknown type leaves `kind` null and takes none.
    if (type.empty() || (kind && son.IsAKindOf(kind))) sons.Append(&son);
    // False keeps AnySon going to the last entry.
    return false;
  });
  return sons;
}

ObjectList ShowingFathers(const ZEMSpecObject& activity) {
  ObjectList fathers;
  for (const ZEMBaseUnknown_var& entry : activity.GetCfgFather()) {
    if (ZEMSpecObject* father = FatherOf(entry)) fathers.Append(father);
  }
  return fathers;
}

// Counts entries, not different fathers: an activity shown twice under the same father gives a
// count of 2 and therefore null.
ZEMSpecObject* OnlyShowingFather(const ZEMSpecObject& activity) {
  const AttributeId relatedTo = Attribute(kRelatedTo).IdOn(&activity);
  ZEMSpecObject* father = nullptr;
  int count = 0;
  activity.ForEachIncoming([&](const Edge& edge) {
    // Ignores references through other attributes and entries that belong to no activity.
    if (edge.attribute != relatedTo || !edge.source->Father()) return;
    father = edge.source->Father();
    ++count;
  });
  return count == 1 ? father : nullptr;
}

ZEMSpecObject* ChildHolder(ZEMSpecObject& activity) {
  if (!IsDetailed(activity)) return &activity;
  IdentitySet seen;
  ZEMSpecObject* holder = &activity;
  while (holder && IsDetailed(*holder)) {
    // A detail may itself be detailed, so the chain is followed to its end. If A leads to B and B
    // back to A, the second insertion of A fails and the result is null.
    holder =
        seen.Insert(holder) ? holder->GetSpecObject(Keys::GetKeyPhysicalActivityDetailIn) : nullptr;
  }
  return holder;
}

bool HasSonOfType(ZEMSpecObject& activity, std::string_view type) {
  const ZEMSpecObject* holder = ChildHolder(activity);
  const ZEMMetaClass* kind = QueryMetaObject(type);
  if (!holder || !kind) return false;
  // An index that exists is final even when empty; only null calls for reading the entries.
  if (const auto* indexed = SonsOfKind(*holder, *kind)) return !indexed->empty();
  return AnySon(*holder, [kind](const ZEMSpecObject& son) { return son.IsAKindOf(kind); });
}

bool IsOrLiesBelow(const ZEMSpecObject& activity, const ZEMSpecObject& other) {
  // With nothing below `other`, only identity can hold, which spares the climb.
  const bool isLeaf = other.GetListSize(Keys::GetKeyPhysicalActivitySons) == 0 &&
                      other.GetListSize(Keys::GetKeyPhysicalActivityAggregated) == 0 &&
                      other.GetListSize(Keys::GetKeyOrgProcessChildren) == 0;
  if (isLeaf) return &activity == &other;
  IdentitySet seen;
  // Climbs from `activity` towards `other` instead of searching everything below `other`.
  std::vector<ZEMSpecObject_var> pending{&activity};
  while (!pending.empty()) {
    const ZEMSpecObject_var level = Pop(pending);
    if (level == &other) return true;
    // The top has no father, so null can be popped. The same ancestor can be reached along several
    // ways and is expanded once.
    if (!level || !seen.Insert(level)) continue;
    // Both relations count: the owner is pushed here, the showing fathers next.
    pending.emplace_back(level->Father());
    PushReversed(pending, ShowingFathers(*level));
  }
  return false;
}

ZEMSpecObject& ProcessOf(ZEMSpecObject& activity) {
  // An inverse look-up: finds the process whose "Aggregated" list names this activity.
  ZEMSpecObject* process = activity.FirstPointing(Keys::GetKeyPhysicalActivityAggregated);
  return process ? *process : activity;
}

ZEMSpecObject& RootOf(ZEMSpecObject& activity) {
  ZEMSpecObject* top = &activity;
  while (top->Father()) top = top->Father();
  if (top == &activity || Answers<ZEMIQPFActivity>(top)) return *top;
  // The root of a behaviour hangs on an extension of a product.
  ZEMSpecObject* root = &activity;
  while (Answers<ZEMIPcsAbstractActivity>(root->Father())) root = root->Father();
  // The climb stops below the first father that is no activity. From c in b in r, with r on an
  // extension, it goes c, b, r and gives r.
  return *root;
}

ZEMSpecObject_var NewFeatureBeside(const ZEMSpecObject& neighbour, std::string_view type) {
  // The type must be one that the catalog knows, since its start-up is used without a test.
  return BuiltInProcessStartUp(type)->Instanciate({}, neighbour.Container());
}

}  // namespace zenthra
