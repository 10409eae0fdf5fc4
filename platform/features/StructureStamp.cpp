#include "platform/features/StructureStamp.h"

namespace zenthra {
namespace {

std::uint64_t stamp = 1;

}  // namespace

std::uint64_t StructureStamp() { return stamp; }

void NoteStructureChange() { ++stamp; }

}  // namespace zenthra
