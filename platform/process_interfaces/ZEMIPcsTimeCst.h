// A time constraint: a tie of some type between a master and a slave activity.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsTimeCst);

class ZEMIPcsTimeCst : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsTimeCst, ZEMBaseUnknown);

 public:
  /// The getters give E_FAIL for an end that is missing.
  virtual HRESULT GetMaster(ZEMBaseUnknown** oActivity) = 0;
  virtual HRESULT SetMaster(ZEMBaseUnknown* activity) = 0;
  virtual HRESULT GetSlave(ZEMBaseUnknown** oActivity) = 0;
  virtual HRESULT SetSlave(ZEMBaseUnknown* activity) = 0;
  virtual HRESULT GetType(int* oType) = 0;
  virtual HRESULT SetType(int type) = 0;
};

}  // namespace zenthra
