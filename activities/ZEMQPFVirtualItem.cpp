/*
 * Builds the display label of an in-memory item from the activity it holds and that activity's
 * document.
 */
#include "activities/ZEMQPFVirtualItem.h"

#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Fatal.h"

namespace zenthra {

ZEM_IMPLEMENT(ZEMQPFVirtualItem, Component, ZEMBaseUnknown);
ZEM_TIE(ZEMIQPFItem, ZEMQPFVirtualItem);

ZEMUnicodeString ZEMQPFVirtualItem::GetLabel() {
  ZEM_ASSERT(_activity, "ActivityDocument");
  // The item may outlive its activity.
  const ZEMDocument* document = ZEMSpecGetObjectDocument(_activity);
  // Activity "Drill" in document "Plant" gives: Result of process "Drill" in "Plant". Without a
  // document the last pair of quotes stays empty.
  return ZEMUnicodeString("Result of process \"") + _activity->GetLabel() + "\" in \"" +
         (document ? document->StorageName() : "") + "\"";
}

}  // namespace zenthra
