// What a tree shows for the objects of a process.
//
// An application chooses it class by class: it binds ZEMINavigateItem to the late type "PcsType_"
// followed by the name of the class, which then also serves the classes derived from it.

#pragma once

#include "platform/runtime/List.h"

namespace zenthra {

/// Replaces each object by the one that is shown for it in that context, if any. Always S_OK.
ZEM_EXPORT HRESULT GetItemForNavigation(const ZEMUnicodeString& contextName,
                                        ZEMListValZEMBaseUnknown_var* ioObjects);

}  // namespace zenthra
