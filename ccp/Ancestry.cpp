/*
 * Walks upwards from an activity through every father it has until it meets one of the given set
 * or runs out of levels.
 */
#include "ccp/Ancestry.h"

#include "platform/features/ZEMSpecObject.h"

namespace zenthra {

bool IsAtOrBelow(ObjectRef activity, const IdentitySet& others) {
  IdentitySet seen;
  std::vector<const ZEMSpecObject*> pending{As<ZEMSpecObject>(activity)};
  while (!pending.empty()) {
    const ZEMSpecObject* level = Pop(pending);
    // A level can be reached through several fathers; the set has it looked at once, which also
    // ends a cycle.
    if (!level || !seen.Insert(level)) continue;
    if (others.Contains(level)) return true;
    const ObjectList entries = level->GetCfgFather();
    for (const ZEMBaseUnknown_var& entry : entries) pending.push_back(FatherOf(entry));
    // An organisational process owns its children, and needs no entries.
    if (entries.empty()) pending.push_back(level->Father());
  }
  return false;
}

}  // namespace zenthra
