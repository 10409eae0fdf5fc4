// Deprecated: the first operations of ZEMIPcsPosition, under their former interface.

#pragma once

#include "platform/products/ZEMMathTransformation.h"
#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFPosition_Object);

// Each operation returns an HRESULT, so what a getter reads comes back through its pointer
// argument.
class ZEMIQPFPosition_Object : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFPosition_Object, ZEMBaseUnknown, "91CC6716-1E8B-0000-0280-030E21000000");

 public:
  // Passed by value: the callee gets its own copy, and the caller's matrix stays as it was.
  virtual HRESULT SetMatrix(ZEMMathTransformation matrix) = 0;
  virtual HRESULT GetMatrix(ZEMMathTransformation* oMatrix) = 0;
  virtual HRESULT SetReference(ZEMBaseUnknown* reference) = 0;
  virtual HRESULT GetReference(ZEMBaseUnknown** oReference) = 0;
  virtual HRESULT SetComponent(ZEMBaseUnknown* component) = 0;
  virtual HRESULT GetComponent(ZEMBaseUnknown** oComponent) = 0;
  virtual HRESULT GetDisplayName(ZEMUnicodeString* oName) = 0;
};

// Each pair gives a method and its number of parameters, so a signature changed above must be
// changed here too.
ZEM_FORWARDER(ZEMIQPFPosition_Object, (SetMatrix, 1), (GetMatrix, 1), (SetReference, 1),
              (GetReference, 1), (SetComponent, 1), (GetComponent, 1), (GetDisplayName, 1));

}  // namespace zenthra
