// Keeps the activities that are detailed in a document listening to it.

#pragma once

#include "platform/documents/ZEMDocument.h"

namespace zenthra {

class ZEMQPFDetailInServices {
 public:
  ZEMQPFDetailInServices() = delete;

  /// Has every activity of another document that is detailed in this one's first root subscribe.
  static HRESULT UpdateDetailInLinks(ZEMDocument* document);
};

}  // namespace zenthra
