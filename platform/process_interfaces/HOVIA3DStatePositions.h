// Positions of a document, for scripts. They are found by their display names.

#pragma once

#include "platform/scripting/ZEMIABase.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(HOVIA3DStatePosition);
ZEM_DECLARE_HANDLE(HOVIA3DStatePositions);

class HOVIA3DStatePositions : public ZEMIACollection {
  ZEM_INTERFACE(HOVIA3DStatePositions, ZEMIACollection);

 public:
  virtual HRESULT Item(const VARIANT& index, HOVIA3DStatePosition*& oPosition) = 0;
};

ZEM_SCRIPTABLE(HOVIA3DStatePositions, (Item, 2));

}  // namespace zenthra
