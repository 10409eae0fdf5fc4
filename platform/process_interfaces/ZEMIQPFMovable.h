// A product's placement as a process sees it: relative to another product.

#pragma once

#include "platform/products/ZEMMathTransformation.h"
#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFMovable);

/// With a reference that is null or cannot move, a matrix is absolute.
class ZEMIQPFMovable : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFMovable, ZEMBaseUnknown);

 public:
  /// E_FAIL leaves the output alone when the reference's placement cannot be inverted.
  virtual HRESULT GetPositionMatrix(ZEMMathTransformation* oMatrix, ZEMBaseUnknown* reference) = 0;
  virtual HRESULT SetPositionMatrix(const ZEMMathTransformation& matrix,
                                    ZEMBaseUnknown* reference) = 0;

  /// Applies the transformation after the present absolute placement.
  virtual HRESULT ApplyTransformation(const ZEMMathTransformation& transformation) = 0;

  virtual HRESULT GetInstanceName(ZEMUnicodeString& oName) = 0;
};

}  // namespace zenthra
