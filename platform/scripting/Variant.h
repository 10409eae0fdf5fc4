// The values that scripts pass and receive. They own what they hold.

#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "platform/scripting/IDispatch.h"

namespace zenthra {

/// A script's truth value. Anything but 0 counts as true.
using VARIANT_BOOL = std::int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

constexpr VARIANT_BOOL ToVariantBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

/// A one-dimensional array. One that is handed out as a pointer is the receiver's to delete.
struct SAFEARRAY {
  std::vector<VARIANT> elements;
  int lowerBound = 0;
};

class ZEM_EXPORT VARIANT {
 public:
  /// What stands for a value of the script that has no counterpart here, such as a function.
  struct Unreadable {};

  /// A value without a type.
  VARIANT() = default;
  VARIANT(Unreadable value) : _value(value) {}
  explicit VARIANT(bool value) : _value(value) {}
  VARIANT(std::int16_t value) : _value(value) {}
  VARIANT(std::uint16_t value) : _value(value) {}
  VARIANT(std::int32_t value) : _value(value) {}
  VARIANT(std::uint32_t value) : _value(value) {}
  VARIANT(double value) : _value(value) {}
  VARIANT(const char* text) : _value(ZEMUnicodeString(text)) {}
  VARIANT(ZEMUnicodeString text) : _value(std::move(text)) {}
  VARIANT(SAFEARRAY array) : _value(std::move(array)) {}
  /// An empty handle gives a value without a type.
  VARIANT(IDispatch_var object) {
    if (object) _value = std::move(object);
  }

  bool IsEmpty() const { return _value.index() == 0; }
  bool IsReadable() const { return !GetIf<Unreadable>(); }

  /// The value when it is exactly a T, or null.
  template <class T>
  const T* GetIf() const {
    return std::get_if<T>(&_value);
  }

  /// Any of the four kinds of integer; an unsigned long is read as a signed one.
  std::optional<std::int32_t> AsInteger() const;
  /// An integer or a real number.
  std::optional<double> AsReal() const;
  /// A text as it is and a number in digits. Anything else gives the empty text.
  ZEMUnicodeString ToText() const;
  /// Whether the text that it holds, or each text in the array, is UTF-8.
  bool IsUtf8() const;

 private:
  std::variant<std::monostate, Unreadable, bool, std::int16_t, std::uint16_t, std::int32_t,
               std::uint32_t, double, ZEMUnicodeString, IDispatch_var, SAFEARRAY>
      _value;
};

}  // namespace zenthra
