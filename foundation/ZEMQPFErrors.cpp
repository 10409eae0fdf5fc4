#include "foundation/ZEMQPFErrors.h"

#include <utility>

#include "platform/runtime/Binding.h"

namespace zenthra {

ZEM_IMPLEMENT(ZEMQPFInputError, Component, ZEMInputError);
ZEM_IMPLEMENT(ZEMQPFInternalError, Component, ZEMInternalError);

void ThrowInputError(std::string_view key, TextList parameters, std::source_location where) {
  const auto error = MakeError<ZEMQPFInputError>(key, kErrorCatalog, std::move(parameters));
  error->SetInformationOnErrorType(ZEMErrorType::Warning);
  ZEMError::Throw(error, where);
}

HRESULT InternalError(std::string_view key, TextList parameters, std::source_location where) {
  return ZEMError::GetReturn(
      ZEMErrorSeverity::Failure,
      MakeError<ZEMQPFInternalError>(key, kErrorCatalog, std::move(parameters)), where);
}

}  // namespace zenthra
