// The check over the states of other activities that says when an activity may run.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFConditionMgt);

class ZEMIQPFConditionMgt : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFConditionMgt, ZEMBaseUnknown, "91B8F18F-50BF-11D3-BCEC-006094EB3053");

 public:
  /// Without parameters an existing condition is removed. E_FAIL, and no change, for an expression
  /// that is refused.
  virtual HRESULT SetCondition(const char16_t* expression,
                               ZEMListValZEMBaseUnknown_var* parameters) = 0;
  /// A new array, and a new list.
  virtual char16_t* GetCondition() = 0;
  virtual ZEMListValZEMBaseUnknown_var* GetConditionParameters() = 0;
  /// Whether the display name of a child begins with the name, or with "New " and the name.
  virtual bool HasRelatedObjectNamed(const ZEMUnicodeString& name) = 0;
};

ZEM_FORWARDER(ZEMIQPFConditionMgt, (SetCondition, 2), (GetCondition, 0),
              (GetConditionParameters, 0), (HasRelatedObjectNamed, 1));

}  // namespace zenthra
