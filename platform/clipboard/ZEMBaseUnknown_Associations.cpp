/*
 * Keeps the pairs in a vector in order of arrival, with two indexes that find a place in it by
 * source or by copy. Pairs are never erased, so the places stay valid.
 */
#include "platform/clipboard/ZEMBaseUnknown_Associations.h"

namespace zenthra {

void ZEMBaseUnknown_Associations::AddAssociation(ObjectRef source, ObjectRef copy) {
  if (!source) return;
  // With two pairs held, a new source gets place 2 and a pair is added; a known one keeps its
  // place.
  const std::size_t place = _bySource.try_emplace(source.get(), _pairs.size()).first->second;
  if (place == _pairs.size()) _pairs.push_back({source.get(), nullptr});
  ZEMBaseUnknown_var& held = _pairs[place].copy;
  const auto former = _byCopy.find(held.get());
  // One copy may serve several sources. After A-X and B-X, X leads to B, and giving A another copy
  // must not erase that.
  if (former != _byCopy.end() && former->second == place) _byCopy.erase(former);
  held = copy.get();
  if (copy) _byCopy[copy.get()] = place;
}

ZEMBaseUnknown* ZEMBaseUnknown_Associations::IsAssociatedTo(ObjectRef source) const {
  const auto found = _bySource.find(source.get());
  ZEMBaseUnknown* copy = found == _bySource.end() ? nullptr : _pairs[found->second].copy.get();
  return IsAlive(copy) ? copy : nullptr;
}

ZEMBaseUnknown* ZEMBaseUnknown_Associations::WasAssociatedTo(ObjectRef copy) const {
  const auto found = _byCopy.find(copy.get());
  return found == _byCopy.end() ? nullptr : _pairs[found->second].source.get();
}

ObjectList ZEMBaseUnknown_Associations::GetIsAssociatedTo() const {
  ObjectList copies;
  for (const Pair& pair : _pairs) {
    if (IsAlive(pair.copy)) copies.Append(pair.copy);
  }
  return copies;
}

}  // namespace zenthra
