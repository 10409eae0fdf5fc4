// Memory that the platform maps for itself, beside the allocator, whose statistics do not see it.

#pragma once

#include <cstddef>

#include "platform/runtime/Export.h"

namespace zenthra {

/// The bytes mapped so far for the cells of small objects. They are never given back.
ZEM_EXPORT std::size_t MappedBytes();

}  // namespace zenthra
