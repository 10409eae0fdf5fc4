// Handles: references to a component through one of its interfaces.
//
// Converting a handle or a pointer to a handle of another interface is a query; the result is empty
// when the source is empty or the object does not answer:
//
//   if (const ZEMIQPFFlowMgt_var flows = activity) flows->LinkTo(next);
//
// Handles compare and hash by the identity of the object, whichever of its faces they hold.

#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/runtime/ZEMBaseUnknown.h"

namespace zenthra {

/// Throws the error for a call through an empty handle.
[[noreturn]] ZEM_EXPORT void ThrowErrorNullVar();

/// True for an interface that many faces of one object derive from, so that a query could not tell
/// them apart. A handle of it keeps the face that it is given.
template <class Interface>
inline constexpr bool kKeepsFace = false;

/// `T` is an interface, or a component class with a metaclass of its own. It may be incomplete
/// where a handle is only copied, compared or destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(const Handle& other) : _face(Referenced(other._face)) {}
  Handle(Handle&& other) noexcept : _face(std::exchange(other._face, nullptr)) {}

  template <class Other>
  Handle(const Other* source) : _face(Referenced(Convert<Other>(source))) {}

  template <class Other>
  Handle(const Handle<Other>& source) : _face(Referenced(Convert<Other>(source._face))) {}

  ~Handle() {
    if (_face) _face->Release();
  }

  Handle& operator=(Handle other) noexcept {
    std::swap(_face, other._face);
    return *this;
  }

  explicit operator bool() const { return _face != nullptr; }

  /// The face, without a reference. A ZEMBaseUnknown_var gives the object itself.
  T* get() const {
    if constexpr (std::is_same_v<T, ZEMBaseUnknown>) {
      return GetImpl();
    } else {
      return static_cast<T*>(_face);
    }
  }

  T* operator->() const {
    if (!_face) ThrowErrorNullVar();
    return get();
  }
  T& operator*() const { return *operator->(); }

  /// The object, or null for an empty handle.
  ZEMBaseUnknown* GetImpl() const { return _face ? _face->GetImpl() : nullptr; }

  /// Empties the handle and gives its reference to the caller.
  [[nodiscard]] T* Detach() { return static_cast<T*>(std::exchange(_face, nullptr)); }

  /// Takes over the reference that a pointer carries.
  static Handle Adopt(T* referenced) {
    Handle handle;
    handle._face = referenced;
    return handle;
  }

 private:
  template <class>
  friend class Handle;

  static ZEMBaseUnknown* Referenced(ZEMBaseUnknown* face) {
    if (face) face->AddRef();
    return face;
  }

  template <class Source>
  static ZEMBaseUnknown* Convert(const ZEMBaseUnknown* source) {
    if (!source) return nullptr;
    if constexpr (std::is_same_v<T, ZEMBaseUnknown>) {
      return source->GetImpl();
    } else if constexpr (std::is_same_v<T, Source>) {
      return const_cast<ZEMBaseUnknown*>(source);
    } else {
      if constexpr (kKeepsFace<T>) {
        if constexpr (std::is_base_of_v<T, Source>) return const_cast<ZEMBaseUnknown*>(source);
      }
      static_assert(std::is_same_v<typename T::ThisClass, T>, "T needs a metaclass of its own");
      return source->FindFace(T::MetaObject());
    }
  }

  ZEMBaseUnknown* _face = nullptr;
};

using ZEMBaseUnknown_var = Handle<ZEMBaseUnknown>;

template <class A, class B>
bool operator==(const Handle<A>& a, const Handle<B>& b) {
  return a.GetImpl() == b.GetImpl();
}

template <class T>
bool operator==(const Handle<T>& a, const ZEMBaseUnknown* b) {
  return a.GetImpl() == (b ? b->GetImpl() : nullptr);
}

/// Any face of an object, or none, borrowed for the length of a call. As a parameter it takes
/// pointers and handles of every interface alike, at no cost.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const ZEMBaseUnknown* face) : _object(face ? face->GetImpl() : nullptr) {}
  template <class T>
  ObjectRef(const Handle<T>& handle) : _object(handle.GetImpl()) {}

  explicit operator bool() const { return _object != nullptr; }
  ZEMBaseUnknown* get() const { return _object; }

  template <class T>
  operator Handle<T>() const {
    return Handle<T>(_object);
  }

 private:
  ZEMBaseUnknown* _object = nullptr;
};

/// The object's face for `T`, without a reference, or null. It is valid while the object is held.
template <class T>
T* As(ObjectRef object) {
  static_assert(std::is_same_v<typename T::ThisClass, T>, "T needs a metaclass of its own");
  if constexpr (requires { T::kClassMark; }) {
    // A final class whose instances alone are of its kind marks them.
    return object && object.get()->GetClassMark() == T::kClassMark
               ? static_cast<T*>(object.get()->GetImpl())
               : nullptr;
  } else {
    return object ? static_cast<T*>(object.get()->FindFace(T::MetaObject())) : nullptr;
  }
}

