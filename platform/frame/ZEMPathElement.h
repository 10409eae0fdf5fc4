// A selection: an object, the leaf, with the objects above it through which it was reached.

#pragma once

#include <deque>

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMPathElement);

class ZEM_EXPORT ZEMPathElement : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMPathElement);

 public:
  ZEMPathElement() = default;
  /// The path of one object; that of a product has its father products too.
  explicit ZEMPathElement(ObjectRef leaf);

  int GetSize() const { return static_cast<int>(_elements.size()); }
  /// From the top down to the leaf.
  ObjectList GetElements() const { return {_elements.begin(), _elements.end()}; }
  /// Both are null for an empty path.
  ZEMBaseUnknown* GetTopElement() const { return GetSize() ? _elements.front().get() : nullptr; }
  ZEMBaseUnknown* GetLeafElement() const { return GetSize() ? _elements.back().get() : nullptr; }

  /// Puts an object above all others.
  void AddFatherElement(ObjectRef object);
  void RemoveTopElement();

  /// After InitToLeafElement, NextFatherElement gives the leaf, then each of its fathers, then
  /// null.
  void InitToLeafElement() { _visited = 0; }
  ZEMBaseUnknown* NextFatherElement();

  /// The element nearest to the leaf that answers the interface.
  template <class Interface>
  Handle<Interface> FindElement() const {
    for (auto element = _elements.rbegin(); element != _elements.rend(); ++element) {
      if (Handle<Interface> face = *element) return face;
    }
    return nullptr;
  }

 private:
  std::deque<ZEMBaseUnknown_var> _elements;
  std::size_t _visited = 0;
};

/// The leaf of a path; any other object stands for itself.
inline ZEMBaseUnknown* LeafOf(ObjectRef selected) {
  const auto* path = As<ZEMPathElement>(selected);
  return path ? path->GetLeafElement() : selected.get();
}

}  // namespace zenthra
