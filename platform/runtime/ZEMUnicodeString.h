// Text. 8-bit text is UTF-8 and wide text is UTF-16.

#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/Export.h"

namespace zenthra {

using ZEMString = std::string;

/// Wide text that is handed across an interface, made by SysAllocString. Null stands for the empty
/// text. It knows its length, and so may hold zeros; it ends with one besides. One that is handed
/// out belongs to the receiver, who frees it with SysFreeString and never with delete.
using BSTR = char16_t*;

ZEM_EXPORT BSTR SysAllocString(std::u16string_view text);
ZEM_EXPORT void SysFreeString(BSTR text);
/// The number of units, zeros within included.
ZEM_EXPORT std::uint32_t SysStringLen(const char16_t* text);

/// Unicode text, one pointer wide; copies share their characters. It is held as UTF-8, and searched
/// and cut through view().
class ZEM_EXPORT ZEMUnicodeString {
 public:
  ZEMUnicodeString() = default;
  ZEMUnicodeString(std::string_view text);
  ZEMUnicodeString(const std::string& text) : ZEMUnicodeString(std::string_view(text)) {}
  /// Null gives the empty text.
  ZEMUnicodeString(const char* text) : ZEMUnicodeString(std::string_view(text ? text : "")) {}
  explicit ZEMUnicodeString(std::u16string_view text);
  /// Up to the first zero.
  explicit ZEMUnicodeString(const char16_t* text)
      : ZEMUnicodeString(std::u16string_view(text ? text : u"")) {}
  /// The whole of a BSTR.
  explicit ZEMUnicodeString(BSTR text)
      : ZEMUnicodeString(std::u16string_view(text ? text : u"", SysStringLen(text))) {}

  ZEMUnicodeString(const ZEMUnicodeString& other) : _shared(other._shared) {
    if (_shared) ++_shared->references;
  }
  ZEMUnicodeString(ZEMUnicodeString&& other) noexcept
      : _shared(std::exchange(other._shared, nullptr)) {}
  ZEMUnicodeString& operator=(ZEMUnicodeString other) noexcept {
    std::swap(_shared, other._shared);
    return *this;
  }
  ~ZEMUnicodeString() {
    if (_shared && --_shared->references == 0) Free(_shared);
  }

  bool empty() const { return !_shared; }
  std::string_view view() const { return {CastToCharPtr(), _shared ? _shared->size : 0}; }
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }
  const char* CastToCharPtr() const {
    return _shared ? reinterpret_cast<const char*>(_shared + 1) : "";
  }

  /// Bytes that are not UTF-8 become U+FFFD.
  std::u16string ToWide() const;
  /// Whether ToWide keeps every byte. A surrogate that is not half of a pair counts as a
  /// character, since wide text holds one.
  bool IsUtf8() const;
  void ConvertToBSTR(BSTR* oText) const { *oText = SysAllocString(ToWide()); }
  void BuildFromBSTR(BSTR text) { *this = ZEMUnicodeString(text); }

  /// Each call copies the text: gather many pieces in a std::string.
  ZEMUnicodeString& operator+=(std::string_view tail);

  /// Replaces the first occurrence, and says whether there was one. An empty `search` has none.
  bool ReplaceSubString(std::string_view search, std::string_view replacement);

  /// The text with the letters A to Z in lower case.
  ZEMUnicodeString ToLower() const;

  friend bool operator==(const ZEMUnicodeString& a, std::string_view b) { return a.view() == b; }
  friend auto operator<=>(const ZEMUnicodeString& a, std::string_view b) { return a.view() <=> b; }
  friend bool operator==(const ZEMUnicodeString& a, const char* b) { return a.view() == b; }
  friend bool operator==(const ZEMUnicodeString& a, const std::string& b) { return a.view() == b; }
  friend bool operator==(const ZEMUnicodeString& a, const ZEMUnicodeString& b) {
    return a._shared == b._shared || a.view() == b.view();
  }
  friend auto operator<=>(const ZEMUnicodeString& a, const ZEMUnicodeString& b) {
    return a.view() <=> b.view();
  }
  friend ZEMUnicodeString operator+(ZEMUnicodeString a, std::string_view b) {
    a += b;
    return a;
  }

 private:
  /// Followed by the characters and a terminating zero. The empty text has none.
  struct Shared {
    std::uint32_t references;
    std::uint32_t size;
  };

  static Shared* Allocate(std::string_view head, std::string_view tail);
  static void Free(Shared* shared);

  Shared* _shared = nullptr;
};

ZEM_EXPORT std::ostream& operator<<(std::ostream& stream, const ZEMUnicodeString& text);

}  // namespace zenthra

template <>
struct std::hash<zenthra::ZEMUnicodeString> {
  std::size_t operator()(const zenthra::ZEMUnicodeString& text) const {
    return std::hash<std::string_view>()(text.view());
  }
};
