// An exit for process containers, called once a resource has been moved to a new father.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

class ZEMIQPFReparentResourcePostAction : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFReparentResourcePostAction, ZEMBaseUnknown,
                "034336AB-9138-4284-A907-3DA80543F674");

 public:
  /// The same position of the two lists holds the same resource.
  virtual HRESULT UpdateAfterReparenting(ZEMListValZEMBaseUnknown_var& oldResources,
                                         ZEMListValZEMBaseUnknown_var& newResources) = 0;
};

ZEM_FORWARDER(ZEMIQPFReparentResourcePostAction, (UpdateAfterReparenting, 2));

}  // namespace zenthra
