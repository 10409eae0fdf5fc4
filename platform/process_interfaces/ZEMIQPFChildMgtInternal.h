// Creates a child from a type of a named catalog.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

// Offers one call that takes a type, a start-up key and a catalog name as texts and returns the
// child as an abstract activity handle.
ZEM_DECLARE_HANDLE(ZEMIQPFAbstractActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFChildMgtInternal);

class ZEMIQPFChildMgtInternal : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFChildMgtInternal, ZEMBaseUnknown);

 public:
  virtual ZEMIQPFAbstractActivity_var CreateChild(const ZEMUnicodeString& type,
                                                  const ZEMUnicodeString& startUpKey,
                                                  const ZEMUnicodeString& catalogName) = 0;
};

// The 3 is the argument count of CreateChild and must change with its signature.
ZEM_FORWARDER(ZEMIQPFChildMgtInternal, (CreateChild, 3));

}  // namespace zenthra
