/*
 * Makes the array that a collection fills, and turns it into an enumerator that owns the entries.
 */
#include "scripting/Collections.h"

#include <memory>
#include <utility>

namespace zenthra {

// The entries start as null, and a negative count gives an empty array.
IUnknown** ArrayOfIUnknown(int count) { return new IUnknown*[std::max(count, 0)](); }

IUnknown* EnumFromArray(IUnknown**& ioArray, const IID& interface, int count) {
  // Frees the array on every way out; its entries are adopted one by one below.
  const std::unique_ptr<IUnknown*[]> array(std::exchange(ioArray, nullptr));
  ObjectList entries;
  for (int i = 0; array && i < count; ++i) entries.Append(Adopt(array[i]));
  return Make<ZEMEnumDisp>(std::move(entries), QueryMetaObject(interface)).Detach();
}

}  // namespace zenthra
