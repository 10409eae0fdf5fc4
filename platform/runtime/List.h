// The lists that cross interfaces. Positions count from 1; 0 means "absent".

#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/runtime/Handle.h"
#include "platform/runtime/ZEMUnicodeString.h"

namespace zenthra {

[[noreturn]] ZEM_EXPORT void ThrowErrorOutOfRange(int position, int size);

/// A list may hold duplicates and empty handles. One that is searched again and again indexes
/// itself, so that searches may alternate with appends at no cost. A position outside the list
/// throws an error. Appending invalidates iterators: read a growing list by position.
template <class T>
class List {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;
  using iterator = const_iterator;

  List() = default;
  List(std::initializer_list<T> elements) : _elements(elements) {}
  explicit List(std::vector<T> elements) : _elements(std::move(elements)) {}
  template <std::input_iterator Iterator>
  List(Iterator first, Iterator last) : _elements(first, last) {}
  List(const List& other) : _elements(other._elements) {}
  List(List&&) noexcept = default;
  // NOLINTNEXTLINE(cert-oop54-cpp,misc-unconventional-assign-operator): copies, then moves.
  List& operator=(const List& other) { return *this = List(other); }
  List& operator=(List&&) noexcept = default;

  int Size() const { return static_cast<int>(_elements.size()); }
  bool empty() const { return _elements.empty(); }
  const_iterator begin() const { return _elements.begin(); }
  const_iterator end() const { return _elements.end(); }

  T operator[](int position) const { return _elements[Offset(position, Size())]; }

  /// The first element, or an empty value when there is none.
  T FirstOrEmpty() const { return empty() ? T() : _elements.front(); }

  /// The position of the first occurrence, or 0.
  int Locate(const T& element) const {
    if (Size() > kScannedSize) {
      if (!_index) _index = std::make_unique<Index>();
      if (++_index->searches > kScannedSearches) return LocateByIndex(element);
    }
    const auto found = std::find(begin(), end(), element);
    return found == end() ? 0 : static_cast<int>(found - begin()) + 1;
  }
  bool Contains(const T& element) const { return Locate(element) != 0; }

  void Reserve(int size) { _elements.reserve(size); }
  void Append(T element) { _elements.push_back(std::move(element)); }

  /// Appends the elements of any range, converting each.
  template <class Range>
  void AppendAll(const Range& elements) {
    if (static_cast<const void*>(&elements) == this) return AppendCopyOfItself();
    for (const auto& element : elements) _elements.push_back(element);
  }

  /// `position` may be one past the end.
  void InsertAt(int position, T element) {
    const std::size_t offset = Offset(position, Size() + 1);
    Edit().insert(begin() + offset, std::move(element));
  }

  void Replace(int position, T element) { Edit()[Offset(position, Size())] = std::move(element); }

  void RemovePosition(int position) {
    const std::size_t offset = Offset(position, Size());
    Edit().erase(begin() + offset);
  }

  /// Removes the first occurrence and gives its former position, or 0.
  int RemoveValue(const T& element) {
    const int position = Locate(element);
    if (position != 0) RemovePosition(position);
    return position;
  }

  template <class Test>
  void RemoveIf(Test test) {
    std::erase_if(Edit(), test);
  }

  void RemoveAll() { Edit().clear(); }

  /// Keeps the first occurrences, in their order.
  void RemoveDuplicates() {
    if (Size() <= kScannedSize) {
      auto& elements = Edit();
      auto kept = elements.begin();
      for (T& element : elements) {
        if (std::find(elements.begin(), kept, element) == kept) std::swap(*kept++, element);
      }
      elements.erase(kept, elements.end());
    } else {
      std::unordered_set<T> seen;
      RemoveIf([&seen](const T& element) { return !seen.insert(element).second; });
    }
  }

  /// The elements of `a` that are also in `b`, in the order of `a`.
  static List Intersection(const List& a, const List& b) {
    List common;
    for (const T& element : a) {
      if (b.Contains(element)) common.Append(element);
    }
    return common;
  }

  /// A stable merge sort, which stays in bounds even when `less` is inconsistent.
  template <class Less>
  void QuickSort(Less less) {
    auto& elements = Edit();
    std::vector<T> merged(elements.size());
    const auto at = [&elements](std::size_t offset) {
      return elements.begin() + std::min(offset, elements.size());
    };
    for (std::size_t run = 1; run < elements.size(); run *= 2) {
      for (std::size_t first = 0; first < elements.size(); first += 2 * run) {
        std::merge(at(first), at(first + run), at(first + run), at(first + 2 * run),
                   merged.begin() + first, less);
      }
      elements.swap(merged);
    }
  }

  friend bool operator==(const List& a, const List& b) { return a._elements == b._elements; }

 private:
  static constexpr int kScannedSize = 16;
  static constexpr std::size_t kScannedSearches = 8;

  struct Index {
    std::unordered_map<T, int> firstPositions;
    int covered = 0;
    std::size_t searches = 0;
  };

  static std::size_t Offset(int position, int size) {
    if (position < 1 || position > size) ThrowErrorOutOfRange(position, size);
    return position - 1;
  }

  /// The elements, for any change but an append.
  std::vector<T>& Edit() {
    _index.reset();
    return _elements;
  }

  void AppendCopyOfItself() {
    for (std::size_t i = 0, size = _elements.size(); i < size; ++i) Append(_elements[i]);
  }

  int LocateByIndex(const T& element) const {
    for (int& covered = _index->covered; covered < Size(); ++covered) {
      _index->firstPositions.try_emplace(_elements[covered], covered + 1);
    }
    const auto found = _index->firstPositions.find(element);
    return found == _index->firstPositions.end() ? 0 : found->second;
  }

  std::vector<T> _elements;
  mutable std::unique_ptr<Index> _index;
};

using ZEMListValZEMBaseUnknown_var = List<ZEMBaseUnknown_var>;
using ZEMListValZEMUnicodeString = List<ZEMUnicodeString>;
using ZEMRawCollint = List<int>;
using ZEMRawCollPV = List<void*>;

/// The short names that implementations use.
using ObjectList = ZEMListValZEMBaseUnknown_var;
using TextList = ZEMListValZEMUnicodeString;

extern template class ZEM_EXPORT List<ZEMBaseUnknown_var>;
extern template class ZEM_EXPORT List<ZEMUnicodeString>;

/// Takes over a new list that an operation has handed out. No list reads as an empty one.
template <class T>
List<T> Take(List<T>* handedOut) {
  const std::unique_ptr<List<T>> owned(handedOut);
  return owned ? std::move(*owned) : List<T>();
}

/// A new list for a caller who will delete it.
template <class T>
[[nodiscard]] List<T>* HandOut(List<T> list) {
  return new List<T>(std::move(list));
}

/// The list that a caller has passed to be appended to; where it has passed none, a new one.
template <class T>
List<T>& ListAt(List<T>** ioList) {
  if (!*ioList) *ioList = HandOut(List<T>());
  return **ioList;
}

/// The elements that answer `Interface`, in their order.
template <class Interface, class Range>
std::vector<Handle<Interface>> Answering(const Range& objects) {
  std::vector<Handle<Interface>> faces;
  for (const auto& object : objects) {
    if (Handle<Interface> face = object) faces.push_back(std::move(face));
  }
  return faces;
}

}  // namespace zenthra
