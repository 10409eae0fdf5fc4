// What a walk over the model needs in place of recursion: a visited set and an explicit stack.

#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/runtime/Handle.h"

namespace zenthra {

/// A set of objects by identity. It keeps its members alive.
class IdentitySet {
 public:
  IdentitySet() = default;
  template <class Range>
  explicit IdentitySet(const Range& objects) {
    for (const auto& object : objects) Insert(object);
  }

  /// Whether the object is new to the set.
  bool Insert(ObjectRef object) { return _members.emplace(object.get()).second; }
  /// Whether the object was in the set.
  bool Erase(ObjectRef object) { return _members.erase(object.get()) != 0; }
  bool Contains(ObjectRef object) const { return _members.contains(object.get()); }
  std::size_t size() const { return _members.size(); }
  bool empty() const { return _members.empty(); }

 private:
  std::unordered_set<ZEMBaseUnknown_var> _members;
};

template <class Value>
using IdentityMap = std::unordered_map<ZEMBaseUnknown_var, Value>;

template <class T>
T Pop(std::vector<T>& stack) {
  T top = std::move(stack.back());
  stack.pop_back();
  return top;
}

/// The objects from the start of a depth-first walk down to the current one. A walk that enters
/// each object through it takes every path, as a recursion would, and still ends when a path leads
/// back into itself.
class Path {
 public:
  /// Takes the object at that depth below the start; false when it is already above it.
  bool Enter(ObjectRef object, std::size_t depth) {
    while (_objects.size() > depth) {
      if (_objects.size() > kScanned) _deep.Erase(_objects.back());
      _objects.pop_back();
    }
    if (Contains(object)) return false;
    if (_objects.size() >= kScanned) _deep.Insert(object);
    _objects.push_back(object.get());
    return true;
  }

  /// Whether the object is on the path as it stands.
  bool Contains(ObjectRef object) const {
    const auto top =
        _objects.begin() + static_cast<std::ptrdiff_t>(std::min(_objects.size(), kScanned));
    return std::find(_objects.begin(), top, object.get()) != top || _deep.Contains(object);
  }

 private:
  /// Most paths are a few objects long, and a look along them costs less than a set that allocates
  /// for each object entered: only the objects beyond these are kept in one as well.
  static constexpr std::size_t kScanned = 16;

  std::vector<ZEMBaseUnknown_var> _objects;
  IdentitySet _deep;
};

/// Pushes the elements so that they are popped in their own order.
template <class T, class Range>
void PushReversed(std::vector<T>& stack, const Range& elements) {
  for (auto element = std::end(elements); element != std::begin(elements);) {
    stack.push_back(*--element);
  }
}

/// A range from last to first. Given a temporary, it keeps it alive for the loop.
template <class Range>
class Reversed {
 public:
  explicit Reversed(Range&& range) : _range(std::forward<Range>(range)) {}
  auto begin() const { return std::make_reverse_iterator(std::end(_range)); }
  auto end() const { return std::make_reverse_iterator(std::begin(_range)); }

 private:
  Range _range;
};

template <class Range>
Reversed(Range&&) -> Reversed<Range>;

}  // namespace zenthra
