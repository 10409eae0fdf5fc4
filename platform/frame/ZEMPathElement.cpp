#include "platform/frame/ZEMPathElement.h"

#include "platform/products/ZEMIProduct.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

ZEM_IMPLEMENT(ZEMPathElement, Component, ZEMBaseUnknown);

ZEMPathElement::ZEMPathElement(ObjectRef leaf) {
  AddFatherElement(leaf);
  for (ZEMIProduct_var product = leaf; product;) {
    product = product->GetFatherProduct();
    AddFatherElement(product);
  }
}

void ZEMPathElement::AddFatherElement(ObjectRef object) {
  if (object) _elements.emplace_front(object.get());
}

void ZEMPathElement::RemoveTopElement() {
  if (!_elements.empty()) _elements.pop_front();
}

ZEMBaseUnknown* ZEMPathElement::NextFatherElement() {
  return _visited < _elements.size() ? _elements[_elements.size() - ++_visited].get() : nullptr;
}

}  // namespace zenthra
