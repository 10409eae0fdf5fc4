// The library's two kinds of error. An input error is always thrown; an internal error is always
// returned inside a result code. Their texts are in Messages.cpp.

#pragma once

#include <source_location>
#include <string_view>

#include "platform/runtime/ZEMError.h"

namespace zenthra {

/// The message catalogs of the library.
inline constexpr std::string_view kErrorCatalog = "ZEMQPFErrorMessage";
inline constexpr std::string_view kStringsCatalog = "ZenthraStrings";
inline constexpr std::string_view kModelCatalog = "ProcessModelNLS";

/// A request that the model refuses.
class ZEM_EXPORT ZEMQPFInputError : public ZEMInputError {
  ZEM_ERROR_CLASS(ZEMQPFInputError, ZEMInputError);
};

/// A state of the model that an operation cannot work with.
class ZEM_EXPORT ZEMQPFInternalError : public ZEMInternalError {
  ZEM_ERROR_CLASS(ZEMQPFInternalError, ZEMInternalError);
};

/// Throws a ZEMQPFInputError with a key of kErrorCatalog.
[[noreturn]] void ThrowInputError(std::string_view key, TextList parameters,
                                  std::source_location where = std::source_location::current());

/// A failing code that carries a ZEMQPFInternalError with a key of kErrorCatalog.
[[nodiscard]] HRESULT InternalError(std::string_view key, TextList parameters = {},
                                    std::source_location where = std::source_location::current());

}  // namespace zenthra
