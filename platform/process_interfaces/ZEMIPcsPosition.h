// Where one product, the component, stands relative to another, the reference, in a step of a
// process. Without a reference the placement is absolute.

#pragma once

#include "platform/products/ZEMMathTransformation.h"
#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsPosition);

/// Reference and component are handed out as their ZEMIQPFMovable. A link that was never set gives
/// E_UNEXPECTED, and one whose document is missing E_FAIL.
class ZEMIPcsPosition : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsPosition, ZEMBaseUnknown);

 public:
  virtual HRESULT SetMatrix(ZEMMathTransformation matrix) = 0;
  /// E_FAIL leaves the output alone when there is none.
  virtual HRESULT GetMatrix(ZEMMathTransformation* oMatrix) = 0;

  /// Null unsets it.
  virtual HRESULT SetReference(ZEMBaseUnknown* reference) = 0;
  virtual HRESULT GetReference(ZEMBaseUnknown** oReference) = 0;
  virtual HRESULT SetComponent(ZEMBaseUnknown* component) = 0;
  virtual HRESULT GetComponent(ZEMBaseUnknown** oComponent) = 0;

  /// The position's name or, while that is empty, "component % reference".
  virtual HRESULT GetDisplayName(ZEMUnicodeString* oName) = 0;
  virtual void SetPositionName(const ZEMUnicodeString& name) = 0;
  virtual HRESULT GetPositionName(ZEMUnicodeString& oName) = 0;
};

}  // namespace zenthra
