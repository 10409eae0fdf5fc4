// A vector in small memory for values that may move by their bytes: values that hold numbers and
// owning pointers, and whose own address nothing keeps. Growing it copies the bytes, where a
// std::vector would move each value and then destroy what is left behind, one value at a time.

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/runtime/SmallMemory.h"

namespace zenthra {

template <class T>
class RelocatableVector {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

 public:
  RelocatableVector() = default;
  RelocatableVector(const RelocatableVector&) = delete;
  RelocatableVector& operator=(const RelocatableVector&) = delete;
  RelocatableVector(RelocatableVector&& other) noexcept
      : _data(std::exchange(other._data, nullptr)),
        _size(std::exchange(other._size, 0)),
        _capacity(std::exchange(other._capacity, 0)) {}

  /// The values that this held go once it holds the new ones, as with a std::vector: a value that
  /// looks at its owner as it goes finds it empty already.
  RelocatableVector& operator=(RelocatableVector&& other) noexcept {
    const RelocatableVector former(std::move(*this));
    std::swap(_data, other._data);
    std::swap(_size, other._size);
    std::swap(_capacity, other._capacity);
    return *this;
  }

  ~RelocatableVector() {
    std::destroy_n(_data, _size);
    if (_data) GiveSmallMemory(_data, _capacity * sizeof(T));
  }

  T* begin() { return _data; }
  T* end() { return _data + _size; }
  const T* begin() const { return _data; }
  const T* end() const { return _data + _size; }
  T* data() { return _data; }
  const T* data() const { return _data; }
  std::size_t size() const { return _size; }
  std::size_t capacity() const { return _capacity; }
  bool empty() const { return _size == 0; }

  void reserve(std::size_t capacity) {
    if (capacity <= _capacity) return;
    auto* grown = static_cast<T*>(TakeSmallMemory(capacity * sizeof(T)));
    if (_data) {
      std::memcpy(static_cast<void*>(grown), static_cast<const void*>(_data), _size * sizeof(T));
      GiveSmallMemory(_data, _capacity * sizeof(T));
    }
    _data = grown;
    _capacity = static_cast<std::uint32_t>(capacity);
  }

  template <class... Arguments>
  T& emplace_back(Arguments&&... arguments) {
    if (_size == _capacity) reserve(_capacity == 0 ? 1 : 2 * _capacity);
    T* added = std::construct_at(_data + _size, std::forward<Arguments>(arguments)...);
    ++_size;
    return *added;
  }

  /// Gives where the value after the erased one now lies.
  T* erase(T* position) {
    std::destroy_at(position);
    std::memmove(static_cast<void*>(position), static_cast<const void*>(position + 1),
                 (end() - position - 1) * sizeof(T));
    --_size;
    return position;
  }

 private:
  T* _data = nullptr;
  /// Such vectors hold a handful of values, and there are millions of them.
  std::uint32_t _size = 0;
  std::uint32_t _capacity = 0;
};

}  // namespace zenthra
