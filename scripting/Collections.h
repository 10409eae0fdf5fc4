// What all scripting collections do with their list: count it, find in it, and enumerate it.
//
// `elements` is any random-access range of handles or pointers. `nameOf` gives the name of one as a
// text, which is empty when it has none.

#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/features/StructureStamp.h"
#include "platform/scripting/ZEMIABase.h"

namespace zenthra {

/// A new array for EnumFromArray, whose entries the caller fills.
[[nodiscard]] ZEM_EXPORT IUnknown** ArrayOfIUnknown(int count);

/// A new enumerator that yields the entries as a scripting interface. It takes over the array and
/// the reference of each entry that is not null, and sets `ioArray` to null.
[[nodiscard]] ZEM_EXPORT IUnknown* EnumFromArray(IUnknown**& ioArray, const IID& interface,
                                                 int count);

/// The first element of that name, or null. The empty name is nobody's.
template <class Range, class NameOf>
ZEMBaseUnknown* FindByName(const Range& elements, const ZEMUnicodeString& name, NameOf nameOf) {
  if (name.empty()) return nullptr;
  for (const auto& element : elements) {
    if (element && nameOf(element) == name) return ObjectRef(element).get();
  }
  return nullptr;
}

/// The element that a position, counted from 1, or a name chooses. Null for any other index.
template <class Range, class NameOf>
ZEMBaseUnknown* FindByIndex(const Range& elements, const VARIANT& index, NameOf nameOf) {
  if (const auto* name = index.GetIf<ZEMUnicodeString>())
    return FindByName(elements, *name, nameOf);
  const int position = index.AsInteger().value_or(0);
  if (position < 1 || position > std::ranges::distance(elements)) return nullptr;
  return ObjectRef(std::begin(elements)[position - 1]).get();
}

/// Hands out an element that has been sought. For none: E_FAIL, and the out-value is not written.
template <class Interface, class Base>
HRESULT HandOutElement(ObjectRef element, Base*& oElement) {
  return element ? HandOutAs<Interface>(element, oElement) : E_FAIL;
}

/// The operation `Item`.
template <class Interface, class Range, class NameOf>
HRESULT ItemOf(const Range& elements, const VARIANT& index, NameOf nameOf, Interface*& oElement) {
  if (!index.IsReadable()) return E_INVALIDARG;
  return HandOutElement<Interface>(FindByIndex(elements, index, nameOf), oElement);
}

/// The operation `GetItem`.
template <class Interface, class Range, class NameOf>
HRESULT NamedItemOf(const Range& elements, const BSTR& name, NameOf nameOf,
                    ZEMBaseDispatch*& oElement) {
  return HandOutElement<Interface>(FindByName(elements, ZEMUnicodeString(name), nameOf), oElement);
}

/// The operation `get_Count`.
template <class Range>
HRESULT CountOf(const Range& elements, int& oCount) {
  oCount = static_cast<int>(std::ranges::distance(elements));
  return S_OK;
}

/// The operation `get__NewEnum`. An element that does not answer `Required` is yielded as null.
template <class Interface, class Required = ZEMBaseUnknown, class Range>
HRESULT EnumeratorOf(const Range& elements, IUnknown*& oEnumerator) {
  const int count = static_cast<int>(std::ranges::distance(elements));
  IUnknown** entries = ArrayOfIUnknown(count);
  std::ranges::transform(elements, entries, [](ObjectRef element) {
    return ZEMBaseUnknown_var(As<Required>(element)).Detach();
  });
  oEnumerator = EnumFromArray(entries, Interface::ClassId(), count);
  return S_OK;
}

/// The scripting name of an element's face for `Interface`, as a `nameOf`.
template <class Interface>
ZEMUnicodeString ScriptNameAs(ObjectRef element) {
  Interface* face = As<Interface>(element);
  return face ? ScriptNameOf(*face) : ZEMUnicodeString();
}

/// The last step of an operation that gives its argument back.
template <class Interface>
HRESULT HandBack(Interface* given, Interface*& oGiven) {
  oGiven = Handle<Interface>(given).Detach();
  return S_OK;
}

/// Keeps a long list of features from one call to the next, so that a loop by position is linear.
/// The list must follow from the references between features alone. It keeps none of them alive.
class CachedFeatures {
 public:
  using Features = std::vector<ZEMBaseUnknown*>;

  /// Valid until the structure of the model changes.
  template <class Read>
  const Features& Get(Read read) {
    if (_stamp == StructureStamp()) return _features;
    _features.clear();
    for (const ZEMBaseUnknown_var& feature : read()) _features.push_back(feature.get());
    _stamp = StructureStamp();
    return _features;
  }

 private:
  Features _features;
  std::uint64_t _stamp = 0;
};

}  // namespace zenthra
