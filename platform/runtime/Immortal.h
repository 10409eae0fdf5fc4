// Process-wide state that exists on first use and is never destroyed.
//
// Static initialisers register in any order, and handles may be released while the process exits,
// so a registry can be neither an ordinary global nor an ordinary function-local static:
//
//   static Immortal<Registry> registry;

#pragma once

#include <new>
#include <utility>

namespace zenthra {

template <class T>
class Immortal {
 public:
  template <class... Arguments>
  explicit Immortal(Arguments&&... arguments) {
    ::new (_storage) T(std::forward<Arguments>(arguments)...);
  }
  Immortal(const Immortal&) = delete;
  Immortal& operator=(const Immortal&) = delete;

  T* get() { return std::launder(reinterpret_cast<T*>(_storage)); }
  T* operator->() { return get(); }
  T& operator*() { return *get(); }

 private:
  alignas(T) unsigned char _storage[sizeof(T)];
};

}  // namespace zenthra
