// Pairs of objects: each source with the copy, or other stand-in, that was made for it.

#pragma once

#include <vector>

#include "platform/runtime/List.h"
#include "platform/runtime/Walk.h"

namespace zenthra {

/// A copy that has been removed counts as none.
class ZEM_EXPORT ZEMBaseUnknown_Associations {
 public:
  /// Replaces an earlier pair of that source, and keeps its place in the order.
  void AddAssociation(ObjectRef source, ObjectRef copy);

  /// Whether the source was ever given a copy.
  bool HasAssociation(ObjectRef source) const { return _bySource.contains(source.get()); }
  /// The copy of a source, or null.
  ZEMBaseUnknown* IsAssociatedTo(ObjectRef source) const;
  /// The source of a copy, or null.
  ZEMBaseUnknown* WasAssociatedTo(ObjectRef copy) const;
  /// The copies, in the order in which they were added.
  ObjectList GetIsAssociatedTo() const;

 private:
  struct Pair {
    ZEMBaseUnknown_var source;
    ZEMBaseUnknown_var copy;
  };
  using Index = std::unordered_map<const ZEMBaseUnknown*, std::size_t>;

  std::vector<Pair> _pairs;
  Index _bySource;
  Index _byCopy;
};

}  // namespace zenthra
