// Making components by name.

#pragma once

#include <string_view>

#include "platform/runtime/Interface.h"

namespace zenthra {

/// A bare component of a late type: it has the type's extensions and nothing else.
class ZEM_EXPORT ZEMObject final : public ZEMBaseUnknown {
 public:
  /// Given a parent, the type inherits the parent's bindings.
  explicit ZEMObject(std::string_view lateType, std::string_view parent = {});

  ZEMMetaClass* GetMetaObject() const override { return _type; }

 private:
  ZEMMetaClass* _type;
};

ZEM_DECLARE_HANDLE(ZEMICreateInstance);

/// Bound to the late type or class of a component that can be made by name.
class ZEMICreateInstance : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMICreateInstance, ZEMBaseUnknown);

 public:
  /// Gives any face of the component, with a reference for the caller.
  virtual HRESULT CreateInstance(void** oObject) = 0;
};

ZEM_FORWARDER(ZEMICreateInstance, (CreateInstance, 1));

/// Makes the named component and queries it. On failure `*oFace` is null.
ZEM_EXPORT HRESULT ZEMInstantiateComponent(std::string_view name, const IID& id, void** oFace);

/// The same, giving a handle that is empty on failure.
ZEM_EXPORT ZEMBaseUnknown_var ZEMInstantiateComponent(std::string_view name);

}  // namespace zenthra
