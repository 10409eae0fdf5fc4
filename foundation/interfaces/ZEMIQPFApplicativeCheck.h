// Asked of a new father before activities are moved or pasted under it.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFApplicativeCheck);

class ZEMIQPFApplicativeCheck : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFApplicativeCheck, ZEMBaseUnknown, "D0E82EA5-6CE0-43F5-B244-8C66A0D4E18B");

 public:
  /// Sorts the candidates, keeping their order. S_FALSE when one was refused, E_FAIL when the
  /// father cannot be judged.
  virtual HRESULT CheckAuthChildList(ZEMListValZEMBaseUnknown_var& candidates,
                                     ZEMListValZEMBaseUnknown_var& oAccepted,
                                     ZEMListValZEMBaseUnknown_var& oRefused) = 0;

  /// S_OK when the candidate is authorised, S_FALSE when it is not, E_FAIL when nobody can say.
  virtual HRESULT CheckAuthChild(ZEMBaseUnknown_var& candidate) = 0;

  virtual unsigned char IsNoParamNode() = 0;
};

}  // namespace zenthra
