// Named values that a script attaches to an assignment. They are never saved.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFItemAttrMgt);

/// A value is a VARIANT that was constructed in memory from std::malloc. Once set, it belongs to
/// the assignment.
class ZEMIQPFItemAttrMgt : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFItemAttrMgt, ZEMBaseUnknown);

 public:
  /// E_FAIL for an empty name or when nothing is held. An unknown name gives S_OK and leaves the
  /// output alone.
  virtual HRESULT GetAttributeValue(ZEMUnicodeString name, void** oValue) = 0;

  /// Takes over `*value` and frees the one that it replaces. E_FAIL for an empty name.
  virtual HRESULT SetAttributeValue(ZEMUnicodeString name, void** value) = 0;

  /// E_FAIL, with both lists emptied, when nothing is held.
  virtual HRESULT GetAttributes(ZEMListValZEMUnicodeString& oNames, ZEMRawCollPV& oValues) = 0;
};

}  // namespace zenthra
