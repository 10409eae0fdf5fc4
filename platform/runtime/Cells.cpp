#include "platform/runtime/Cells.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "platform/runtime/MappedMemory.h"

namespace zenthra {

void* BlockSource::Take() {
  const std::size_t words = (_regionCount + kWordBits - 1) / kWordBits;
  while (_firstRoomyWord < words && _roomy[_firstRoomyWord] == 0) ++_firstRoomyWord;
  Region& region =
      _firstRoomyWord == words
          ? NewRegion()
          : *_regions[_firstRoomyWord * kWordBits +
                      static_cast<std::size_t>(std::countr_zero(_roomy[_firstRoomyWord]))];
  std::size_t word = 0;
  while (region.free[word] == 0) ++word;
  const std::uint64_t bits = region.free[word];
  region.free[word] = bits & (bits - 1);
  if (--region.freeBlocks == 0) {
    _roomy[region.number / kWordBits] &= ~(std::uint64_t{1} << (region.number % kWordBits));
  }
  const auto bit = static_cast<std::size_t>(std::countr_zero(bits));
  return reinterpret_cast<std::byte*>(&region) + (word * kWordBits + bit) * kBlockBytes;
}

void BlockSource::Give(void* block) {
  Region& region = RegionOf(block);
  const std::size_t index = reinterpret_cast<std::uintptr_t>(block) % kRegionBytes / kBlockBytes;
  region.free[index / kWordBits] |= std::uint64_t{1} << (index % kWordBits);
  if (region.freeBlocks++ == 0) MarkRoomy(region);
}

BlockSource::Region& BlockSource::NewRegion() {
  if (_regionCount == _capacity) {
    const std::size_t capacity = std::max(kWordBits, 2 * _capacity);
    auto* const regions = static_cast<Region**>(std::realloc(_regions, capacity * sizeof(Region*)));
    if (!regions) throw std::bad_alloc();
    _regions = regions;
    auto* const roomy = static_cast<std::uint64_t*>(
        std::realloc(_roomy, capacity / kWordBits * sizeof(std::uint64_t)));
    if (!roomy) throw std::bad_alloc();
    std::fill(roomy + _capacity / kWordBits, roomy + capacity / kWordBits, 0);
    _roomy = roomy;
    _capacity = capacity;
  }
  // Mapped with room to spare, so that a region of its own alignment lies within; the rest goes.
  constexpr std::size_t kMappedBytes = 2 * kRegionBytes;
  void* const mapped =
      mmap(nullptr, kMappedBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto address = reinterpret_cast<std::uintptr_t>(mapped);
  const std::size_t head = -address % kRegionBytes;
  auto* const memory = static_cast<std::byte*>(mapped) + head;
  if (head != 0) munmap(mapped, head);
  munmap(memory + kRegionBytes, kRegionBytes - head);
  // Only advice: where the kernel has no huge pages to give, the region keeps small ones.
  madvise(memory, kRegionBytes, MADV_HUGEPAGE);
  auto* const region = ::new (memory) Region();
  region->free.fill(~std::uint64_t{0});
  region->free[0] &= ~std::uint64_t{1};  // The region's own.
  region->freeBlocks = kBlocksPerRegion - 1;
  region->number = _regionCount;
  _regions[_regionCount++] = region;
  MarkRoomy(*region);
  _mappedBytes += kRegionBytes;
  return *region;
}

std::size_t MappedBytes() { return theBlockSource.MappedBytes(); }

}  // namespace zenthra
