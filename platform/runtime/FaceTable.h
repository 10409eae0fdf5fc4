// Private to the runtime: the faces that one object owns, in one small block of memory.

#pragma once

#include <algorithm>
#include <cstddef>
#include <new>
#include <span>

#include "platform/runtime/SmallMemory.h"
#include "platform/runtime/ZEMMetaClass.h"

namespace zenthra {

/// The header is followed by the keys and then by the faces, so a search reads one cache line.
class FaceTable {
 public:
  ZEMBaseUnknown* Find(FaceKey key) {
    FaceKey position = 0;
    return Find(key, position);
  }

  /// The same, looking first at `ioPosition`, which becomes where the face is.
  ZEMBaseUnknown* Find(FaceKey key, FaceKey& ioPosition) {
    const FaceKey* keys = Keys();
    if (ioPosition < _size && keys[ioPosition] == key) return Faces()[ioPosition];
    for (FaceKey i = 0; i < _size; ++i) {
      if (keys[i] == key) return Faces()[ioPosition = i];
    }
    return nullptr;
  }

  /// Whether the face of `key` is at `position`.
  bool Holds(FaceKey key, FaceKey position) { return position < _size && Keys()[position] == key; }

  std::size_t Size() const { return _size; }
  ZEMBaseUnknown* At(std::size_t index) { return Faces()[index]; }
  ZEMBaseUnknown* TakeLast() { return Faces()[--_size]; }

  /// Adds a face to `table`, which may be null and may move.
  static void Add(FaceTable*& table, FaceKey key, ZEMBaseUnknown* face) {
    if (!table || table->_size == table->_capacity) table = Grown(table);
    table->Keys()[table->_size] = key;
    table->Faces()[table->_size++] = face;
  }

  static void Free(FaceTable* table) { GiveSmallMemory(table, Bytes(table->_capacity)); }

 private:
  /// Most objects that have faces at all are connectors, with an extension and two adapters.
  static constexpr FaceKey kFirstCapacity = 3;
  static constexpr FaceKey kGrowth = 3;

  static constexpr std::size_t OffsetOfFaces(FaceKey capacity) {
    const std::size_t endOfKeys = sizeof(FaceTable) + capacity * sizeof(FaceKey);
    return (endOfKeys + alignof(void*) - 1) / alignof(void*) * alignof(void*);
  }

  static constexpr std::size_t Bytes(FaceKey capacity) {
    return OffsetOfFaces(capacity) + capacity * sizeof(void*);
  }

  explicit FaceTable(FaceKey capacity) : _capacity(capacity) {}

  static FaceTable* Grown(FaceTable* table) {
    const auto capacity = static_cast<FaceKey>(table ? table->_capacity + kGrowth : kFirstCapacity);
    // The analyser does not see the size through the cells.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.PlacementNew)
    auto* grown = ::new (TakeSmallMemory(Bytes(capacity))) FaceTable(capacity);
    if (table) {
      grown->_size = table->_size;
      std::copy_n(table->Keys(), table->_size, grown->Keys());
      std::copy_n(table->Faces(), table->_size, grown->Faces());
      Free(table);
    }
    return grown;
  }

  FaceKey* Keys() { return reinterpret_cast<FaceKey*>(this + 1); }
  ZEMBaseUnknown** Faces() {
    return reinterpret_cast<ZEMBaseUnknown**>(reinterpret_cast<std::byte*>(this) +
                                              OffsetOfFaces(_capacity));
  }

  FaceKey _size = 0;
  FaceKey _capacity;
};

}  // namespace zenthra
