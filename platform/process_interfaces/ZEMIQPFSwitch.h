// The node at which a process takes one of several branches. The reserved operations do nothing.

#pragma once

#include "platform/process_interfaces/ZEMIQPFLogicalActivity.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIKvoParm);
ZEM_DECLARE_HANDLE(ZEMIKvoRelation);
ZEM_DECLARE_HANDLE(ZEMIQPFSwitch);

class ZEMIQPFSwitch : public ZEMIQPFLogicalActivity {
  ZEM_INTERFACE(ZEMIQPFSwitch, ZEMIQPFLogicalActivity);

 public:
  virtual HRESULT AddOutput(ZEMIKvoParm* output) = 0;
  virtual HRESULT Reserved17() = 0;
  virtual HRESULT RemoveOutput(ZEMIKvoParm* output) = 0;
  virtual HRESULT GetOutput(int position, ZEMIKvoParm** oOutput) = 0;
  virtual HRESULT GetNumberOfOutputs(int* oCount) = 0;
  /// The position of the branch to take, computed anew by the rule.
  virtual HRESULT GetCurrentOutput(ZEMIKvoParm** oOutput) = 0;
  /// Makes the rule, or adds the inputs to the present one and replaces its body. Duplicates leave
  /// the caller's list. E_FAIL, and no change, for a body that is refused.
  virtual HRESULT CreateRule(ZEMListValZEMBaseUnknown_var& ioInputs, ZEMUnicodeString body) = 0;
  virtual HRESULT SetRule(ZEMBaseUnknown* rule) = 0;
  /// A new text. Without a rule, `*oBody` is left alone.
  virtual HRESULT GetRuleBody(void* reserved, ZEMUnicodeString** oBody) = 0;
  virtual HRESULT GetRule(ZEMIKvoRelation** oRule) = 0;
  virtual HRESULT Reserved26() = 0;
  /// Does nothing unless `reserved` is null.
  virtual HRESULT ResetCurrentOutput(void* reserved) = 0;
  virtual HRESULT Reserved28() = 0;
  virtual HRESULT Reserved29() = 0;
};

ZEM_FORWARDER(ZEMIQPFSwitch, (AddOutput, 1), (Reserved17, 0), (RemoveOutput, 1), (GetOutput, 2),
              (GetNumberOfOutputs, 1), (GetCurrentOutput, 1), (CreateRule, 2), (SetRule, 1),
              (GetRuleBody, 2), (GetRule, 1), (Reserved26, 0), (ResetCurrentOutput, 1),
              (Reserved28, 0), (Reserved29, 0));

}  // namespace zenthra
