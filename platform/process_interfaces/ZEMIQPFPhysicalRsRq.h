// The requirement that links one resource to one activity. Each getter empties its output and
// gives E_FAIL when there is no answer.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFPhysicalRsRq);

class ZEMIQPFPhysicalRsRq : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFPhysicalRsRq, ZEMBaseUnknown);

 public:
  virtual HRESULT GetActivity(ZEMIQPFActivity_var& oActivity) = 0;

  /// The first resource whose link is not broken.
  virtual HRESULT GetResource(ZEMBaseUnknown_var& oResource) = 0;

  /// The link type as text, such as "process_uses_resource".
  virtual HRESULT GetLinkType(ZEMUnicodeString& oLinkType) = 0;
};

}  // namespace zenthra
