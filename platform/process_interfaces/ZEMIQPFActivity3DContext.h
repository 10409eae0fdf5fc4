// The features that are shown around an activity in 3D.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFActivity3DContext);

class ZEMIQPFActivity3DContext : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFActivity3DContext, ZEMBaseUnknown);

 public:
  virtual HRESULT Add3DContext(ZEMBaseUnknown* object) = 0;
  /// Null removes all.
  virtual HRESULT Remove3DContext(ZEMBaseUnknown* object) = 0;
  /// Appends them.
  virtual HRESULT Get3DContexts(ZEMListValZEMBaseUnknown_var& ioObjects) = 0;
};

}  // namespace zenthra
