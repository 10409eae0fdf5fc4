// The activities that must have been executed before an activity. Lists are new.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFAbstractActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFPrecedenceMgt);

class ZEMIQPFPrecedenceMgt : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFPrecedenceMgt, ZEMBaseUnknown);

 public:
  virtual HRESULT AddPrecedenceConstraint(ZEMIQPFAbstractActivity* other) = 0;
  virtual HRESULT RemovePrecedenceConstraint(ZEMIQPFAbstractActivity* other) = 0;
  virtual ZEMListValZEMBaseUnknown_var* GetPrecedenceActivities() = 0;
  virtual ZEMListValZEMBaseUnknown_var* GetPossiblePrecedenceActivities() = 0;
};

ZEM_FORWARDER(ZEMIQPFPrecedenceMgt, (AddPrecedenceConstraint, 1), (RemovePrecedenceConstraint, 1),
              (GetPrecedenceActivities, 0), (GetPossiblePrecedenceActivities, 0));

}  // namespace zenthra
