// An item of an activity, as scripts see it. Its name is its label.

#pragma once

#include "platform/scripting/ZEMIABase.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIAItem);

class ZEMIAItem : public ZEMIABase {
  ZEM_INTERFACE(ZEMIAItem, ZEMIABase);
};

ZEM_SCRIPTABLE(ZEMIAItem);

}  // namespace zenthra
