// How one feature points at another.
//
// An edge belongs to an attribute of its source. It is also chained into the list of the edges that
// arrive at its target, in the order in which they were set: that list is the inverse index. Both
// chains are intrusive, so an edge leaves them in constant time.

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/features/ZEMISpecAttrKey.h"

namespace zenthra {

/// Names a feature of another document, whether or not that document is loaded.
struct ExternalName {
  ZEMUnicodeString document;     ///< The storage name, or the name of a built-in catalog.
  std::uint64_t documentId = 0;  ///< Tells the document from another of the same name.
  std::uint32_t container = 0;
  std::uint32_t feature = 0;
  ZEMUnicodeString builtIn;  ///< The name of a built-in feature, which has no lasting identifier.

  friend bool operator==(const ExternalName&, const ExternalName&) = default;
};

struct Edge final {
  Edge(ZEMSpecObject* from, AttributeId via) : source(from), attribute(via) {}
  Edge(const Edge&) = delete;
  Edge& operator=(const Edge&) = delete;
  ~Edge();

  /// Edges come by the million: they are cut from blocks of their own, without a header each.
  static void* operator new(std::size_t size);
  static void operator delete(void* edge);

  /// What names the target of a link to a document that is not loaded; otherwise null.
  const ExternalName* External() const { return target ? nullptr : _external; }
  /// Only for an edge without a target.
  void SetExternal(ExternalName name);
  void ForgetExternal();

  ZEMSpecObject* source;
  /// Null for a link to a document that is not loaded.
  ZEMSpecObject* target = nullptr;
  /// The circular chain of the target's incoming edges. An edge without a target is in no chain,
  /// and owns its external name in that place: edges are a quarter of a model's memory.
  union {
    Edge* previousIn;
    ExternalName* _external = nullptr;
  };
  Edge* nextIn = nullptr;
  /// The chain of the list that holds the edge, if any.
  Edge* previous = nullptr;
  Edge* next = nullptr;
  AttributeId attribute;
  /// Not 0 when the edge points at one attribute of the target: a binding, or a parameter.
  AttributeId targetAttribute = 0;
};

/// The edges of a list attribute, which it owns. Reading by neighbouring positions is cheap.
class EdgeList {
 public:
  EdgeList() = default;
  EdgeList(const EdgeList&) = delete;
  EdgeList& operator=(const EdgeList&) = delete;
  ~EdgeList() {
    while (_first) Take(*_first);
  }

  /// Lists come by the million as well, a relation alone has two: they are cut from blocks too.
  static void* operator new(std::size_t size);
  static void operator delete(void* list);

  int Size() const { return _size; }
  Edge* First() const { return _first; }
  Edge* Last() const { return _last; }

  /// Null outside 1 to Size().
  Edge* At(int position) const;

  /// Inserts before `before`; null appends.
  Edge& Insert(std::unique_ptr<Edge> edge, Edge* before = nullptr);
  std::unique_ptr<Edge> Take(Edge& edge);

 private:
  Edge* _first = nullptr;
  Edge* _last = nullptr;
  mutable Edge* _cursor = nullptr;
  mutable int _cursorPosition = 0;
  int _size = 0;
};

}  // namespace zenthra
