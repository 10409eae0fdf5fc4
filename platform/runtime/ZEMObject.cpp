/*
 * Makes components from a type name. The name leads to a metaclass, CreatorOf finds or makes the
 * object that answers ZEMICreateInstance for it, and that creator makes the component. Creators
 * are kept for each type and reused by later calls.
 */
#include "platform/runtime/ZEMObject.h"

#include <unordered_map>

#include "platform/runtime/Immortal.h"
#include "platform/runtime/Resolution.h"

namespace zenthra {
namespace {

/// A lasting object on which the type answers ZEMICreateInstance, or null.
ZEMICreateInstance* CreatorOf(ZEMMetaClass* type) {
  const Binding* binding =
      Dictionary::Resolve(type, ZEMICreateInstance::MetaObject()).resolution->binding;
  // Tested before the map is touched, so a type without a creator leaves no empty entry.
  if (!binding) return nullptr;

  static Immortal<std::unordered_map<const ZEMMetaClass*, ZEMBaseUnknown_var>> creators;
  ZEMBaseUnknown_var& creator = (*creators)[type];
  if (!creator) {
    // A component implements the creator interface itself, so an instance of it serves. An
    // extension needs an object to extend, and a bare one of the type is enough.
    const bool isOwnCreator =
        binding->implementation->GetTypeOfClass() == ENUMTypeOfClass::Component;
    creator = Adopt<ZEMBaseUnknown>(isOwnCreator ? Dictionary::NewInstance(binding->implementation)
                                                 : new ZEMObject(type->IsA()));
  }
  return As<ZEMICreateInstance>(creator);
}

HRESULT Instantiate(std::string_view name, ZEMBaseUnknown_var& oComponent) {
  ZEMMetaClass* type = QueryMetaObject(name);
  ZEMICreateInstance* creator = type ? CreatorOf(type) : nullptr;
  if (!creator) return E_FAIL;
  void* made = nullptr;
  const HRESULT result = creator->CreateInstance(&made);
  if (FAILED(result)) return result;
  oComponent = Adopt(static_cast<ZEMBaseUnknown*>(made));
  // A creator that reports success but gives no object counts as a failure.
  return oComponent ? S_OK : E_FAIL;
}

}  // namespace

// With a parent, the type can be a namesake rather than the one registered under the name.
ZEMObject::ZEMObject(std::string_view lateType, std::string_view parent)
    : _type(parent.empty() ? fct_FindMetaObject(lateType)
                           : DefineLateType(lateType, fct_FindMetaObject(parent))) {
  MarkAsBare();
}

HRESULT ZEMInstantiateComponent(std::string_view name, const IID& id, void** oFace) {
  if (!oFace) return E_INVALIDARG;
  *oFace = nullptr;
  ZEMBaseUnknown_var component;
  const HRESULT result = Instantiate(name, component);
  // The caller's face comes from the query; the local handle gives up its own reference on return.
  return FAILED(result) ? result : component->QueryInterface(id, oFace);
}

ZEMBaseUnknown_var ZEMInstantiateComponent(std::string_view name) {
  ZEMBaseUnknown_var component;
  // The result can be ignored, because the handle stays empty on failure.
  Instantiate(name, component);
  return component;
}

}  // namespace zenthra
