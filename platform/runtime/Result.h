// Result codes. A code is a success when it is not negative.

#pragma once

#include <cstdint>

namespace zenthra {

using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
// Positive, so SUCCEEDED holds for it too; only a comparison with S_OK tells the two apart.
inline constexpr HRESULT S_FALSE = 1;
// The top bit makes the cast value negative: 0x80004001 becomes -2147467263, which FAILED accepts.
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
inline constexpr HRESULT E_ACCESSDENIED = static_cast<HRESULT>(0x80070005);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);

// Tests the sign alone, so codes not listed above are classified too.
constexpr bool SUCCEEDED(HRESULT result) { return result >= 0; }
constexpr bool FAILED(HRESULT result) { return result < 0; }

}  // namespace zenthra
