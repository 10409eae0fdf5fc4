// Tells whether a list of features that was read earlier may be out of date.

#pragma once

#include <cstdint>

#include "platform/runtime/Export.h"

namespace zenthra {

/// Grows whenever a feature of any document comes or goes, or a reference between features is set,
/// dropped or reordered. Writing a number or a text leaves it alone.
ZEM_EXPORT std::uint64_t StructureStamp();

/// For the platform's own writers.
void NoteStructureChange();

}  // namespace zenthra