template <class T>
bool Answers(ObjectRef object) {
  return As<T>(object) != nullptr;
}

/// Whether the object's late type or class is, or derives from, the named one. False for none.
inline bool IsKindOf(ObjectRef object, std::string_view type) {
  return object && object.get()->IsAKindOf(type);
}

/// Whether the object's late type or class is the named one itself. False for none.
inline bool IsExactly(ObjectRef object, std::string_view type) {
  return object && object.get()->GetMetaObject()->GetName() == type;
}

/// Whether there is an object and it has been neither removed nor closed.
inline bool IsAlive(ObjectRef object) { return object && !object.get()->IsExpired(); }

/// dynamic_cast<Class*>(implementer). What it gives depends only on the class of the object and on
/// where in the object the implementer lies, so the last answer holds for as long as both stay.
template <class Class>
Class* CastImplementer(ZEMBaseUnknown* implementer) {
  static constexpr std::ptrdiff_t kFails = PTRDIFF_MIN;
  struct Cast {
    const std::type_info* type = nullptr;
    std::ptrdiff_t place = 0;   ///< Of the implementer in its object.
    std::ptrdiff_t offset = 0;  ///< From the implementer to the Class, or kFails.
  };
  static Cast last;
  if (!implementer) return nullptr;
  auto* const bytes = reinterpret_cast<char*>(implementer);
  const std::type_info* const type = &typeid(*implementer);
  const std::ptrdiff_t place = bytes - static_cast<char*>(dynamic_cast<void*>(implementer));
  if (type != last.type || place != last.place) {
    auto* const cast = dynamic_cast<Class*>(implementer);
    last = {type, place, cast ? reinterpret_cast<char*>(cast) - bytes : kFails};
  }
  return last.offset == kFails ? nullptr : reinterpret_cast<Class*>(bytes + last.offset);
}

/// The `Class` that does the work behind a face, or null when it is of another class.
template <class Class, class Interface>
Class* ImplementerAs(const Handle<Interface>& face) {
  static_assert(!std::is_same_v<Interface, ZEMBaseUnknown>, "name the interface to look behind");
  return face ? CastImplementer<Class>(face->GetImplementer()) : nullptr;
}

template <class T>
Handle<T> Adopt(T* referenced) {
  return Handle<T>::Adopt(referenced);
}

/// A new component, owned by the handle.
template <class T, class... Arguments>
Handle<T> Make(Arguments&&... arguments) {
  return Adopt(new T(std::forward<Arguments>(arguments)...));
}

/// Queries `object` into an out-pointer, which then carries a reference or is null.
template <class T>
HRESULT QueryInto(ObjectRef object, T** oFace) {
  if (!oFace) return E_INVALIDARG;
  *oFace = Handle<T>(object.get()).Detach();
  return *oFace ? S_OK : E_NOINTERFACE;
}

/// The same for an operation whose every failure is E_FAIL.
template <class T>
HRESULT QueryIntoOrFail(ObjectRef object, T** oFace) {
  return SUCCEEDED(QueryInto(object, oFace)) ? S_OK : E_FAIL;
}

/// QueryInto for an out-pointer of the base type that is to receive one particular face.
template <class Interface>
HRESULT HandOutAs(ObjectRef object, ZEMBaseUnknown** oFace) {
  if (!oFace) return E_INVALIDARG;
  *oFace = Handle<Interface>(object.get()).Detach();
  return *oFace ? S_OK : E_NOINTERFACE;
}

/// Passes a handle or a std::unique_ptr where an out-pointer is wanted: `GetFather(Out(father))`.
/// The owner gets its value when the full expression ends, so test it in a statement of its own.
template <class Owner, class T>
class [[nodiscard]] OutPointer {
 public:
  explicit OutPointer(Owner& owner) : _owner(owner) {}
  OutPointer(const OutPointer&) = delete;
  OutPointer& operator=(const OutPointer&) = delete;
  ~OutPointer() {
    if constexpr (std::is_same_v<Owner, Handle<T>>) {
      _owner = Adopt(_received);
    } else {
      _owner.reset(_received);
    }
  }

  operator T**() { return &_received; }
  operator T*&() { return _received; }
  operator void**() { return reinterpret_cast<void**>(&_received); }

 private:
  Owner& _owner;
  T* _received = nullptr;
};

template <class Owner>
auto Out(Owner& owner) {
  return OutPointer<Owner, std::remove_pointer_t<decltype(owner.get())>>(owner);
}

}  // namespace zenthra

// NOLINTBEGIN(cert-dcl58-cpp): a specialization of std::hash is allowed.
template <class T>
struct std::hash<zenthra::Handle<T>> {
  std::size_t operator()(const zenthra::Handle<T>& handle) const noexcept {
    return std::hash<const void*>()(handle.GetImpl());
  }
};
// NOLINTEND(cert-dcl58-cpp)

/// Declares a class and its handle type, `Name_var`. May be repeated, in place of an include.
#define ZEM_DECLARE_HANDLE(Name) \
  class Name;                    \
  using Name##_var = ::zenthra::Handle<Name>
