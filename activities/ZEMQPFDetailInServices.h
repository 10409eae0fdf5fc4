// Activities that are detailed in another process document.

#pragma once

#include "platform/runtime/Handle.h"

namespace zenthra {

class ZEMDocument;

class ZEM_EXPORT ZEMQPFDetailInServices {
 public:
  ZEMQPFDetailInServices() = delete;

  /// Makes the activities that are detailed in this document follow its changes. Always S_OK.
  static HRESULT UpdateDetailInLinks(ZEMDocument* document);
};

}  // namespace zenthra
