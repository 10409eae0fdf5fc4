#include "foundation/ZEMQPFActivityNotification.h"

#include "platform/runtime/Binding.h"

namespace zenthra {

ZEM_IMPLEMENT(ZEMQPFActivityNotification, Component, ZEMNotification);
ZEM_IMPLEMENT(ZEMQPFExtendedNotification, Component, ZEMQPFActivityNotification);
ZEM_IMPLEMENT(ZEMQPFActivityNotificationDispatcher, Component, ZEMCallbackManager);

ZEMCallbackEvent ZEMQPFActivityNotificationDispatcher::DISPATCHER_QPF_VIEWS_CHANGE() {
  static const ZEMMetaClass* const event = fct_RetrieveMetaObject(
      "ZEMQPFActivityNotificationDispatcherDISPATCHER_QPF_VIEWS_CHANGEEvt",
      ENUMTypeOfClass::Component, ZEMNotification::MetaObject(), {}, ZEM_FRAMEWORK_NAME, nullptr);
  return event->IsA();
}

}  // namespace zenthra
