// Tell whether what was read from features earlier may be out of date.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/features/ZEMISpecAttrKey.h"
#include "platform/runtime/Export.h"

namespace zenthra {

/// Grows whenever a feature of any document comes or goes, or a reference between features is set,
/// dropped or reordered, and when a feature comes to hold a list or a link of its own, or drops
/// one, which hides or shows its reference's. Writing a number or a text leaves it alone.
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

/// Makes FollowedValuesStamp() follow the values of `attribute`, on every feature.
ZEM_EXPORT void FollowValues(AttributeId attribute);

/// Grows whenever a feature comes to hold a value of a followed attribute, changes it or drops it,
/// and whenever a feature is given a reference. While it and StructureStamp() both stay, every
/// feature reads each followed attribute as it did, whether the value is its own or inherited.
ZEM_EXPORT std::uint64_t FollowedValuesStamp();

namespace detail {

/// What FollowedValuesStamp() follows. A handful at most: each write of a value asks them all.
struct FollowedValues {
  static constexpr std::size_t kMost = 4;
  std::array<AttributeId, kMost> attributes{};
  std::size_t count = 0;
  std::uint64_t stamp = 1;
};

extern FollowedValues followedValues;

}  // namespace detail

/// For the platform's own writers.
void NoteStructureChange();
void NoteRelease();
void NoteChange();
void NoteReferenceChange();

/// A feature's own value of the attribute was stored, changed or dropped.
inline void NoteValueWrite(AttributeId attribute) {
  detail::FollowedValues& followed = detail::followedValues;
  for (std::size_t i = 0; i < followed.count; ++i) {
    if (followed.attributes[i] == attribute) {
      ++followed.stamp;
      return;
    }
  }
}

}  // namespace zenthra
