// The 3D states in which an activity begins and ends.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPF3DStateCondition);

/// A state is a feature, and may be listed twice. Any other mode than these two gives E_FAIL, but
/// in the removal of given states E_INVALIDARG.
class ZEMIQPF3DStateCondition : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPF3DStateCondition, ZEMBaseUnknown);

 public:
  static constexpr int kBegin = 1;
  static constexpr int kEnd = 2;

  /// The operations on lists go on after a failure, and give the first one.
  virtual HRESULT AddStates(const ZEMListValZEMBaseUnknown_var& states, int mode) = 0;
  virtual HRESULT AddState(ZEMBaseUnknown* state, int mode) = 0;
  virtual HRESULT RemoveStates(const ZEMListValZEMBaseUnknown_var& states, int mode) = 0;
  virtual HRESULT RemoveAllStates(int mode) = 0;
  virtual HRESULT RemoveState(ZEMBaseUnknown* state, int mode) = 0;
  virtual HRESULT GetStates(ZEMListValZEMBaseUnknown_var& oStates, int mode) = 0;
};

}  // namespace zenthra
