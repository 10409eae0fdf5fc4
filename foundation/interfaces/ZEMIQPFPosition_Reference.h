// Deprecated: the forerunner of ZEMIPcsPositionMgt.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

class ZEMIQPFPosition_Object;
ZEM_DECLARE_HANDLE(ZEMIQPFPosition_Reference);

class ZEMIQPFPosition_Reference : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFPosition_Reference, ZEMBaseUnknown, "91CC67E9-B9BE-0000-0280-030E21000000");

 public:
  virtual HRESULT AddPosition(ZEMIQPFPosition_Object* position) = 0;
  /// S_OK also where there is no position, which leaves the output alone.
  virtual HRESULT GetPosition(int index, ZEMIQPFPosition_Object** oPosition) = 0;
  virtual HRESULT GetNumberOfPositions(int* oCount) = 0;
};

ZEM_FORWARDER(ZEMIQPFPosition_Reference, (AddPosition, 1), (GetPosition, 2),
              (GetNumberOfPositions, 1));

}  // namespace zenthra
