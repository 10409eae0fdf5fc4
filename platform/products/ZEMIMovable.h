// Something that has a place in 3D space.

#pragma once

#include "platform/products/ZEMMathTransformation.h"
#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIMovable);

class ZEMIMovable : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIMovable, ZEMBaseUnknown);

 public:
  virtual ZEMMathTransformation GetAbsPosition() = 0;
  /// Moves this one occurrence. Fails when the placement of its father cannot be inverted.
  virtual HRESULT SetAbsPosition(const ZEMMathTransformation& position) = 0;

  /// The placement within the father.
  virtual ZEMMathTransformation GetPosition() = 0;
  /// Relative to another movable or, without one, to the father.
  virtual HRESULT SetPosition(const ZEMMathTransformation& position,
                              const ZEMIMovable_var& reference = {}) = 0;
};

}  // namespace zenthra
