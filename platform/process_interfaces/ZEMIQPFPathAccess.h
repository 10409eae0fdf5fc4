// Selection paths of the products of a process document.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

class ZEMPathElement;
ZEM_DECLARE_HANDLE(ZEMIQPFPathAccess);

class ZEMIQPFPathAccess : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFPathAccess, ZEMBaseUnknown);

 public:
  /// Adds the product and its fathers, up to the list of items or of resources.
  virtual HRESULT BuildProductPath(const ZEMBaseUnknown_var& product, ZEMPathElement* ioPath) = 0;
  /// A new path without the root product and that list.
  virtual ZEMPathElement* RemovePPRRootFromPath(ZEMPathElement* path) = 0;
};

}  // namespace zenthra
