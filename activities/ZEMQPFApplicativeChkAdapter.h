// The check of authorised children that activity types prescribe. Applications derive their own
// checks from it.
//
// An organisational process takes everything. Any other father takes the types that its own type
// lists, and every activity when that list holds "PhysicalActivity".

#pragma once

#include "foundation/interfaces/ZEMIQPFApplicativeCheck.h"

namespace zenthra {

class ZEM_EXPORT ZEMQPFApplicativeChkAdapter : public ZEMIQPFApplicativeCheck {
  ZEM_COMPONENT(ZEMQPFApplicativeChkAdapter);

 public:
  /// Candidates that cannot be judged enter neither list.
  HRESULT CheckAuthChildList(ObjectList& candidates, ObjectList& oAccepted,
                             ObjectList& oRefused) override;
  HRESULT CheckAuthChild(ZEMBaseUnknown_var& candidate) override;
  unsigned char IsNoParamNode() override { return true; }
};

}  // namespace zenthra
