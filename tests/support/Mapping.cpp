/*
 * Lets the session answer ZEMIActivityDocMapping from one static optional mode. ScopedMappingMode
 * sets that mode and later puts the former one back; while it is empty, the condition IsGiven is
 * false and GetMappingMode fails.
 */
#include "tests/support/Mapping.h"

#include <optional>

#include "platform/process_interfaces/ZEMIActivityDocMapping.h"
#include "platform/runtime/Binding.h"

namespace zenthra::test {

class SessionMapping : public ZEMIActivityDocMapping {
  ZEM_COMPONENT(SessionMapping);

 public:
  static inline std::optional<int> mode;
  static bool IsGiven(ObjectRef) { return mode.has_value(); }

  HRESULT GetMappingMode(const ZEMIQPFAbstractActivity_var&, int& oMode) override {
    if (!mode) return E_FAIL;
    oMode = *mode;
    return S_OK;
  }
};

ZEM_IMPLEMENT(SessionMapping, DirectExtension, ZEMIActivityDocMapping, "ZEMSession");
ZEM_BOA(ZEMIActivityDocMapping, SessionMapping);
ZEM_CONDITION("ZEMSession", ZEMIActivityDocMapping, SessionMapping::IsGiven);

// The former mode is kept before the new one replaces it, so nested scopes must end in reverse
// order.
ScopedMappingMode::ScopedMappingMode(int mode) : _former(SessionMapping::mode) {
  SessionMapping::mode = mode;
}

ScopedMappingMode::~ScopedMappingMode() { SessionMapping::mode = _former; }

}  // namespace zenthra::test
