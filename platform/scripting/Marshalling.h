// Private to Scriptable.h: passing variants to the parameters of an operation.
//
// A parameter that is a non-const reference is an out-value. Any other takes the next argument.

#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "platform/scripting/Variant.h"
#include "platform/scripting/ZEMIBaseAccess.h"

namespace zenthra::marshalling {

/// Holds a T for the length of a call. `Read` fails for a variant of another type.
template <class T>
struct Slot;

// Takes any number that is whole and fits 32 bits, however the variant stores it: 3.0 is read as
// 3, while 2.5 and 3000000000 are refused.
template <class T>
requires std::is_same_v<T, std::int32_t> || std::is_enum_v<T>
struct Slot<T> {
  bool Read(const VARIANT& argument) {
    using Limits = std::numeric_limits<std::int32_t>;
    // NAN stands for a variant without a number. It is unequal even to itself, so the first test
    // below refuses it.
    const double number = argument.AsReal().value_or(NAN);
    // The range has to be tested before the cast, since converting a double that does not fit an
    // integer is undefined behaviour.
    if (number != std::trunc(number) || number < Limits::min() || number > Limits::max()) {
      return false;
    }
    value = static_cast<T>(static_cast<std::int32_t>(number));
    return true;
  }
  VARIANT Result() const { return static_cast<std::int32_t>(value); }
  T value{};
};

template <>
struct Slot<double> {
  bool Read(const VARIANT& argument) {
    value = argument.AsReal().value_or(0);
    return argument.AsReal().has_value();
  }
  VARIANT Result() const { return value; }
  double value = 0;
};

template <>
struct Slot<VARIANT_BOOL> {
  // Only a real truth value is read; the number 1 is refused, although VARIANT_BOOL is itself an
  // integer.
  bool Read(const VARIANT& argument) {
    const bool* truth = argument.GetIf<bool>();
    value = ToVariantBool(truth && *truth);
    return truth != nullptr;
  }
  VARIANT Result() const { return VARIANT(value != VARIANT_FALSE); }
  VARIANT_BOOL value = VARIANT_FALSE;
};

template <>
struct Slot<BSTR> {
  // Frees the text whether Read made it for an argument or the operation handed it out.
  ~Slot() { SysFreeString(value); }
  bool Read(const VARIANT& argument) {
    const auto* text = argument.GetIf<ZEMUnicodeString>();
    if (text) text->ConvertToBSTR(&value);
    return text != nullptr;
  }
  VARIANT Result() const { return ZEMUnicodeString(value); }
  BSTR value = nullptr;
};

template <>
struct Slot<VARIANT> {
  bool Read(const VARIANT& argument) {
    value = argument;
    return true;
  }
  VARIANT Result() const { return value; }
  VARIANT value;
};

template <>
struct Slot<SAFEARRAY> {
  bool Read(const VARIANT& argument) {
    const auto* array = argument.GetIf<SAFEARRAY>();
    if (array) value = *array;
    return array != nullptr;
  }
  VARIANT Result() const { return value; }
  SAFEARRAY value;
};

// Has no Read, so such a parameter compiles only as an out-value. Result copies the array, and the
// slot then deletes the one it was given.
template <>
struct Slot<SAFEARRAY*> {
  ~Slot() { delete value; }
  VARIANT Result() const { return value ? VARIANT(*value) : VARIANT(); }
  SAFEARRAY* value = nullptr;
};

/// Any face of an object will do as an argument, if the object answers the interface.
template <class Interface>
requires std::is_base_of_v<ZEMBaseUnknown, Interface>
struct Slot<Interface*> {
  ~Slot() {
    if (value) value->Release();
  }
  bool Read(const VARIANT& argument) {
    if (const auto* object = argument.GetIf<IDispatch_var>()) {
      // The handle asks the object for the interface and stays empty if there is none. Detach
      // leaves its reference to the slot, whose destructor releases it.
      value = Handle<Interface>(*object).Detach();
    }
    // A variant without a type is passed as a null pointer, so operations must expect one. An
    // object without the interface also leaves null here but is refused.
    return value || argument.IsEmpty();
  }
  VARIANT Result() const {
    auto* face = dynamic_cast<IDispatch*>(value);
    return face ? IDispatch_var(face) : ScriptBaseOf(value);
  }
  Interface* value = nullptr;
};

template <class Parameter>
inline constexpr bool kIsOut =
    std::is_reference_v<Parameter> && !std::is_const_v<std::remove_reference_t<Parameter>>;

template <class Interface, class... Parameters>
HRESULT Call(Interface& object, HRESULT (Interface::*operation)(Parameters...),
             std::span<const VARIANT> arguments, std::vector<VARIANT>& oResults) {
  // Counts the parameters that are not out-values. For Item(const VARIANT&, Element*&) that is 1,
  // because the const reference takes an argument and the other does not.
  if (std::ssize(arguments) != (0 + ... + !kIsOut<Parameters>)) return DISP_E_BADPARAMCOUNT;
  auto next = arguments.begin();
  [[maybe_unused]] const auto read = [&next](auto& slot, auto isOut) {
    if constexpr (isOut) {
      return true;
    } else {
      return slot.Read(*next++);
    }
  };
  const auto call = [&](auto&... slots) {
    // The fold runs from left to right, which keeps `next` in step with the parameters. It stops
    // at the first argument that cannot be read, and the operation is then not called.
    if (!(read(slots, std::bool_constant<kIsOut<Parameters>>()) && ...)) return DISP_E_TYPEMISMATCH;
    // Out-values are appended even when the operation fails, so a caller must look at the code
    // before it uses them.
    const HRESULT result = (object.*operation)(slots.value...);
    ((kIsOut<Parameters> ? oResults.push_back(slots.Result()) : void()), ...);
    return result;
  };
  // The slots outlive the call and the copying of its results, and release what they own only on
  // return.
  std::tuple<Slot<std::remove_cvref_t<Parameters>>...> slots;
  return std::apply(call, slots);
}

template <class Interface, auto operation>
HRESULT Invoke(IDispatch& face, std::span<const VARIANT> arguments,
               std::vector<VARIANT>& oResults) {
  return Call(static_cast<Interface&>(face), operation, arguments, oResults);
}

}  // namespace zenthra::marshalling
