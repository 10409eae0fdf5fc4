/*
 * Holds the edges of a list attribute in a doubly linked list and manages the external name that
 * an edge may own. Insert takes over an edge and Take hands it back; both keep the ends, the size
 * and the cursor in step, and note the change in the stamps. At moves the cursor, even on a const
 * list.
 */
#include "platform/features/Edge.h"

#include <cstdlib>

#include "platform/features/StructureStamp.h"
#include "platform/features/ZEMSpecObject.h"
#include "platform/runtime/Cells.h"

namespace zenthra {
namespace {

constinit CellsOf<Edge> cells;
constinit CellsOf<EdgeList> lists;

}  // namespace

void* Edge::operator new(std::size_t) { return cells.Take(); }

void Edge::operator delete(void* edge) { cells.Give(edge); }

void* EdgeList::operator new(std::size_t) { return lists.Take(); }

void EdgeList::operator delete(void* list) { lists.Give(list); }

Edge::~Edge() {
  NoteRelease();
  ZEMSpecObject::Disconnect(*this);
  ForgetExternal();
}

void Edge::SetExternal(ExternalName name) {
  // _external shares its storage with previousIn, so on an edge with a target this would delete a
  // neighbour in the chain as if it were a name.
  delete std::exchange(_external, new ExternalName(std::move(name)));
}

void Edge::ForgetExternal() {
  if (!target) delete std::exchange(_external, nullptr);
}

Edge* EdgeList::At(int position) const {
  if (position < 1 || position > _size) return nullptr;
  // Without a cursor the distance counts as _size, which is more than from either end, so an end
  // is taken. With 10 edges and the cursor at 5, position 6 is one step away, while position 9 is
  // reached from the last edge.
  const int fromCursor = _cursor ? std::abs(position - _cursorPosition) : _size;
  if (position - 1 < fromCursor && position - 1 <= _size - position) {
    _cursor = _first;
    _cursorPosition = 1;
  } else if (_size - position < fromCursor) {
    _cursor = _last;
    _cursorPosition = _size;
  }
  // NOLINTBEGIN(clang-analyzer-core.NullDereference): without a cursor, one of the ends is taken.
  for (; _cursorPosition < position; ++_cursorPosition) _cursor = _cursor->next;
  for (; _cursorPosition > position; --_cursorPosition) _cursor = _cursor->previous;
  // NOLINTEND(clang-analyzer-core.NullDereference)
  return _cursor;
}

Edge& EdgeList::Insert(std::unique_ptr<Edge> edge, Edge* before) {
  NoteStructureChange();
  if (before) NoteRelease();
  Edge* inserted = edge.release();
  inserted->next = before;
  inserted->previous = before ? before->previous : _last;
  (inserted->previous ? inserted->previous->next : _first) = inserted;
  (before ? before->previous : _last) = inserted;
  // The edges behind the new one move up a position, so the cursor may no longer match its number.
  // Appending moves none.
  if (before) _cursor = nullptr;
  ++_size;
  return *inserted;
}

std::unique_ptr<Edge> EdgeList::Take(Edge& edge) {
  NoteRelease();
  // When the cursor's own edge goes, the cursor falls back to the one before, whose position is
  // one less. Otherwise it is dropped, and its position means nothing until At sets it again.
  _cursor = _cursor == &edge ? edge.previous : nullptr;
  --_cursorPosition;
  (edge.previous ? edge.previous->next : _first) = edge.next;
  (edge.next ? edge.next->previous : _last) = edge.previous;
  edge.previous = edge.next = nullptr;
  --_size;
  return std::unique_ptr<Edge>(&edge);
}

}  // namespace zenthra
