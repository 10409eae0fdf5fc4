// Tell whether what was read from features earlier may be out of date.

#pragma once

#include <cstdint>

#include "platform/runtime/Export.h"

namespace zenthra {

/// Grows whenever a feature of any document comes or goes, or a reference between features is set,
/// dropped or reordered. Writing a number or a text leaves it alone.
ZEM_EXPORT std::uint64_t StructureStamp();

/// Grows whenever something that was there may be gone: a reference between features is dropped,
/// retargeted, or moved within its list, a feature changes its type or its reference, or a feature
/// that reports its changes changes at all. Setting what was unset and appending to a list leave it
/// alone, so a search that found nothing need look again only at what was appended since.
ZEM_EXPORT std::uint64_t ReleaseStamp();

/// Grows whenever a feature comes, goes or changes while a listener is being told of something (see
/// ListenerScope), so that a caller can tell whether the listeners that its work woke have changed
/// anything.
ZEM_EXPORT std::uint64_t ListenersChangeStamp();

/// For the platform's own writers.
void NoteStructureChange();
void NoteRelease();
void NoteChange();

}  // namespace zenthra
