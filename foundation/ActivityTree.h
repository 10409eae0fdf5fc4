// How the tree of a process is stored.
//
// The root owns every activity of its process in "Aggregated". The tree is drawn by entries: each
// child of a physical activity is a "FilteredChild" in its "Sons", whose "RelatedTo" names the
// child. An organisational process simply owns its "Children".

#pragma once

#include <string_view>
#include <vector>

#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/features/ZEMSpecObject.h"

namespace zenthra {

inline constexpr Attribute::Getter kRelatedTo =
    ZEMKeySetObjectSpecsModeler::GetKeyFeatAggrCfg_RelatedTo;

/// What the activity's own entries show, in their order; given a type, only what is a kind of it.
ObjectList OwnSons(const ZEMSpecObject& activity, std::string_view type = {});

/// The same from the index of sons by type, without a copy: valid until the next call. Null when
/// only reading the entries can tell.
const std::vector<ZEMSpecObject*>* IndexedSons(const ZEMSpecObject& activity,
                                               std::string_view type);

/// The activities under which this one is shown, once for each entry.
ObjectList ShowingFathers(const ZEMSpecObject& activity);

/// The one activity under which this one is shown, or null.
ZEMSpecObject* OnlyShowingFather(const ZEMSpecObject& activity);

inline bool IsDetailed(const ZEMSpecObject& activity) {
  return activity.HasValue(Keys::GetKeyPhysicalActivityDetailIn);
}

/// The activity that holds the children of this one: itself or, when it is detailed, the root of
/// its detail. Null when the detail cannot be reached.
ZEMSpecObject* ChildHolder(ZEMSpecObject& activity);

/// Whether an entry of the child holder shows an activity of that type.
bool HasSonOfType(ZEMSpecObject& activity, std::string_view type);

/// Whether the activities at the top of the document are types without being start-ups: those of a
/// library or of a feature catalog.
inline bool HoldsTypesAtTop(const ZEMDocument* document) {
  return document && (document->IsProcessLibrary() || document->HasCatalogName());
}

/// Whether the activity may answer as a type: a start-up, or an activity at the top of a library or
/// a catalog. One that may not is spared the query, whose predicate begins with this.
inline bool MayBeAType(const ZEMSpecObject& activity) {
  // A start-up need not look at its document.
  return activity.IsAStartUp() || (!activity.Father() && HoldsTypesAtTop(activity.GetDocument()));
}

/// Whether `activity` is `other`, or is shown or owned anywhere below it.
bool IsOrLiesBelow(const ZEMSpecObject& activity, const ZEMSpecObject& other);

/// The activity that owns this one, or else itself.
ZEMSpecObject& ProcessOf(ZEMSpecObject& activity);

/// The top of the activities that own this one.
ZEMSpecObject& RootOf(ZEMSpecObject& activity);

/// A new feature of a type of the process catalog, in the container of `neighbour`. Empty when that
/// has been removed.
ZEMSpecObject_var NewFeatureBeside(const ZEMSpecObject& neighbour, std::string_view type);

}  // namespace zenthra
