// A value of any of the kinds that a user attribute can have.

#pragma once

#include <variant>

#include "platform/features/ZEMISpecAttrKey.h"
#include "platform/runtime/List.h"

namespace zenthra {

class CORBAAny {
 public:
  enum Type { Empty = 0, Integer = 3, Real = 6, Text = 11, Object = 15, Objects = 16 };

  CORBAAny() = default;
  CORBAAny(int value) : _value(value) {}
  CORBAAny(double value) : _value(value) {}
  CORBAAny(const char* text) : _value(ZEMUnicodeString(text)) {}
  CORBAAny(ZEMUnicodeString text) : _value(std::move(text)) {}
  CORBAAny(ZEMBaseUnknown_var object) : _value(std::move(object)) {}
  CORBAAny(ObjectList objects) : _value(std::move(objects)) {}

  Type type() const {
    constexpr Type kTypes[] = {Empty, Integer, Real, Text, Object, Objects};
    return kTypes[_value.index()];
  }

  /// The value when it is a T, otherwise an empty T.
  template <class T>
  T Get() const {
    const T* held = std::get_if<T>(&_value);
    return held ? *held : T();
  }

 private:
  std::variant<std::monostate, int, double, ZEMUnicodeString, ZEMBaseUnknown_var, ObjectList>
      _value;
};

}  // namespace zenthra
