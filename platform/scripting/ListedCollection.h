// Private to scripting: the base of the platform's own collections.

#pragma once

#include "platform/scripting/ScriptErrors.h"
#include "platform/scripting/ZEMIABase.h"

namespace zenthra {

/// Everything that a collection offers for reading, given its elements. They are handed out as
/// `Element`, and found by their position, from 1, or by their scripting name.
template <class Collection, class Element>
class ListedCollection : public ZEMBaseCollection {
 public:
  HRESULT get_Name(BSTR& oName) { return HandOutText(Collection::ClassName(), oName); }

  HRESULT get_Count(int& oCount) {
    oCount = Size();
    return S_OK;
  }

  HRESULT get__NewEnum(IUnknown*& oEnumerator) {
    oEnumerator = Make<ZEMEnumDisp>(Elements(), Element::MetaObject()).Detach();
    return S_OK;
  }

  HRESULT Item(const VARIANT& index, Element*& oElement) {
    oElement = nullptr;
    if (!index.IsReadable()) return E_INVALIDARG;
    oElement = Find(index).Detach();
    return oElement ? S_OK : ScriptFailure("NoSuchElement", {index.ToText()});
  }

  HRESULT GetItem(const BSTR& name, ZEMBaseDispatch*& oItem) override {
    Element* element = nullptr;
    const HRESULT result = Item(ZEMUnicodeString(name), element);
    oItem = element;
    return result;
  }

 protected:
  virtual ObjectList Elements() = 0;

  /// A collection that can be long overrides these two, so that a loop over it is linear.
  virtual int Size() { return Elements().Size(); }
  virtual ZEMBaseUnknown_var At(int position) { return Elements()[position]; }

 private:
  Handle<Element> Find(const VARIANT& index) {
    if (const std::optional<int> position = index.AsInteger()) {
      return *position >= 1 && *position <= Size() ? At(*position) : nullptr;
    }
    if (const auto* name = index.GetIf<ZEMUnicodeString>()) {
      for (const Handle<Element> element : Elements()) {
        if (element && ScriptNameOf(*element) == *name) return element;
      }
    }
    return nullptr;
  }
};

}  // namespace zenthra
