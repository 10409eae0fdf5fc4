#include "tests/support/Mapping.h"

#include <optional>

#include "platform/documents/ZEMSession.h"
#include "platform/process_interfaces/ZEMIActivityDocMapping.h"
#include "platform/runtime/Binding.h"

namespace zenthra::test {
namespace {

std::optional<int> given;

}  // namespace

class SessionMapping : public ZEMIActivityDocMapping {
  ZEM_COMPONENT(SessionMapping);

 public:
  HRESULT GetMappingMode(const ZEMIQPFAbstractActivity_var&, int& oMode) override {
    if (!given) return E_FAIL;
    oMode = *given;
    return S_OK;
  }
};

ZEM_IMPLEMENT(SessionMapping, DirectExtension, ZEMIActivityDocMapping, "ZEMSession");
ZEM_BOA(ZEMIActivityDocMapping, SessionMapping);

ScopedMappingMode::ScopedMappingMode(int mode)
    : _former(given.value_or(ZEMIActivityDocMapping::Unknown)) {
  given = mode;
}

ScopedMappingMode::~ScopedMappingMode() {
  if (_former == ZEMIActivityDocMapping::Unknown) {
    given.reset();
  } else {
    given = _former;
  }
}

}  // namespace zenthra::test
