// The position of a product, as scripts see it. Products are objects that answer ZEMIQPFMovable.

#pragma once

#include "platform/scripting/ZEMIABase.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(HOVIA3DStatePosition);

class HOVIA3DStatePosition : public ZEMIABase {
  ZEM_INTERFACE(HOVIA3DStatePosition, ZEMIABase);

 public:
  /// Takes the first twelve numbers, in the order of ZEMMathTransformation.
  virtual HRESULT SetMatrix(const SAFEARRAY& matrix) = 0;
  virtual HRESULT SetMatrixFromPosition(HOVIA3DStatePosition* other) = 0;
  virtual HRESULT SetReference(ZEMBaseDispatch* product) = 0;
  virtual HRESULT SetComponent(ZEMBaseDispatch* product) = 0;
  virtual HRESULT GetMatrix(SAFEARRAY*& oMatrix) = 0;
  /// S_FALSE for an absolute position.
  virtual HRESULT GetReference(ZEMBaseUnknown*& oProduct) = 0;
  virtual HRESULT GetComponent(ZEMBaseUnknown*& oProduct) = 0;
  /// Puts the component in this position.
  virtual HRESULT Apply() = 0;
};

ZEM_SCRIPTABLE(HOVIA3DStatePosition, (SetMatrix, 1), (SetMatrixFromPosition, 1), (SetReference, 1),
               (SetComponent, 1), (GetMatrix, 1), (GetReference, 1), (GetComponent, 1), (Apply, 0));

}  // namespace zenthra
