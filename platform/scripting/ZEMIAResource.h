// A product in the role of a resource, as scripts see it.

#pragma once

#include "platform/scripting/ZEMIABase.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIAResource);

/// A face of the product itself. Its name is the instance name.
class ZEMIAResource : public ZEMIABase {
  ZEM_INTERFACE(ZEMIAResource, ZEMIABase);
};

ZEM_SCRIPTABLE(ZEMIAResource);

}  // namespace zenthra
