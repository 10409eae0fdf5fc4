/*
 * Holds the counters by which readers notice that what they kept is out of date: they compare a
 * stamp with the one they saw before.
 */
#include "platform/features/StructureStamp.h"

#include <algorithm>

#include "platform/runtime/Fatal.h"
#include "platform/runtime/ZEMCallbackManager.h"

namespace zenthra {
namespace {

std::uint64_t stamp = 1;
std::uint64_t releases = 1;
std::uint64_t listenersChanges = 1;

}  // namespace

namespace detail {

constinit FollowedValues followedValues;

}  // namespace detail

std::uint64_t StructureStamp() { return stamp; }

void NoteStructureChange() {
  ++stamp;
  NoteChange();
}

std::uint64_t ReleaseStamp() { return releases; }

void NoteRelease() { ++releases; }

std::uint64_t ListenersChangeStamp() { return listenersChanges; }

void FollowValues(AttributeId attribute) {
  detail::FollowedValues& followed = detail::followedValues;
  const auto end = followed.attributes.begin() + followed.count;
  // Following an attribute twice takes no second slot, so the limit counts distinct attributes.
  // Following does not move the stamp itself.
  if (std::find(followed.attributes.begin(), end, attribute) != end) return;
  ZEM_ASSERT(followed.count < followed.kMost, "FollowedValues");
  followed.attributes[followed.count++] = attribute;
}

std::uint64_t FollowedValuesStamp() { return detail::followedValues.stamp; }

void NoteReferenceChange() { ++detail::followedValues.stamp; }

void NoteChange() {
  // Changes made outside a listener's scope are not counted here, though they may still move the
  // other stamps.
  if (ListenerScope::IsOpen()) ++listenersChanges;
}

}  // namespace zenthra
