// All that is to be replaced is noted, then removed, and only then are the replacements assigned:
// an object may stand in both lists, as when two resources change places.

#include "foundation/Reassignment.h"

#include <optional>
#include <vector>

#include "foundation/Behaviors.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/features/ZEMSpecObject.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "platform/process_interfaces/ZEMIQPFResourceManagement.h"
#include "platform/products/ZEMIProduct.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

using LinkType = ZEMIQPFResourceManagement::ZEMQPFResourceLinkType;

/// In the order in which a resource's links are made anew.
constexpr LinkType kLinkTypes[] = {
    ZEMIQPFResourceManagement::Process_Runs_On_Resource,
    ZEMIQPFResourceManagement::Process_Uses_Resource,
    ZEMIQPFResourceManagement::Process_Manages_Viewpoint,
    ZEMIQPFResourceManagement::Process_Manages_Visualization,
};

// Both update functions below go through these two types in this order, as a resource may be held
// as an item under either.
constexpr ZEMQPFAssignmentType kResourceItemTypes[] = {ZEMIQPFItemMgt::Attach,
                                                       ZEMIQPFItemMgt::Detach};

// One exchange: `former` is an object assigned now, `successor` the entry of the new list at the
// position that `former` has in the old one.
struct Replacement {
  ZEMBaseUnknown_var former;
  ZEMBaseUnknown_var successor;
};

using Replacements = std::vector<Replacement>;

/// One for each of `assigned` that is in the old list. None when the new list is too short.
std::optional<Replacements> Match(const ObjectList& assigned, const ObjectList& oldObjects,
                                  const ObjectList& newObjects) {
  Replacements replacements;
  for (const ZEMBaseUnknown_var& object : assigned) {
    // Positions count from 1, and 0 stands for an object that is null or not in the old list. With
    // old objects A, B, C and new ones X, Y, an assigned B is at 2 and gets Y, while an assigned C
    // is at 3, beyond the size of 2, and ends the match.
    const int position = object ? oldObjects.Locate(object) : 0;
    if (position > newObjects.Size()) return std::nullopt;
    if (position != 0) replacements.push_back({object, newObjects[position]});
  }
  return replacements;
}

ObjectList ResourcesHeldAsItems(ObjectRef activity, ZEMQPFAssignmentType type) {
  // An activity that manages no items gives an empty list here, not an error, so callers then have
  // nothing to replace.
  auto* items = As<ZEMIQPFItemMgt>(activity);
  ObjectList resources = Take(items ? items->GetItems(ZEMQPFUnicodes::Item, type) : nullptr);
  resources.RemoveIf([](const auto& item) { return !Answers<ZEMIResource>(item); });
  return resources;
}

/// The links that the activity itself has to the resources: resource by resource, then by type.
std::vector<std::pair<Replacement, LinkType>> LinksTo(const Replacements& replacements,
                                                      ZEMIQPFResourceManagement& activity) {
  // The types are asked for one by one because each link is later made again with its own type. If
  // R1 is linked by Process_Runs_On_Resource and Process_Uses_Resource and is replaced by R2, the
  // result holds the pair R1, R2 twice, once with each type.
  IdentityMap<std::vector<LinkType>> typesOf;
  for (const LinkType type : kLinkTypes) {
    for (const auto& resource : Take(activity.GetResources(ZEMQPFUnicodes::Resource, type))) {
      typesOf[resource].push_back(type);
    }
  }
  std::vector<std::pair<Replacement, LinkType>> links;
  for (const Replacement& replacement : replacements) {
    for (const LinkType type : typesOf[replacement.former]) links.emplace_back(replacement, type);
  }
  return links;
}

}  // namespace

HRESULT AssignItem(const ZEMIQPFItem_var& item, const ZEMBaseUnknown_var& activity,
                   const ZEMQPFAssignmentType& type) {
  auto* items = As<ZEMIQPFItemMgt>(activity);
  // Both are checked before the product input is made, so that leaving here needs no undoing.
  if (!IsAlive(item) || !IsAlive(items)) return E_FAIL;
  auto* flows = As<ZEMIQPFFlowMgt>(activity);
  // An activity without flow management gets its item without an input.
  const ZEMIQPFProductIO_var input = flows ? flows->CreateProductInput(item) : nullptr;
  if (items->CreateActivitySpecification({}, item, input, {}, ZEMIQPFItemMgt::kAsLink, type,
                                         true)) {
    return S_OK;
  }
  // The input was made only for this assignment and would otherwise be left on the activity. That
  // it exists implies that `flows` is not null.
  if (input) flows->RemoveProductIO(input);
  return E_FAIL;
}

