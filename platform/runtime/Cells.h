// Private to the platform: the memory of the small objects that a model makes by the million.
//
// Cells of one size are cut from blocks aligned to their size, so that a cell finds its block from
// its address and carries no header of the allocator. The blocks, and the chunks of the cells of
// any size, are cut from regions mapped for them that the kernel is asked to back with huge pages:
// a model of many thousand objects reads them all over, and with small pages each 4 KB costs a
// fault when it is first touched, and most reads a miss in the translation of addresses. A block
// that holds no cell any more serves the next block that any size needs, but for one that each
// size keeps, so that making and dropping one object in turn does not take and give back a block
// each time. The libraries run on one thread.

#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

// Whether the address sanitizer watches: GCC says so by a macro, Clang by a feature.
#ifdef __has_feature
#if __has_feature(address_sanitizer)
#define ZEM_CELLS_SANITIZED
#endif
#endif
#ifdef __SANITIZE_ADDRESS__
#define ZEM_CELLS_SANITIZED
#endif

#ifdef ZEM_CELLS_SANITIZED
#include <sanitizer/asan_interface.h>
#endif

namespace zenthra {

/// Blocks of cells, and chunks of whole blocks, outside the sanitizer. The memory is never given
/// back.
class BlockSource {
 public:
  static constexpr std::size_t kBlockBytes = 4096;

  void* Take() {
    if (_free) return std::exchange(_free, *static_cast<void**>(_free));
    return TakeChunk<1>();
  }

  void Give(void* block) { *static_cast<void**>(block) = std::exchange(_free, block); }

  /// `kBlocks` blocks in a row, for good.
  template <std::size_t kBlocks>
  void* TakeChunk() {
    static_assert(kBlocks * kBlockBytes <= kRegionBytes);
    if (static_cast<std::size_t>(_end - _fresh) < kBlocks * kBlockBytes) NewRegion();
    return std::exchange(_fresh, _fresh + kBlocks * kBlockBytes);
  }

  /// The memory mapped for cells so far, which the allocator's statistics do not see.
  std::size_t MappedBytes() const { return _mappedBytes; }

 private:
  /// A huge page on the usual machines. Regions are mapped on their own alignment, so that each
  /// may lie in one.
  static constexpr std::size_t kRegionBytes = std::size_t{2} << 20;

  /// Leaves what is left of the current region to the free blocks, and goes on in a new one.
  void NewRegion();

  void* _free = nullptr;
  std::byte* _fresh = nullptr;
  std::byte* _end = nullptr;
  std::size_t _mappedBytes = 0;
};

inline constinit BlockSource theBlockSource;

template <std::size_t kCellBytes, std::size_t kAlignment>
class Cells {
 public:
  void* Take() {
    if (!_roomy) Link(_spare ? *std::exchange(_spare, nullptr) : NewBlock());
    Block& block = *_roomy;
    void* cell = block.free;
    if (cell) {
      Unpoison(cell, kCellBytes);
      block.free = *static_cast<void**>(cell);
    } else {
      cell = CellOf(block, block.fresh++);
      Unpoison(cell, kCellBytes);
    }
    if (++block.used == kCellsPerBlock) Unlink(block);
    return cell;
  }

  void Give(void* cell) {
    Block& block = BlockOf(cell);
    *static_cast<void**>(cell) = std::exchange(block.free, cell);
    Poison(cell, kCellBytes);
    if (block.used-- == kCellsPerBlock) Link(block);
    if (block.used == 0) Retire(block);
  }

 private:
  struct Block {
    Block* previous = nullptr;  ///< Among the blocks that have room.
    Block* next = nullptr;
    void* free = nullptr;  ///< The cell given back last, which holds the one given back before.
    std::uint32_t used = 0;
    std::uint32_t fresh = 0;  ///< The cells from here on have never been handed out.
  };

