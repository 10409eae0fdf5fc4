/*
 * Instantiates the two list types that List.h declares extern.
 */
#include "platform/runtime/List.h"

namespace zenthra {

template class List<ZEMBaseUnknown_var>;
template class List<ZEMUnicodeString>;

}  // namespace zenthra
