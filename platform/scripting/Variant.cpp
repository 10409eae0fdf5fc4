/*
 * Reads a variant as a number or a text without changing it, and checks its texts for UTF-8. A
 * truth value is not a number here, so it gives no integer, no real and an empty text.
 */
#include "platform/scripting/Variant.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace zenthra {

std::optional<std::int32_t> VARIANT::AsInteger() const {
  if (const auto* value = GetIf<std::int32_t>()) return *value;
  if (const auto* value = GetIf<std::uint32_t>()) return static_cast<std::int32_t>(*value);
  if (const auto* value = GetIf<std::int16_t>()) return *value;
  if (const auto* value = GetIf<std::uint16_t>()) return *value;
  return std::nullopt;
}

std::optional<double> VARIANT::AsReal() const {
  if (const auto* value = GetIf<double>()) return *value;
  // Must come before AsInteger, which would turn 4294967295 into -1.
  if (const auto* value = GetIf<std::uint32_t>()) return *value;
  return AsInteger();
}

ZEMUnicodeString VARIANT::ToText() const {
  if (const auto* text = GetIf<ZEMUnicodeString>()) return *text;
  const std::optional<double> number = AsReal();
  if (!number) return {};
  // Goes through 64 bits because an unsigned value can exceed the signed 32-bit range.
  if (!GetIf<double>()) return std::to_string(static_cast<std::int64_t>(*number));
  char digits[32];
  // to_chars writes no terminating zero, so the end pointer it returns bounds the text.
  return std::string_view(digits, std::to_chars(digits, std::end(digits), *number).ptr);
}

bool VARIANT::IsUtf8() const {
  if (const auto* text = GetIf<ZEMUnicodeString>()) return text->IsUtf8();
  const auto* array = GetIf<SAFEARRAY>();
  // Arrays do not nest.
  return !array || std::ranges::all_of(array->elements, [](const VARIANT& element) {
    const auto* text = element.GetIf<ZEMUnicodeString>();
    return !text || text->IsUtf8();
  });
}

}  // namespace zenthra
