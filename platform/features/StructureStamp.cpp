#include "platform/features/StructureStamp.h"

#include "platform/runtime/ZEMCallbackManager.h"

namespace zenthra {
namespace {

std::uint64_t stamp = 1;
std::uint64_t releases = 1;
std::uint64_t listenersChanges = 1;

}  // namespace

std::uint64_t StructureStamp() { return stamp; }

void NoteStructureChange() {
  ++stamp;
  NoteChange();
}

std::uint64_t ReleaseStamp() { return releases; }

void NoteRelease() { ++releases; }

std::uint64_t ListenersChangeStamp() { return listenersChanges; }

void NoteChange() {
  if (ListenerScope::IsOpen()) ++listenersChanges;
}

}  // namespace zenthra
