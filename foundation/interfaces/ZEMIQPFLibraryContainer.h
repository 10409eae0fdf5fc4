// Answered by the containers that supply activity types: libraries and activity catalogs.

#pragma once

#include "platform/process_interfaces/ZEMIQPFContainer.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFLibraryContainer);
ZEM_DECLARE_HANDLE(ZEMISpecObject);

class ZEMIQPFLibraryContainer : public ZEMIQPFContainer {
  ZEM_INTERFACE(ZEMIQPFLibraryContainer, ZEMIQPFContainer, "802925E2-8C4C-0000-0280-020B5B000000");

 public:
  /// The start-up of that name in the process catalog, or empty. An activity catalog has none.
  virtual ZEMISpecObject_var GetFeatureStartUp(const ZEMUnicodeString& typeName) = 0;
};

ZEM_FORWARDER(ZEMIQPFLibraryContainer, (GetFeatureStartUp, 1));

}  // namespace zenthra
