// The containers of a process document list their links to other documents as any container would.

#include "foundation/ZEMQPFStrings.h"
#include "platform/documents/ZEMIContainer.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

class ZEMEQPFProcessContExternalLinks : public ZEMEContExternalLinks {
  ZEM_COMPONENT(ZEMEQPFProcessContExternalLinks);
};

ZEM_IMPLEMENT(ZEMEQPFProcessContExternalLinks, DirectExtension, ZEMBaseUnknown,
              ZEMQPFStrings::QPFProcessCont, ZEMQPFStrings::ZEMQPFResourceCont,
              ZEMQPFStrings::ZEMQPFCont);
ZEM_TIE(ZEMIExternalLinks, ZEMEQPFProcessContExternalLinks);

}  // namespace zenthra
