// Declaring an interface: an abstract class, and one forwarder that serves all its bindings.
//
//   ZEM_DECLARE_HANDLE(ZEMIAlias);
//
//   /// The name under which an object is shown.
//   class ZEMIAlias : public ZEMBaseUnknown {
//     ZEM_INTERFACE(ZEMIAlias, ZEMBaseUnknown);
//
//    public:
//     virtual ZEMUnicodeString GetAlias() = 0;
//     virtual void SetAlias(const ZEMUnicodeString& alias) = 0;
//   };
//
//   ZEM_FORWARDER(ZEMIAlias, (GetAlias, 0), (SetAlias, 1));
//
// The forwarder lists the interface's own operations with their numbers of parameters; an
// overloaded one adds its signature: `(Add, 2, HRESULT(int, double))`. Operations are never const.
// An interface that is only ever bound directly needs no forwarder.

#pragma once

#include <cstddef>
#include <tuple>

#include "platform/runtime/Handle.h"
#include "platform/runtime/List.h"
#include "platform/runtime/ZEMUnicodeString.h"

namespace zenthra {

/// An adapter calls the implementation's member of the operation's name. Where two interfaces of
/// one class differ only in an operation's result, the class adds an overload that takes a leading
/// `Via<Interface>`, naming the interface that declares the operation.
template <class Interface>
struct Via {};

/// Overrides the operations of `Interface` in `Adapter` with calls on `Adapter::Target()`.
template <class Interface, class Adapter>
class Forwarder;

template <class Adapter>
class Forwarder<ZEMBaseUnknown, Adapter> : public Adapter {};

/// The result and parameter types of an operation, given its signature or a pointer to it.
template <class Operation>
struct Signature;

template <class R, class... Parameters>
struct Signature<R(Parameters...)> {
  using Result = R;
  template <std::size_t Index>
  using Parameter = std::tuple_element_t<Index, std::tuple<Parameters...>>;
};

template <class R, class Class, class... Parameters>
struct Signature<R (Class::*)(Parameters...)> : Signature<R(Parameters...)> {};

}  // namespace zenthra

/// First line of an interface. A third argument gives it a fixed identifier, in the usual text
/// form.
#define ZEM_INTERFACE(Name, Base, ...)                                                    \
  ZEM_METACLASS_MEMBERS(Name)                                                             \
  static ::zenthra::ZEMMetaClass* MetaObject() {                                          \
    static ::zenthra::ZEMMetaClass* const meta =                                          \
        ::zenthra::DefineInterface(#Name, Base::MetaObject() __VA_OPT__(, ) __VA_ARGS__); \
    return meta;                                                                          \
  }                                                                                       \
  using BaseInterface = Base

#define ZEM_FORWARDER(Name, ...)                                                    \
  template <class Adapter>                                                          \
  class Forwarder<Name, Adapter> : public Forwarder<Name::BaseInterface, Adapter> { \
    using Forwarded = Name;                                                         \
                                                                                    \
   public:                                                                          \
    ZEM_FOR_EACH(ZEM_FORWARD, __VA_ARGS__)                                          \
  }

// What follows is the machinery of ZEM_FORWARDER.

// clang-format off
#define ZEM_FORWARD(name, arity, ...)                                                        \
  typename ZEM_SIGNATURE(name, __VA_ARGS__)::Result                                          \
  name(ZEM_PARAMETERS_##arity(name, __VA_ARGS__)) override {                                 \
    if constexpr (requires { this->Target().name(ZEM_AFTER(Via<Forwarded>(), arity)); }) {   \
      return this->Target().name(ZEM_AFTER(Via<Forwarded>(), arity));                        \
    } else {                                                                                 \
      return this->Target().name(ZEM_ARGUMENTS_##arity);                                     \
    }                                                                                        \
  }

#define ZEM_FIRST(first, ...) first
#define ZEM_SIGNATURE(name, ...) \
  Signature<ZEM_FIRST(__VA_ARGS__ __VA_OPT__(,) decltype(&Forwarded::name))>
#define ZEM_PARAMETER(i, ...) typename ZEM_SIGNATURE(__VA_ARGS__)::template Parameter<i> a##i

#define ZEM_PARAMETERS_0(...)
#define ZEM_PARAMETERS_1(...) ZEM_PARAMETER(0, __VA_ARGS__)
#define ZEM_PARAMETERS_2(...) ZEM_PARAMETERS_1(__VA_ARGS__), ZEM_PARAMETER(1, __VA_ARGS__)
#define ZEM_PARAMETERS_3(...) ZEM_PARAMETERS_2(__VA_ARGS__), ZEM_PARAMETER(2, __VA_ARGS__)
#define ZEM_PARAMETERS_4(...) ZEM_PARAMETERS_3(__VA_ARGS__), ZEM_PARAMETER(3, __VA_ARGS__)
#define ZEM_PARAMETERS_5(...) ZEM_PARAMETERS_4(__VA_ARGS__), ZEM_PARAMETER(4, __VA_ARGS__)
#define ZEM_PARAMETERS_6(...) ZEM_PARAMETERS_5(__VA_ARGS__), ZEM_PARAMETER(5, __VA_ARGS__)
#define ZEM_PARAMETERS_7(...) ZEM_PARAMETERS_6(__VA_ARGS__), ZEM_PARAMETER(6, __VA_ARGS__)
#define ZEM_PARAMETERS_8(...) ZEM_PARAMETERS_7(__VA_ARGS__), ZEM_PARAMETER(7, __VA_ARGS__)

#define ZEM_ARGUMENTS_0
#define ZEM_ARGUMENTS_1 a0
#define ZEM_ARGUMENTS_2 a0, a1
#define ZEM_ARGUMENTS_3 a0, a1, a2
#define ZEM_ARGUMENTS_4 a0, a1, a2, a3
#define ZEM_ARGUMENTS_5 a0, a1, a2, a3, a4
#define ZEM_ARGUMENTS_6 a0, a1, a2, a3, a4, a5
#define ZEM_ARGUMENTS_7 a0, a1, a2, a3, a4, a5, a6
#define ZEM_ARGUMENTS_8 a0, a1, a2, a3, a4, a5, a6, a7

/// `first`, followed by the arguments of an operation.
#define ZEM_AFTER(first, arity) ZEM_JOIN(first, ZEM_ARGUMENTS_##arity)
#define ZEM_JOIN(first, ...) first __VA_OPT__(,) __VA_ARGS__

/// Applies `macro` to each of up to 80 parenthesised argument lists.
#define ZEM_FOR_EACH(macro, ...) __VA_OPT__(ZEM_SCAN_64(ZEM_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ZEM_FOR_EACH_STEP(macro, arguments, ...) \
  macro arguments __VA_OPT__(ZEM_FOR_EACH_NEXT ZEM_PARENTHESES(macro, __VA_ARGS__))
#define ZEM_FOR_EACH_NEXT() ZEM_FOR_EACH_STEP
#define ZEM_PARENTHESES ()
#define ZEM_SCAN_64(...) ZEM_SCAN_16(ZEM_SCAN_16(ZEM_SCAN_16(ZEM_SCAN_16(__VA_ARGS__))))
#define ZEM_SCAN_16(...) ZEM_SCAN_4(ZEM_SCAN_4(ZEM_SCAN_4(ZEM_SCAN_4(__VA_ARGS__))))
#define ZEM_SCAN_4(...) ZEM_SCAN_1(ZEM_SCAN_1(ZEM_SCAN_1(ZEM_SCAN_1(__VA_ARGS__))))
#define ZEM_SCAN_1(...) __VA_ARGS__
// clang-format on
