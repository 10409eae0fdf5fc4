// Private to the platform: the memory of the small objects that a model makes by the million.
//
// Cells of one size are cut from blocks aligned to their size, so that a cell finds its block from
// its address and carries no header of the allocator. The blocks are cut from regions mapped for
// them that the kernel is asked to back with huge pages: a model of many thousand objects reads
// them all over, and with small pages each 4 KB costs a fault when it is first touched, and most
// reads a miss in the translation of addresses. A block that holds no cell any more serves the next
// block that any size needs, but for one that each size keeps, so that making and dropping one
// object in turn does not take and give back a block each time. The libraries run on one thread.
//
// A process that has made and dropped a model makes the next one in the same memory, and that one
// must lie as the first did: the objects of one size one after the other, in blocks that follow
// one another. So no cell outlives its block's last object, and blocks are handed out in order.

#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
#include <tuple>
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

/// Blocks of cells outside the sanitizer. The memory is never given back to the system, and the
/// block handed out is always the first free one, in the order in which the regions were mapped and
/// by address within each: once a model has gone, the next is laid out as in a fresh process, not
/// in the order in which the blocks of the one before were emptied.
class BlockSource {
 public:
  static constexpr std::size_t kBlockBytes = 4096;

  void* Take();
  void Give(void* block);

  /// The memory mapped for cells so far, which the allocator's statistics do not see.
  std::size_t MappedBytes() const { return _mappedBytes; }

 private:
  /// A huge page on the usual machines. Regions are mapped on their own alignment, so that each
  /// may lie in one, and so that a block finds its region from its address.
  static constexpr std::size_t kRegionBytes = std::size_t{2} << 20;
  static constexpr std::size_t kBlocksPerRegion = kRegionBytes / kBlockBytes;
  static constexpr std::size_t kWordBits = 64;

  /// The first block of each region, which holds no cells.
  struct Region {
    /// In the order of mapping.
    std::size_t number = 0;
    std::size_t freeBlocks = 0;
    /// A bit for each block that is free.
    std::array<std::uint64_t, kBlocksPerRegion / kWordBits> free{};
  };
  static_assert(sizeof(Region) <= kBlockBytes);

  static Region& RegionOf(void* block) {
    const std::size_t offset = reinterpret_cast<std::uintptr_t>(block) % kRegionBytes;
    return *reinterpret_cast<Region*>(static_cast<std::byte*>(block) - offset);
  }

  void MarkRoomy(const Region& region) {
    _roomy[region.number / kWordBits] |= std::uint64_t{1} << (region.number % kWordBits);
    _firstRoomyWord = std::min(_firstRoomyWord, region.number / kWordBits);
  }

  /// Maps a region, all of whose blocks are free, after the others.
  Region& NewRegion();

  /// The regions in the order of mapping, and a bit for each that has a free block. They grow by
  /// `std::realloc` and are never freed, so that blocks may still go after the end of main.
  Region** _regions = nullptr;
  std::uint64_t* _roomy = nullptr;
  std::size_t _regionCount = 0;
  std::size_t _capacity = 0;
  /// No word of `_roomy` before this one has a bit.
  std::size_t _firstRoomyWord = 0;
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
  /// Cells of a whole number of cache lines start on a line, so that none touches more lines than
  /// it fills; smaller ones on the largest power of two that divides their size.
  static constexpr std::size_t kCellAlignment =
      std::max(kAlignment, std::min(std::size_t{64}, kCellBytes & -kCellBytes));
  static constexpr std::size_t kFirstCell =
      (sizeof(Block) + kCellAlignment - 1) / kCellAlignment * kCellAlignment;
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
/// alignment: the cells of each step of size, which give their blocks back as the cells of one size
/// do. A model that has gone thus leaves no cells behind whose order would scatter the next one.
/// Under the address sanitizer each object has an allocation of its own, which its quarantine
/// keeps from serving the next object at once.
template <std::size_t kLargest>
class CellsBySize {
 public:
  static constexpr bool Fits(std::size_t bytes) { return bytes != 0 && bytes <= kLargest; }

  /// `bytes` must fit.
  void* Take(std::size_t bytes) {
#ifdef ZEM_CELLS_SANITIZED
    return ::operator new(bytes);
#else
    return kTakes[StepOf(bytes)](_cells);
#endif
  }

  /// Gives back a cell taken for `bytes`.
  void Give(void* cell, [[maybe_unused]] std::size_t bytes) {
#ifdef ZEM_CELLS_SANITIZED
    ::operator delete(cell);
#else
    kGives[StepOf(bytes)](_cells, cell);
#endif
  }

 private:
  static constexpr std::size_t kStep = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
  static constexpr std::size_t kSteps = kLargest / kStep;
  static_assert(kLargest % kStep == 0);

  template <std::size_t... kIndices>
  static std::tuple<Cells<(kIndices + 1) * kStep, kStep>...> AllCells(
      std::index_sequence<kIndices...>);
  using AllOf = decltype(AllCells(std::make_index_sequence<kSteps>()));

  template <std::size_t... kIndices>
  static constexpr auto Takes(std::index_sequence<kIndices...>) {
    return std::array<void* (*)(AllOf&), kSteps>{
        [](AllOf& all) { return std::get<kIndices>(all).Take(); }...};
  }
  template <std::size_t... kIndices>
  static constexpr auto Gives(std::index_sequence<kIndices...>) {
    return std::array<void (*)(AllOf&, void*), kSteps>{
        [](AllOf& all, void* cell) { std::get<kIndices>(all).Give(cell); }...};
  }
  static constexpr auto kTakes = Takes(std::make_index_sequence<kSteps>());
  static constexpr auto kGives = Gives(std::make_index_sequence<kSteps>());

  static constexpr std::size_t StepOf(std::size_t bytes) { return (bytes - 1) / kStep; }

  AllOf _cells;
};

}  // namespace zenthra
