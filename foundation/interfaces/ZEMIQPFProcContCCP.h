// Adds to a document the products and resources that arrive with pasted activities.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFProcContCCP);

/// Like the additions of ZEMIQPFProcessContainer, but always with smart synchronisation.
class ZEMIQPFProcContCCP : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFProcContCCP, ZEMBaseUnknown, "414BF5D7-9F09-4A6D-B591-1C7F9928F71C");

 public:
  virtual void AddCopiedItems(const ZEMBaseUnknown_var& product) = 0;
  virtual void AddCopiedResources(const ZEMBaseUnknown_var& resource) = 0;
};

ZEM_FORWARDER(ZEMIQPFProcContCCP, (AddCopiedItems, 1), (AddCopiedResources, 1));

}  // namespace zenthra
