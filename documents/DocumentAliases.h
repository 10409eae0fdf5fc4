// The file suffixes of process and library documents. A document of any other kind gives the name
// of its own type, and no document an empty text.

#pragma once

#include "platform/documents/ZEMDocument.h"

namespace zenthra {

class ZEM_EXPORT ZEMQPFProcDocAlias : public ZEMIDocAlias {
 public:
  using ZEMIDocAlias::ZEMIDocAlias;
  ZEMUnicodeString GiveDocSuffix() override;
};

class ZEM_EXPORT ZEMQPFLibDocAlias : public ZEMIDocAlias {
 public:
  using ZEMIDocAlias::ZEMIDocAlias;
  ZEMUnicodeString GiveDocSuffix() override;
};

}  // namespace zenthra
