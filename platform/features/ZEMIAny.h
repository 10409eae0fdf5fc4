// The value of one attribute of one feature, for callers that do not know its kind.

#pragma once

#include "platform/features/ZEMSpecObject.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIAny);

class ZEM_EXPORT ZEMIAny final : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMIAny);

 public:
  ZEMIAny(ZEMSpecObject& feature, const ZEMISpecAttrKey& key) : _feature(&feature), _key(&key) {}

  /// The kind of the key. An attribute of kind tk_any takes that of its first value.
  TCKind GetKind() const;

  ZEMSpecObject::Scalar GetValue() const { return _feature->GetScalar(_key); }

  /// E_INVALIDARG for a value of another kind, and E_FAIL once the attribute is gone.
  HRESULT SetValue(ZEMSpecObject::Scalar value);

 private:
  ZEMSpecObject_var _feature;
  const ZEMISpecAttrKey* _key;
};

}  // namespace zenthra
