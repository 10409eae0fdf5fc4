// Looking for an item in an activity and in those below it.
//
// Sons may be shared, and two documents may be detailed in each other, so the tree is really a
// graph with cycles. A son whose item management is another library's answers for its own subtree.

#include "assignments/ZEMPCSPhysActItemMgtAdapter.h"
#include "foundation/ActivityTree.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/runtime/Fatal.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

bool Holds(ZEMIQPFItemMgt& activity, const ZEMIQPFItem* item, ZEMQPFAssignmentType mask) {
  return Take(activity.GetItems(ZEMQPFUnicodes::Item, mask)).Contains(item);
}

/// Popping them gives the last son first.
std::vector<ZEMIQPFItemMgt_var> SonsOf(ZEMIQPFItemMgt& activity) {
  ZEM_ASSERT(Answers<ZEMIQPFChildManagement>(&activity), "NULL_var != hThisChildMgt");
  const ZEMSpecObject* holder = ChildHolder(FeatureOf(&activity));
  if (!holder) return {};
  return Answering<ZEMIQPFItemMgt>(OwnSons(*holder, ZEMQPFStrings::PhysicalActivity));
}

}  // namespace

HRESULT ZEMPCSPhysActItemMgtAdapter::HasItemAssigned(const ZEMIQPFItem* item,
                                                     ZEMQPFAssignmentType mask) {
  HRESULT answer = S_FALSE;
  IdentitySet asked;
  std::vector<ZEMIQPFItemMgt_var> pending{static_cast<ZEMIQPFItemMgt*>(this)};
  while (!pending.empty() && answer != S_OK) {
    const ZEMIQPFItemMgt_var activity = Pop(pending);
    if (!asked.Insert(activity)) continue;
    if (activity != this && !IsStandard(*activity)) {
      answer = activity->HasItemAssigned(item, mask);
    } else if (Holds(*activity, item, mask)) {
      answer = S_OK;
    } else {
      answer = S_FALSE;
      std::ranges::move(SonsOf(*activity), std::back_inserter(pending));
    }
  }
  return answer;
}

HRESULT ZEMPCSPhysActItemMgtAdapter::SubActivitiesForItem(const ZEMIQPFItem* item,
                                                          ObjectList* ioActivities,
                                                          ZEMQPFAssignmentType mask) {
  if (!ioActivities) return E_FAIL;
  struct Level {
    ZEMIQPFItemMgt_var activity;
    std::vector<ZEMIQPFItemMgt_var> sonsLeft;
    bool found = false;
    /// A son was skipped for being on the path: by another path, more may be found here.
    bool cutShort = false;
  };
  std::vector<Level> path;
  IdentitySet onPath;
  IdentitySet barren;
  const auto enter = [&](ZEMIQPFItemMgt& activity) {
    const bool holds = Holds(activity, item, mask);
    if (holds) ioActivities->Append(&activity);
    onPath.Insert(&activity);
    path.push_back({&activity, SonsOf(activity), holds});
  };

  enter(*this);
  while (path.size() > 1 || !path.back().sonsLeft.empty()) {
    if (path.back().sonsLeft.empty()) {
      const Level done = Pop(path);
      onPath.Erase(done.activity);
      if (!done.found && !done.cutShort) barren.Insert(done.activity);
      path.back().found |= done.found;
      path.back().cutShort |= done.cutShort;
    } else if (const ZEMIQPFItemMgt_var son = Pop(path.back().sonsLeft); onPath.Contains(son)) {
      path.back().cutShort = true;
    } else if (!IsStandard(*son)) {
      path.back().found |= son->SubActivitiesForItem(item, ioActivities, mask) == S_OK;
    } else if (!barren.Contains(son)) {
      enter(*son);
    }
  }
  return path.back().found ? S_OK : S_FALSE;
}

}  // namespace zenthra
