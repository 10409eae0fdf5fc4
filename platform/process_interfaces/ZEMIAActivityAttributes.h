// The user attributes of an activity, for scripts. A key is a position or a name.

#pragma once

#include "platform/scripting/ZEMIABase.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIAActivityAttributes);

class ZEMIAActivityAttributes : public ZEMIABase {
  ZEM_INTERFACE(ZEMIAActivityAttributes, ZEMIABase);

 public:
  virtual HRESULT get_AttrCount(int& oCount) = 0;
  virtual HRESULT GetAttrValue(const VARIANT& key, VARIANT& oValue) = 0;
  /// The value is a whole number or a text. One of another kind than the attribute's is ignored.
  virtual HRESULT SetAttrValue(const VARIANT& key, const VARIANT& value) = 0;
};

ZEM_SCRIPTABLE(ZEMIAActivityAttributes, (get_AttrCount, 1), (GetAttrValue, 2), (SetAttrValue, 2));

}  // namespace zenthra
