// The names by which scripts find activities and items. Any other object has the empty name.

#pragma once

#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"

namespace zenthra {

inline ZEMUnicodeString ActivityLabel(ObjectRef object) {
  auto* activity = As<ZEMIQPFAbstractActivity>(object);
  return activity ? activity->GetLabel() : ZEMUnicodeString();
}

inline ZEMUnicodeString ItemLabel(ObjectRef object) {
  auto* item = As<ZEMIQPFItem>(object);
  return item ? item->GetLabel() : ZEMUnicodeString();
}

}  // namespace zenthra
