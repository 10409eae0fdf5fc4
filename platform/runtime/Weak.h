// Weak references. They keep nothing alive, and go empty once their target is destroyed, removed or
// closed, even while handles on it remain.

#pragma once

#include "platform/runtime/Handle.h"

namespace zenthra {

class ZEM_EXPORT ZEMSysWeakRef final : public ZEMBaseUnknown {
 public:
  /// The target, without a reference, or null.
  ZEMBaseUnknown* GetComponent() const { return _target; }

 private:
  friend class ZEMBaseUnknown;

  explicit ZEMSysWeakRef(ZEMBaseUnknown* target) : _target(target) {}

  ZEMBaseUnknown* _target;
};

/// `T` is what Handle accepts.
template <class T = ZEMBaseUnknown>
class Weak {
 public:
  Weak() = default;
  explicit Weak(ObjectRef target)
      : _reference(Adopt(target ? target.get()->GetComponentWeakRef() : nullptr)) {}

  Handle<T> Lock() const { return Target(); }
  explicit operator bool() const { return Target() != nullptr; }

 private:
  ZEMBaseUnknown* Target() const { return _reference ? _reference->GetComponent() : nullptr; }

  Handle<ZEMSysWeakRef> _reference;
};

}  // namespace zenthra
