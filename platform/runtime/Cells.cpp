#include "platform/runtime/Cells.h"

#include <sys/mman.h>

#include <bit>
#include <cstdint>
#include <new>

#include "platform/runtime/MappedMemory.h"

namespace zenthra {

void* BlockSource::Take() {
  for (;; _roomy = _roomy->next) {
    if (!_roomy) _roomy = &NewRegion();
    for (std::size_t word = 0; word < _roomy->free.size(); ++word) {
      if (const std::uint64_t bits = _roomy->free[word]) {
        const auto bit = static_cast<std::size_t>(std::countr_zero(bits));
        _roomy->free[word] = bits & (bits - 1);
        return reinterpret_cast<std::byte*>(_roomy) + (word * kWordBits + bit) * kBlockBytes;
      }
    }
  }
}

void BlockSource::Give(void* block) {
  Region& region = RegionOf(block);
  const std::size_t index = reinterpret_cast<std::uintptr_t>(block) % kRegionBytes / kBlockBytes;
  region.free[index / kWordBits] |= std::uint64_t{1} << (index % kWordBits);
  if (!_roomy || region.number < _roomy->number) _roomy = &region;
}

BlockSource::Region& BlockSource::NewRegion() {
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
  if (_last) {
    region->number = _last->number + 1;
    _last->next = region;
  }
  _last = region;
  _mappedBytes += kRegionBytes;
  return *region;
}

std::size_t MappedBytes() { return theBlockSource.MappedBytes(); }

}  // namespace zenthra
