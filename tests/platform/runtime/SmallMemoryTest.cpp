#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <vector>

#include "platform/runtime/Cells.h"
#include "platform/runtime/SmallMemory.h"

namespace zenthra {
namespace {

struct Taken {
  std::byte* memory;
  std::size_t bytes;
};

/// Sizes as a model's small objects have them, each rounded up to its cell by the memory.
constexpr std::size_t kSizes[] = {8, 24, 40, 48, 72, 100, 192, 256};

std::vector<Taken> TakeRound(int count) {
  std::vector<Taken> taken;
  for (int i = 0; i < count; ++i) {
    const std::size_t bytes = kSizes[i % std::size(kSizes)];
    taken.push_back({static_cast<std::byte*>(TakeSmallMemory(bytes)), bytes});
  }
  return taken;
}

/// The regions of memory that the cells are cut from, each on its own alignment.
constexpr std::uintptr_t kRegionBytes = std::uintptr_t{2} << 20;

struct Layout {
  double inRow = 0;   ///< Cells that lie right after the one of their size taken before them.
  double nearby = 0;  ///< Of the others, those in the same region as that one.
};

/// The layout of the cells of each size.
std::map<std::size_t, Layout> LayoutOf(const std::vector<Taken>& taken) {
  constexpr std::size_t kStep = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
  struct Counts {
    const std::byte* last = nullptr;
    int cells = 0;
    int inRow = 0;
    int nearby = 0;
  };
  std::map<std::size_t, Counts> counts;
  for (const auto& [memory, bytes] : taken) {
    Counts& of = counts[(bytes + kStep - 1) / kStep * kStep];
    if (of.last && memory == of.last + (bytes + kStep - 1) / kStep * kStep) {
      ++of.inRow;
    } else if (of.last) {
      const auto region = [](const std::byte* cell) {
        return reinterpret_cast<std::uintptr_t>(cell) / kRegionBytes;
      };
      of.nearby += static_cast<int>(region(memory) == region(of.last));
    }
    of.last = memory;
    ++of.cells;
  }
  std::map<std::size_t, Layout> layouts;
  for (const auto& [cell, of] : counts) {
    layouts[cell] = {double(of.inRow) / (of.cells - 1),
                     double(of.nearby) / (of.cells - 1 - of.inRow)};
  }
  return layouts;
}

TEST(SmallMemory, WhatWasGivenBackInAnyOrderIsLaidOutAsFreshMemoryIs) {
#ifdef ZEM_CELLS_SANITIZED
  GTEST_SKIP() << "Under the address sanitizer each object has an allocation of its own.";
#endif
  // Some 40 MB, over many regions.
  constexpr int kCount = 400'000;
  std::mt19937 random(7);
  std::vector<Taken> first = TakeRound(kCount);
  std::shuffle(first.begin(), first.end(), random);
  for (const auto& [memory, bytes] : first) GiveSmallMemory(memory, bytes);

  const std::vector<Taken> again = TakeRound(kCount);
  for (const auto& [cell, layout] : LayoutOf(again)) {
    EXPECT_GT(layout.inRow, 0.9) << "cells of " << cell << " bytes";
    // A region serves the blocks of each size for a while before the next.
    EXPECT_GT(layout.nearby, 0.75) << "cells of " << cell << " bytes";
  }

  // No two cells overlap: each keeps what was written into it.
  for (std::size_t i = 0; i < again.size(); ++i) {
    std::memset(again[i].memory, static_cast<int>(i % 251), again[i].bytes);
  }
  for (std::size_t i = 0; i < again.size(); ++i) {
    const auto byte = static_cast<std::byte>(i % 251);
    ASSERT_TRUE(std::all_of(again[i].memory, again[i].memory + again[i].bytes, [&](std::byte b) {
      return b == byte;
    })) << i;
  }
  for (const auto& [memory, bytes] : again) GiveSmallMemory(memory, bytes);
}

}  // namespace
}  // namespace zenthra
