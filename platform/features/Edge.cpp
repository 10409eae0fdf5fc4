#include "platform/features/Edge.h"

#include <cstdlib>
#include <new>
#include <utility>

#include "platform/features/StructureStamp.h"
#include "platform/features/ZEMSpecObject.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

namespace zenthra {
namespace {

/// A block of cells for edges. It is aligned to its size, so that a cell finds its block.
struct Block {
  Block* previous = nullptr;  ///< Among the blocks that have room.
  Block* next = nullptr;
  void* free = nullptr;  ///< The cell given back last, which holds the one given back before.
  std::uint32_t used = 0;
  std::uint32_t fresh = 0;  ///< The cells from here on have never been handed out.
};

constexpr std::size_t kBlockBytes = 4096;
constexpr std::size_t kFirstCell =
    (sizeof(Block) + alignof(Edge) - 1) / alignof(Edge) * alignof(Edge);
constexpr std::uint32_t kCellsPerBlock = (kBlockBytes - kFirstCell) / sizeof(Edge);

/// A cell that is not handed out may not be read, but by the pool.
void Poison([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes) {
#ifdef __SANITIZE_ADDRESS__
  ASAN_POISON_MEMORY_REGION(memory, bytes);
#endif
}

void Unpoison([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes) {
#ifdef __SANITIZE_ADDRESS__
  ASAN_UNPOISON_MEMORY_REGION(memory, bytes);
#endif
}

std::byte* CellOf(Block& block, std::uint32_t index) {
  return reinterpret_cast<std::byte*>(&block) + kFirstCell + index * sizeof(Edge);
}

Block& BlockOf(void* cell) {
  const std::size_t offset = reinterpret_cast<std::uintptr_t>(cell) % kBlockBytes;
  return *reinterpret_cast<Block*>(static_cast<std::byte*>(cell) - offset);
}

/// The memory of all edges. A block that holds none goes back to the allocator, but for one that
/// is kept, so that making and dropping an edge in turn does not take and give back a block.
class EdgeCells {
 public:
  void* Take() {
    if (!_roomy) Link(_spare ? *std::exchange(_spare, nullptr) : NewBlock());
    Block& block = *_roomy;
    void* cell = block.free;
    if (cell) {
      Unpoison(cell, sizeof(Edge));
      block.free = *static_cast<void**>(cell);
    } else {
      cell = CellOf(block, block.fresh++);
      Unpoison(cell, sizeof(Edge));
    }
    if (++block.used == kCellsPerBlock) Unlink(block);
    return cell;
  }

  void Give(void* cell) {
    Block& block = BlockOf(cell);
    *static_cast<void**>(cell) = std::exchange(block.free, cell);
    Poison(cell, sizeof(Edge));
    if (block.used-- == kCellsPerBlock) Link(block);
    if (block.used == 0) Retire(block);
  }

 private:
  static Block& NewBlock() {
    auto* block = ::new (::operator new(kBlockBytes, std::align_val_t(kBlockBytes))) Block();
    Poison(CellOf(*block, 0), kBlockBytes - kFirstCell);
    return *block;
  }

  void Link(Block& block) {
    block.previous = nullptr;
    block.next = std::exchange(_roomy, &block);
    if (block.next) block.next->previous = &block;
  }

  void Unlink(Block& block) {
    (block.previous ? block.previous->next : _roomy) = block.next;
    if (block.next) block.next->previous = block.previous;
    block.previous = block.next = nullptr;
  }

  void Retire(Block& block) {
    Unlink(block);
    if (_spare) {
      ::operator delete(&block, std::align_val_t(kBlockBytes));
      return;
    }
    block.free = nullptr;
    block.fresh = 0;
    _spare = &block;
  }

  Block* _roomy = nullptr;
  Block* _spare = nullptr;
};

/// Edges may go after the end of main: the pool has nothing to destroy.
constinit EdgeCells cells;

}  // namespace

void* Edge::operator new(std::size_t) { return cells.Take(); }

void Edge::operator delete(void* edge) { cells.Give(edge); }

Edge::~Edge() {
  NoteRelease();
  ZEMSpecObject::Disconnect(*this);
  ForgetExternal();
}

void Edge::SetExternal(ExternalName name) {
  delete std::exchange(_external, new ExternalName(std::move(name)));
}

void Edge::ForgetExternal() {
  if (!target) delete std::exchange(_external, nullptr);
}

Edge* EdgeList::At(int position) const {
  if (position < 1 || position > _size) return nullptr;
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
  if (before) _cursor = nullptr;
  ++_size;
  return *inserted;
}

std::unique_ptr<Edge> EdgeList::Take(Edge& edge) {
  NoteRelease();
  _cursor = _cursor == &edge ? edge.previous : nullptr;
  --_cursorPosition;
  (edge.previous ? edge.previous->next : _first) = edge.next;
  (edge.next ? edge.next->previous : _last) = edge.previous;
  edge.previous = edge.next = nullptr;
  --_size;
  return std::unique_ptr<Edge>(&edge);
}

}  // namespace zenthra
