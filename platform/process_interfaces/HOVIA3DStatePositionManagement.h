// Creates, lists and deletes the positions of a process document, for scripts.

#pragma once

#include "platform/scripting/ZEMIABase.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(HOVIA3DStatePosition);
ZEM_DECLARE_HANDLE(HOVIA3DStatePositionManagement);
ZEM_DECLARE_HANDLE(HOVIA3DStatePositions);

class HOVIA3DStatePositionManagement : public ZEMIABase {
  ZEM_INTERFACE(HOVIA3DStatePositionManagement, ZEMIABase);

 public:
  /// A new position holds the present placement of its component.
  virtual HRESULT CreateAbsolutePosition(ZEMBaseDispatch* component,
                                         HOVIA3DStatePosition*& oPosition) = 0;
  virtual HRESULT CreatePosition(ZEMBaseDispatch* component, ZEMBaseDispatch* reference,
                                 HOVIA3DStatePosition*& oPosition) = 0;
  virtual HRESULT DeletePosition(ZEMBaseDispatch* position) = 0;
  virtual HRESULT GetAllPositions(HOVIA3DStatePositions*& oPositions) = 0;
  virtual HRESULT GetPositionsOfProduct(ZEMBaseDispatch* product,
                                        HOVIA3DStatePositions*& oPositions) = 0;
};

ZEM_SCRIPTABLE(HOVIA3DStatePositionManagement, (CreateAbsolutePosition, 2), (CreatePosition, 3),
               (DeletePosition, 1), (GetAllPositions, 1), (GetPositionsOfProduct, 2));

}  // namespace zenthra
