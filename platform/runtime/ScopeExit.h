// Doing something on every way out of a scope.

#pragma once

#include <type_traits>
#include <utility>

namespace zenthra {

/// Runs an action, which must not throw, when the scope ends.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : _action(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { _action(); }

 private:
  Action _action;
};

/// Gives a variable another value until the scope ends.
template <class T>
class [[nodiscard]] ScopedValue {
 public:
  ScopedValue(T& variable, std::type_identity_t<T> value)
      : _variable(variable), _former(std::exchange(variable, std::move(value))) {}
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;
  ~ScopedValue() { _variable = std::move(_former); }

 private:
  T& _variable;
  T _former;
};

}  // namespace zenthra
