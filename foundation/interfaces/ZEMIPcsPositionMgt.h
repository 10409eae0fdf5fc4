// The positions of an activity, in the order of addition. One may be listed twice, and by several
// activities.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

class ZEMIPcsPosition;
ZEM_DECLARE_HANDLE(ZEMIPcsPositionMgt);

/// Both getters give E_FAIL until the list has been written.
class ZEMIPcsPositionMgt : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsPositionMgt, ZEMBaseUnknown, "28806390-1CB1-11D6-84E2-000347B9F702");

 public:
  virtual HRESULT AddPosition(ZEMIPcsPosition* position) = 0;
  /// From 1. Outside the list the output is null, with S_OK.
  virtual HRESULT GetPosition(int index, ZEMIPcsPosition** oPosition) = 0;
  virtual HRESULT GetNumberOfPositions(int* oCount) = 0;
  /// Takes one entry out of the list, or for null all, and deletes nothing.
  virtual HRESULT RemovePosition(ZEMIPcsPosition* position) = 0;
};

}  // namespace zenthra
