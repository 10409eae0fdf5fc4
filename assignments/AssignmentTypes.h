// How an activity specification stores its assignment type: as an operator text and, for the two
// types without one, a first-use flag.

#pragma once

#include <optional>

#include "platform/process_interfaces/ZEMIQPFActivitySpecification.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"

namespace zenthra {

/// Empty for Plain, for FirstUse and for any value that is not one type.
const char* OperatorOf(ZEMQPFAssignmentType type);

/// An unset operator reads as the empty text.
ZEMUnicodeString ReadOperator(ZEMIQPFActivitySpecification& specification);

/// An unset flag reads as false, and is written so.
bool ReadFirstUse(ZEMIQPFActivitySpecification& specification);

/// None for an operator that names no type.
std::optional<ZEMQPFAssignmentType> ReadAssignmentType(ZEMIQPFActivitySpecification& specification);

}  // namespace zenthra
