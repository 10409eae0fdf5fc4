#include "platform/runtime/Cells.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

#include "platform/runtime/MappedMemory.h"

namespace zenthra {

void BlockSource::NewRegion() {
  for (; _fresh != _end; _fresh += kBlockBytes) Give(_fresh);
  // Mapped with room to spare, so that a region of its own alignment lies within; the rest goes.
  constexpr std::size_t kMappedBytes = 2 * kRegionBytes;
  void* const mapped =
      mmap(nullptr, kMappedBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto address = reinterpret_cast<std::uintptr_t>(mapped);
  const std::size_t head = -address % kRegionBytes;
  auto* const region = static_cast<std::byte*>(mapped) + head;
  if (head != 0) munmap(mapped, head);
  munmap(region + kRegionBytes, kRegionBytes - head);
  // Only advice: where the kernel has no huge pages to give, the region keeps small ones.
  madvise(region, kRegionBytes, MADV_HUGEPAGE);
  _fresh = region;
  _end = region + kRegionBytes;
  _mappedBytes += kRegionBytes;
}

std::size_t MappedBytes() { return theBlockSource.MappedBytes(); }

}  // namespace zenthra
