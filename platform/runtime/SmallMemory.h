// Memory for the small objects and buffers that a model makes by the million. Where it is small it
// is cut from cells of its size, so that it carries no header of the allocator and lies beside what
// was made with it.

#pragma once

#include <cstddef>

#include "platform/runtime/Export.h"

namespace zenthra {

/// Given back with the size that it was taken for.
ZEM_EXPORT void* TakeSmallMemory(std::size_t bytes);
ZEM_EXPORT void GiveSmallMemory(void* memory, std::size_t bytes);

/// Small memory for the containers that the platform's objects hold.
template <class T>
struct SmallAllocator {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  using value_type = T;

  SmallAllocator() = default;
  template <class U>
  // NOLINTNEXTLINE(google-explicit-constructor): allocators of any type convert to one another.
  SmallAllocator(const SmallAllocator<U>& /*other*/) {}

  T* allocate(std::size_t count) { return static_cast<T*>(TakeSmallMemory(count * sizeof(T))); }
  void deallocate(T* memory, std::size_t count) { GiveSmallMemory(memory, count * sizeof(T)); }

  friend bool operator==(const SmallAllocator& /*left*/, const SmallAllocator& /*right*/) {
    return true;
  }
};

}  // namespace zenthra
