// Declaring and binding a scripting interface.
//
// It is declared like any interface, derived from IDispatch, with ZEM_SCRIPTABLE in place of
// ZEM_FORWARDER; that one list gives both its adapters and its dispatch by name:
//
//   ZEM_SCRIPTABLE(ZEMIAProducts, (Item, 2), (Remove, 1));
//   ZEM_SCRIPT_TIE(ZEMIAProducts, ZEMIAProductsImpl);
//
// Operations give an HRESULT and are not overloaded. Their parameters are int, double,
// enumerations, VARIANT_BOOL, BSTR, VARIANT, SAFEARRAY and pointers to interfaces. A non-const
// reference to one of these, or to a SAFEARRAY*, is an out-value that then belongs to the caller.

#pragma once

#include <array>

#include "platform/runtime/Binding.h"
#include "platform/scripting/Marshalling.h"

namespace zenthra {

struct ScriptCall {
  IDispatch& object;
  DISPID method;
  std::span<const void* const> arguments;  ///< Their addresses.
};

/// A host's exits around the calls of scripting interfaces, from scripts and from C++ alike.
class ScriptCallExits {
 public:
  /// Gives a token for ExitAfterCall, which is not called when the operation throws.
  virtual std::intptr_t ExitBeforeCall(const ScriptCall& call) = 0;
  virtual void ExitAfterCall(const ScriptCall& call, std::intptr_t token, HRESULT result) = 0;

 protected:
  ~ScriptCallExits() = default;
};

/// The exits in force, or null. The host keeps them alive.
ZEM_EXPORT ScriptCallExits*& CurrentScriptCallExits();

/// The operations of an interface, in the order of their numbers.
class ZEM_EXPORT DispatchTable {
 public:
  using Invoker = HRESULT (*)(IDispatch&, std::span<const VARIANT>, std::vector<VARIANT>&);

  explicit DispatchTable(void (*fill)(DispatchTable&)) { fill(*this); }

  void Add(std::string_view name, Invoker invoker) { _operations.push_back({name, invoker}); }
  HRESULT Find(std::string_view name, DISPID& oId) const;
  HRESULT Invoke(IDispatch& face, DISPID id, std::span<const VARIANT> arguments,
                 std::vector<VARIANT>& oResults) const;

 private:
  std::vector<std::pair<std::string_view, Invoker>> _operations;
};

/// Specialised by ZEM_SCRIPTABLE.
template <class Interface>
struct ScriptedOperations;

template <>
struct ScriptedOperations<IDispatch> {
  static constexpr int kWithBases = 0;
  template <class = void>
  static void AddTo(DispatchTable&) {}
};

template <class Adapter>
class Forwarder<IDispatch, Adapter> : public Adapter {};

template <class Interface, class Class, bool kRunsExits>
class BasicScriptTie : public Tie<Interface, Class> {
 public:
  const char* GetInterfaceName() final { return Interface::ClassName(); }
  HRESULT GetIDsOfNames(std::string_view name, DISPID& oId) final {
    return Table().Find(name, oId);
  }
  HRESULT Invoke(DISPID id, std::span<const VARIANT> arguments,
                 std::vector<VARIANT>& oResults) final {
    return Table().Invoke(*this, id, arguments, oResults);
  }

 protected:
  /// `index` counts from 0 among the own operations of `Declaring`.
  template <class Declaring, int index, class Operation, class... Arguments>
  HRESULT Run(Operation operation, Arguments&... arguments) {
    ScriptCallExits* exits = kRunsExits ? CurrentScriptCallExits() : nullptr;
    if (!exits) return operation(arguments...);
    constexpr int kBefore =
        ScriptedOperations<Interface>::kWithBases - ScriptedOperations<Declaring>::kWithBases;
    const std::array<const void*, sizeof...(Arguments)> addresses{&arguments...};
    const ScriptCall call{*this, kBefore + index + 1, addresses};
    const std::intptr_t token = exits->ExitBeforeCall(call);
    const HRESULT result = operation(arguments...);
    exits->ExitAfterCall(call, token, result);
    return result;
  }

 private:
  static const DispatchTable& Table() {
    static const DispatchTable table(&ScriptedOperations<Interface>::template AddTo<>);
    return table;
  }
};

template <class Interface, class Class>
using ScriptTie = BasicScriptTie<Interface, Class, true>;

template <class Interface, class Class>
using ScriptTieWithoutExits = BasicScriptTie<Interface, Class, false>;

}  // namespace zenthra

#define ZEM_SCRIPT_TIE(Interface, Class) ZEM_TIE_WITH(::zenthra::ScriptTie, Interface, Class)
#define ZEM_SCRIPT_TIE_WITHOUT_EXITS(Interface, Class) \
  ZEM_TIE_WITH(::zenthra::ScriptTieWithoutExits, Interface, Class)

#define ZEM_SCRIPTABLE(Name, ...)                                                                 \
  template <>                                                                                     \
  struct ScriptedOperations<Name> {                                                               \
    enum Index { ZEM_FOR_EACH(ZEM_SCRIPTED_INDEX, __VA_ARGS__) kOwn };                            \
    static constexpr int kWithBases = kOwn + ScriptedOperations<Name::BaseInterface>::kWithBases; \
    template <class Declaring = Name>                                                             \
    static void AddTo(DispatchTable& table) {                                                     \
      ZEM_FOR_EACH(ZEM_SCRIPTED_ENTRY, __VA_ARGS__)                                               \
      ScriptedOperations<typename Declaring::BaseInterface>::template AddTo<>(table);             \
    }                                                                                             \
  };                                                                                              \
  template <class Adapter>                                                                        \
  class Forwarder<Name, Adapter> : public Forwarder<Name::BaseInterface, Adapter> {               \
    using Forwarded = Name;                                                                       \
                                                                                                  \
   public:                                                                                        \
    ZEM_FOR_EACH(ZEM_SCRIPTED_FORWARD, __VA_ARGS__)                                               \
  }

// What follows is the machinery of ZEM_SCRIPTABLE.

// clang-format off
#define ZEM_SCRIPTED_INDEX(name, arity) name,
#define ZEM_SCRIPTED_ENTRY(name, arity) \
  table.Add(#name, &marshalling::Invoke<Declaring, &Declaring::name>);
#define ZEM_SCRIPTED_FORWARD(name, arity)                                                   \
  HRESULT name(ZEM_PARAMETERS_##arity(name, )) override {                                   \
    const auto call = [this](auto&... arguments) { return this->Target().name(arguments...); }; \
    return this->template Run<Forwarded, ScriptedOperations<Forwarded>::name>(              \
        ZEM_AFTER(call, arity));                                                            \
  }
// clang-format on
