// The base of every component, extension and interface.
//
// An object has faces: its extensions, and the adapters through which they answer interfaces. The
// object and its faces are one identity with one reference count. A face is made when it is first
// asked for and lives as long as the object, so an extension must not keep a handle on its own
// object. Everything runs on one thread.

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/runtime/Export.h"
#include "platform/runtime/IID.h"
#include "platform/runtime/Result.h"
#include "platform/runtime/ZEMMetaClass.h"

namespace zenthra {

class FaceTable;
struct QueryAnswer;
struct Resolution;
class ZEMSysWeakRef;

enum class ComponentState {
  Closing = 2,  ///< The document closes: extensions drop the handles that they have cached.
};

class ZEM_EXPORT ZEMBaseUnknown {
 public:
  using ThisClass = ZEMBaseUnknown;

  /// The faces that the runtime itself keeps on an object.
  static constexpr FaceKey kWeakRefKey = 1;
  static constexpr FaceKey kCallbackManagerKey = 2;
  static constexpr FaceKey kLastReservedKey = kCallbackManagerKey;

  /// A new object has one reference, its creator's. One that lives on the stack or inside another
  /// simply never gives that reference up.
  ZEMBaseUnknown()
      : _object(_objectOfNextFace ? std::exchange(_objectOfNextFace, nullptr) : this) {}
  /// A copy is another identity.
  ZEMBaseUnknown(const ZEMBaseUnknown&) : ZEMBaseUnknown() {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment,cert-oop54-cpp): it copies nothing.
  ZEMBaseUnknown& operator=(const ZEMBaseUnknown&) { return *this; }
  virtual ~ZEMBaseUnknown();

  /// Objects, extensions and adapters are small and made by the million: they come from cells of
  /// their size, which carry no header of the allocator.
  // NOLINTNEXTLINE(cert-dcl54-cpp,misc-new-delete-overloads): the sized delete is its counterpart.
  static void* operator new(std::size_t bytes);
  static void operator delete(void* object, std::size_t bytes);

  static ZEMMetaClass* MetaObject();
  static const IID& ClassId() { return MetaObject()->GetClassId(); }
  static const char* ClassName() { return MetaObject()->IsA(); }

  /// The type of this very face: on an extension or its adapter, the extension's class. The late
  /// type of the object is that of GetImpl().
  virtual ZEMMetaClass* GetMetaObject() const;
  const char* IsA() const { return GetMetaObject()->IsA(); }
  bool IsAKindOf(std::string_view name) const { return GetMetaObject()->IsAKindOf(name); }
  bool IsAKindOf(const ZEMMetaClass* meta) const { return GetMetaObject()->IsAKindOf(meta); }

  /// The object of which this is a face; its address is the identity. Valid already in the
  /// constructor of an extension.
  ZEMBaseUnknown* GetImpl(int = 0) const { return _object; }

  /// What does the work of this face: the implementation behind an adapter, otherwise itself.
  virtual ZEMBaseUnknown* GetImplementer() const;

  bool IsEqual(const ZEMBaseUnknown* other) const { return other && other->_object == _object; }

  /// The mark of the object's final class, when that class answers queries for itself without the
  /// dictionary; otherwise 0. See As.
  std::uint8_t GetClassMark() const { return _object->_classMark; }

  /// The object's face for an interface, without a reference, or null. Given the metaclass of a
  /// component class, the object itself when it is an instance. Handles are the usual way to ask.
  ZEMBaseUnknown* FindFace(const ZEMMetaClass* interface) const;

  /// The same by identifier. The result carries a reference; E_NOINTERFACE leaves it null.
  virtual HRESULT QueryInterface(const IID& id, void** oFace) const;

  void AddRef() const { ++_object->_references; }
  void Release() const {
    if (--_object->_references == 0) _object->Destroy();
  }
  std::uint32_t GetReferenceCount() const { return _object->_references; }

  /// True for a removed feature, a closed document and the like, of which only handles remain.
  bool IsExpired() const { return _object->_expired; }

  /// Ends the object's part in the model: its weak references go empty and its subscriptions end.
  /// Its faces stay, so that remaining handles are safe.
  void Expire();

  /// The object's weak reference, with a reference for the caller. See Weak.
  ZEMSysWeakRef* GetComponentWeakRef() const;

  /// Asks the memory for the object's faces, which a query reads first. A walk over many objects
  /// asks for those of the next ones while it works on one, so that their misses overlap.
  void PrefetchFaces() const { __builtin_prefetch(_object->_faces); }

  virtual HRESULT ChangeComponentState(ComponentState state);

  /// Calls ChangeComponentState on the object and on each of its extensions.
  void AnnounceComponentState(ComponentState state);

 protected:
  /// Says that this object carries a type without being an instance of the classes in its chain.
  void MarkAsBare() { _bare = true; }
  /// Set by a final class for the length of its own life, so that a query for it is a comparison.
  void SetClassMark(std::uint8_t mark) { _classMark = mark; }

 private:
  friend class Dictionary;
  friend class ZEMCallbackManager;

  bool IsInstanceOf(const ZEMMetaClass* meta) const;
  /// The face that the answer of the object's type gives this object, which must be the identity;
  /// null for none.
  ZEMBaseUnknown* FaceFor(QueryAnswer& answer);
  /// The same through the first of a chain of resolutions whose conditions accept the object.
  ZEMBaseUnknown* FindConditionalFace(Resolution& first);
  ZEMBaseUnknown* KeptFace(FaceKey key) const;
  void KeepFace(FaceKey key, ZEMBaseUnknown* face);
  void DropFaces();
  void Destroy();

  /// Set while a face is being made, and taken by the first constructor that runs.
  static ZEMBaseUnknown* _objectOfNextFace;

  ZEMBaseUnknown* _object;
  FaceTable* _faces = nullptr;
  std::uint32_t _references = 1;
  bool _expired = false;
  bool _bare = false;
  std::uint8_t _classMark = 0;
};

using IUnknown = ZEMBaseUnknown;

}  // namespace zenthra

/// The members that every class and interface with a metaclass of its own has.
#define ZEM_METACLASS_MEMBERS(Class)                                            \
 public:                                                                        \
  using ThisClass = Class;                                                      \
  static const ::zenthra::IID& ClassId() { return MetaObject()->GetClassId(); } \
  static const char* ClassName() { return MetaObject()->IsA(); }

/// First line of a component or extension class. Its source file has the ZEM_IMPLEMENT.
#define ZEM_COMPONENT(Class)                                                       \
  ZEM_METACLASS_MEMBERS(Class)                                                     \
  ::zenthra::ZEMMetaClass* GetMetaObject() const override { return MetaObject(); } \
  static ::zenthra::ZEMBaseUnknown* CreateItself();                                \
  static ::zenthra::ZEMMetaClass* MetaObject()

/// The same for a class whose instances each have a late type: it overrides GetMetaObject itself.
#define ZEM_LATE_TYPED_COMPONENT(Class)             \
  ZEM_METACLASS_MEMBERS(Class)                      \
  static ::zenthra::ZEMBaseUnknown* CreateItself(); \
  static ::zenthra::ZEMMetaClass* MetaObject()
