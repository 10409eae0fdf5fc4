// The 16-byte identifier of an interface or a class.

#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace zenthra {

struct IID {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  /// Reads the usual form, "81521691-40DC-0000-0280-020B5B000000", in upper case.
  static constexpr IID Parse(std::string_view text) {
    IID id;
    for (const char c : text) {
      if (c == '-') continue;
      id.high = id.high << 4 | id.low >> 60;
      id.low = id.low << 4 | static_cast<std::uint64_t>(c <= '9' ? c - '0' : c - 'A' + 10);
    }
    return id;
  }

  /// The identifier of something that was not given one: a stable hash of its name.
  static constexpr IID ForName(std::string_view name) {
    IID id{0xCBF29CE484222325, 0x6C62272E07BB0142};
    for (const char c : name) {
      id.high = (id.high ^ static_cast<unsigned char>(c)) * 0x100000001B3;
      id.low = (id.low ^ id.high) * 0x9E3779B97F4A7C15;
    }
    return id;
  }

  friend constexpr auto operator<=>(const IID&, const IID&) = default;
};

}  // namespace zenthra
