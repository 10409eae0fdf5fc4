/*
 * Reads the kind of an attribute's value and checks it before a write.
 */
#include "platform/features/ZEMIAny.h"

#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

TCKind KindOf(const ZEMSpecObject::Scalar& value) {
  if (std::holds_alternative<int>(value)) return tk_integer;
  if (std::holds_alternative<double>(value)) return tk_double;
  return std::holds_alternative<ZEMUnicodeString>(value) ? tk_string : tk_any;
}

}  // namespace

ZEM_IMPLEMENT(ZEMIAny, Component, ZEMBaseUnknown);

// An attribute of kind tk_any that holds 5 answers tk_integer, so SetValue then refuses 2.5; while
// it is empty, it takes either.
TCKind ZEMIAny::GetKind() const {
  return _key->GetKind() == tk_any ? KindOf(GetValue()) : _key->GetKind();
}

HRESULT ZEMIAny::SetValue(ZEMSpecObject::Scalar value) {
  // This comes first because GetKind may read the feature.
  if (!IsAlive(_feature) || !_feature->HasAttribute(_key)) return E_FAIL;
  if (GetKind() != tk_any && GetKind() != KindOf(value)) return E_INVALIDARG;
  _feature->SetScalar(_key, std::move(value));
  return S_OK;
}

}  // namespace zenthra
