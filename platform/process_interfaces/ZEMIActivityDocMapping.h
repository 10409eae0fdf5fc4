// Lets a host that keeps activities in documents of their own say so. The session answers it.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIActivityDocMapping);
ZEM_DECLARE_HANDLE(ZEMIQPFAbstractActivity);

class ZEMIActivityDocMapping : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIActivityDocMapping, ZEMBaseUnknown);

 public:
  enum Mode {
    Unknown = -99,
    NotMapped = 0,  ///< Children are not sorted.
    Mapped = 1,     ///< Stored sort values apply.
    Shared = 2,     ///< Control flows are bridged only under one father.
  };

  virtual HRESULT GetMappingMode(const ZEMIQPFAbstractActivity_var& activity, int& oMode) = 0;
};

}  // namespace zenthra