HRESULT UpdateItemsByRelation(const ZEMBaseUnknown_var& activity, const ObjectList& oldObjects,
                              const ObjectList& newObjects, const ZEMQPFAssignmentType& type) {
  if (!activity) return E_FAIL;
  auto replacements = Match(ResourcesHeldAsItems(activity, type), oldObjects, newObjects);
  if (!replacements) return E_INVALIDARG;
  // An assignment cannot be put back with its input and its flows, so refusals are foreseen.
  const auto refusals = std::erase_if(*replacements, [&](const Replacement& replacement) {
    // A refused pair is dropped before anything is removed, so its former resource stays as it
    // was. The others are still replaced, and the count of refusals turns the result into E_FAIL.
    const ZEMIQPFItem_var item = replacement.successor;
    return !IsAlive(item) || BehaviorRefusesItem(activity, item, type);
  });

  IdentitySet removed;
  for (const auto& [former, successor] : *replacements) {
    // Each former resource is removed once, however often it was listed, whereas the loop below
    // assigns once for each pair. The cast needs no check: had the activity no item management,
    // there would be no pairs.
    if (removed.Insert(former)) As<ZEMIQPFItemMgt>(activity)->RemoveItem(former, type);
  }
  HRESULT result = refusals == 0 ? S_OK : E_FAIL;
  for (const auto& [former, successor] : *replacements) {
    if (SUCCEEDED(AssignItem(successor, activity, type))) continue;
    // Puts back the former resource and goes on with the next pair. Whether this succeeds is not
    // examined, as the result is E_FAIL either way.
    AssignItem(former, activity, type);
    result = E_FAIL;
  }
  return result;
}

HRESULT UpdateResourceAsItemLinks(const ZEMBaseUnknown_var& activity, const ObjectList& oldObjects,
                                  const ObjectList& newObjects) {
  for (const ZEMQPFAssignmentType type : kResourceItemTypes) {
    // The result is dropped on purpose of the S_OK below: a failure with the first type does not
    // keep the second from being tried.
    UpdateItemsByRelation(activity, oldObjects, newObjects, type);
  }
  return S_OK;
}

namespace {

/// Replaces each former resource by its successor, under every link type that the former had. When
/// one cannot be added, it and those after it keep their former resource.
HRESULT Replace(ZEMIQPFResourceManagement& resources, const Replacements& replacements) {
  // The links must be read before the loop below, since removal takes a resource out of every link
  // type and its types could no longer be asked for.
  const auto links = LinksTo(replacements, resources);
  for (const auto& [former, successor] : replacements) {
    resources.RemoveResource(former, ZEMIQPFResourceManagement::AllLinkTypes);
  }
  HRESULT result = S_OK;
  for (const auto& [replacement, type] : links) {
    // Once `result` has failed it stays so, and no further successor is tried. A resource with two
    // links can thus end up divided: if R2 is added for the first type but not for the second, the
    // activity keeps R2 under the first and gets R1 back under the second.
    if (SUCCEEDED(result)) result = resources.AddResource(replacement.successor, type, true);
    if (FAILED(result)) resources.AddResource(replacement.former, type, false);
  }
  return result;
}

}  // namespace

HRESULT UpdateLinks(const ZEMBaseUnknown_var& activity, const ObjectList& oldObjects,
                    const ObjectList& newObjects) {
  auto* resources = As<ZEMIQPFResourceManagement>(activity);
  if (!resources) return E_FAIL;
  ObjectList assigned = Take(
      resources->GetResources(ZEMQPFUnicodes::Resource, ZEMIQPFResourceManagement::AllLinkTypes));
  // A resource listed twice would get two replacements from Match, and LinksTo would then list all
  // its links twice.
  assigned.RemoveDuplicates();
  const auto replacements = Match(assigned, oldObjects, newObjects);
  if (!replacements) return E_INVALIDARG;
  if (replacements->empty()) return E_FAIL;
  return Replace(*resources, *replacements);
}

HRESULT ReassignResources(const ZEMBaseUnknown_var& activity, const ObjectList& oldObjects,
                          const ObjectList& newObjects) {
  for (const ZEMQPFAssignmentType type : kResourceItemTypes) {
    // Both item types are matched before the links are touched, and UpdateLinks matches its own
    // list before it changes anything. A new list that is too short is therefore found while
    // everything is still in place.
    if (!Match(ResourcesHeldAsItems(activity, type), oldObjects, newObjects)) return E_INVALIDARG;
  }
  // An activity whose resources are held only as items ends here with E_FAIL, because UpdateLinks
  // finds no link to replace.
  if (const HRESULT linked = UpdateLinks(activity, oldObjects, newObjects); FAILED(linked)) {
    return linked;
  }
  HRESULT result = S_OK;
  for (const ZEMQPFAssignmentType type : kResourceItemTypes) {
    // A failure here does not undo the links already replaced, nor does it stop the other type.
    if (FAILED(UpdateItemsByRelation(activity, oldObjects, newObjects, type))) result = E_FAIL;
  }
  return result;
}

}  // namespace zenthra
