// What a process document read from a file must hold before the model works on it. The reader of
// the platform checks the structure of any document; these are the invariants of processes on
// which later operations rely, and which a damaged file may break.

#pragma once

#include "platform/documents/ZEMDocument.h"

namespace zenthra {

/// Throws a ZEMQPFInputError that says what is wrong when the document shows an activity under
/// itself, or when a relation that works out the times of a dynamic activity is not held by one
/// in its own place.
void RequireSoundProcesses(const ZEMDocument& document);

}  // namespace zenthra