  static_assert(kCellBytes >= sizeof(void*) && kCellBytes % kAlignment == 0);
  static constexpr std::size_t kFirstCell =
      (sizeof(Block) + kAlignment - 1) / kAlignment * kAlignment;
#ifdef ZEM_CELLS_SANITIZED
  // A block for each cell, so that a cell that is never given back is reported as a leak of its
  // own, and one that is used after it went is poisoned.
  static constexpr std::size_t kBlockBytes = std::bit_ceil(kFirstCell + kCellBytes);
#else
  static constexpr std::size_t kBlockBytes = BlockSource::kBlockBytes;
#endif
  static constexpr std::uint32_t kCellsPerBlock = (kBlockBytes - kFirstCell) / kCellBytes;

  static void Poison([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes) {
#ifdef ZEM_CELLS_SANITIZED
    ASAN_POISON_MEMORY_REGION(memory, bytes);
#endif
  }

  static void Unpoison([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes) {
#ifdef ZEM_CELLS_SANITIZED
    ASAN_UNPOISON_MEMORY_REGION(memory, bytes);
#endif
  }

  static std::byte* CellOf(Block& block, std::uint32_t index) {
    return reinterpret_cast<std::byte*>(&block) + kFirstCell + index * kCellBytes;
  }

  static Block& BlockOf(void* cell) {
    const std::size_t offset = reinterpret_cast<std::uintptr_t>(cell) % kBlockBytes;
    return *reinterpret_cast<Block*>(static_cast<std::byte*>(cell) - offset);
  }

  static Block& NewBlock() {
#ifdef ZEM_CELLS_SANITIZED
    void* memory = ::operator new(kBlockBytes, std::align_val_t(kBlockBytes));
#else
    void* memory = theBlockSource.Take();
#endif
    auto* block = ::new (memory) Block();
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
#ifdef ZEM_CELLS_SANITIZED
      ::operator delete(&block, std::align_val_t(kBlockBytes));
#else
      theBlockSource.Give(&block);
#endif
      return;
    }
    block.free = nullptr;
    block.fresh = 0;
    _spare = &block;
  }

  Block* _roomy = nullptr;
  Block* _spare = nullptr;
};

/// The cells of objects of type T. They may go after the end of main: there is nothing to destroy.
template <class T>
using CellsOf = Cells<sizeof(T), alignof(T)>;

/// Cells for objects of any size up to `kLargest` and of the usual alignment, in steps of that
/// alignment. They are cut one after the other from large chunks, so that objects made together lie
/// together, and a cell given back serves its size again; the memory is not given back to the
/// allocator. Under the address sanitizer each object has an allocation of its own.
template <std::size_t kLargest>
class CellsBySize {
 public:
  static constexpr bool Fits(std::size_t bytes) { return bytes != 0 && bytes <= kLargest; }

  /// `bytes` must fit.
  void* Take(std::size_t bytes) {
#ifdef ZEM_CELLS_SANITIZED
    return ::operator new(bytes);
#else
    const std::size_t size = Rounded(bytes);
    if (void*& free = FreeOf(size)) return std::exchange(free, *static_cast<void**>(free));
    if (_left < size) {
      _next = static_cast<std::byte*>(theBlockSource.TakeChunk<kChunkBlocks>());
      _left = kChunkBytes;
    }
    _left -= size;
    return std::exchange(_next, _next + size);
#endif
  }

  /// Gives back a cell taken for `bytes`.
  void Give(void* cell, [[maybe_unused]] std::size_t bytes) {
#ifdef ZEM_CELLS_SANITIZED
    ::operator delete(cell);
#else
    void*& free = FreeOf(Rounded(bytes));
    *static_cast<void**>(cell) = std::exchange(free, cell);
#endif
  }

 private:
  static constexpr std::size_t kStep = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
  static constexpr std::size_t kChunkBlocks = 16;
  static constexpr std::size_t kChunkBytes = kChunkBlocks * BlockSource::kBlockBytes;
  static_assert(kLargest % kStep == 0 && kChunkBytes % kStep == 0);

  static constexpr std::size_t Rounded(std::size_t bytes) {
    return (bytes + kStep - 1) / kStep * kStep;
  }
  void*& FreeOf(std::size_t size) { return _free[size / kStep - 1]; }

  std::array<void*, kLargest / kStep> _free{};
  std::byte* _next = nullptr;
  std::size_t _left = 0;
};

}  // namespace zenthra
