// Marks those of a document's providers that add to its context menus. The menus are the host's.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMICtxMenuProvider);

class ZEMICtxMenuProvider : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMICtxMenuProvider, ZEMBaseUnknown);
};

}  // namespace zenthra
