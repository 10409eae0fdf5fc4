// The attribute keys of the catalog of time constraints.

#pragma once

#include "platform/features/ZEMISpecAttrKey.h"

namespace zenthra {

class ZEM_EXPORT ZEMKeySetZEMPCSTimeConstraint {
  static constexpr const char* kCatalog = "ZEMPCSTimeConstraint";

 public:
  ZEMKeySetZEMPCSTimeConstraint() = delete;

  ZEM_ATTRIBUTE_KEY(ZEMPCSTIMECSTEXT, _Relations)

  ZEM_ATTRIBUTE_KEY(ZEMPCSTIMECST, _Master)
  ZEM_ATTRIBUTE_KEY(ZEMPCSTIMECST, _Slave)
  ZEM_ATTRIBUTE_KEY(ZEMPCSTIMECST, _Type)
};

}  // namespace zenthra
