#include "platform/features/StructureStamp.h"

namespace zenthra {
namespace {

std::uint64_t stamp = 1;
std::uint64_t releases = 1;

}  // namespace

std::uint64_t StructureStamp() { return stamp; }

void NoteStructureChange() { ++stamp; }

std::uint64_t ReleaseStamp() { return releases; }

void NoteRelease() { ++releases; }

}  // namespace zenthra
