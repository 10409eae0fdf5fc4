#include "platform/features/StructureStamp.h"

#include <vector>

#include "platform/runtime/Immortal.h"
#include "platform/runtime/ZEMCallbackManager.h"

namespace zenthra {
namespace {

std::uint64_t stamp = 1;
std::uint64_t releases = 1;
std::uint64_t listenersChanges = 1;
std::uint64_t followedValues = 1;

/// By attribute: whether FollowedValuesStamp() follows it.
std::vector<bool>& Followed() {
  static Immortal<std::vector<bool>> followed;
  return *followed;
}

}  // namespace

std::uint64_t StructureStamp() { return stamp; }

void NoteStructureChange() {
  ++stamp;
  NoteChange();
}

std::uint64_t ReleaseStamp() { return releases; }

void NoteRelease() { ++releases; }

std::uint64_t ListenersChangeStamp() { return listenersChanges; }

void FollowValues(AttributeId attribute) {
  std::vector<bool>& followed = Followed();
  if (attribute >= followed.size()) followed.resize(attribute + 1);
  followed[attribute] = true;
}

std::uint64_t FollowedValuesStamp() { return followedValues; }

void NoteValueWrite(AttributeId attribute) {
  const std::vector<bool>& followed = Followed();
  if (attribute < followed.size() && followed[attribute]) ++followedValues;
}

void NoteReferenceChange() { ++followedValues; }

void NoteChange() {
  if (ListenerScope::IsOpen()) ++listenersChanges;
}

}  // namespace zenthra
