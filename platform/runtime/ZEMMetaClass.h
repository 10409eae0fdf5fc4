// Metaclasses: the run-time description of a class, an interface or a late type.
//
// A late type is a name ("Activity", "ZEMProcess") to which the dictionary binds behaviour.
// Classes, interfaces and late types share one name space, so a class can be extended like a late
// type. A metaclass never dies.

#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Export.h"
#include "platform/runtime/IID.h"

namespace zenthra {

class ZEMBaseUnknown;
struct Binding;
struct Condition;
struct QueryAnswer;

/// The four kinds of extension tell a reader how a class is meant to be reached; the runtime gives
/// them all the same lifetime.
enum class ENUMTypeOfClass {
  LateType = 0,
  Component = 1,            ///< An object in its own right.
  Extension = 2,            ///< Extends a late type and is reached through adapters.
  CodeExtension = 3,        ///< The same, without data.
  DirectExtension = 4,      ///< Extends a late type and derives from its interface.
  DirectCodeExtension = 5,  ///< The same, without data.
  Interface = 8,
};

/// Names one extension or adapter among those that an object carries.
using FaceKey = std::uint16_t;

class ZEM_EXPORT ZEMMetaClass {
 public:
  using Creator = ZEMBaseUnknown* (*)();

  ZEMMetaClass(const ZEMMetaClass&) = delete;
  ZEMMetaClass& operator=(const ZEMMetaClass&) = delete;
  ~ZEMMetaClass();

  const char* IsA() const { return _name.c_str(); }
  /// The same, with its length.
  std::string_view GetName() const { return _name; }
  const IID& GetClassId() const { return _id; }
  ENUMTypeOfClass GetTypeOfClass() const { return _kind; }
  ZEMMetaClass* GetBaseClass() const { return _base; }

  const char* GetFWname() const { return _framework.c_str(); }
  void SetFWname(std::string_view framework) { _framework = framework; }

  /// Whether this is `other` or derives from it. False for null and for an unknown name.
  bool IsAKindOf(const ZEMMetaClass* other) const {
    for (const ZEMMetaClass* level = this; level; level = level->_base) {
      if (level == other || level->_namesake == other) return true;
    }
    return false;
  }
  bool IsAKindOf(std::string_view name) const;

  /// Makes the bindings of this extension class serve one more late type.
  void SetExtensionOf(ZEMMetaClass* lateType);
  const std::vector<ZEMMetaClass*>& GetExtendedTypes() const { return _extendedTypes; }

 private:
  friend class Dictionary;
  friend class MetaClassRegistry;

  static constexpr std::uint32_t kUnnumbered = UINT32_MAX;

  explicit ZEMMetaClass(std::string_view name);

  ZEMMetaClass* _base = nullptr;
  /// The late type that is registered under this name: this one, unless two libraries define
  /// types of one name on different bases.
  ZEMMetaClass* _namesake = this;
  /// What queries on objects of this type have found, by query number.
  std::vector<QueryAnswer> _answers;
  std::uint32_t _queryNumber = kUnnumbered;
  FaceKey _extensionKey = 0;
  ENUMTypeOfClass _kind = ENUMTypeOfClass::LateType;
  Creator _creator = nullptr;
  std::string _name;
  std::string _framework;
  IID _id;
  std::vector<ZEMMetaClass*> _extendedTypes;
  std::vector<const Binding*> _implemented;  ///< The bindings of this class.
  std::vector<const Binding*> _served;       ///< The bindings that serve objects of this type.
  std::vector<const Condition*> _conditions;
};

/// The metaclass of that name, or null.
ZEM_EXPORT ZEMMetaClass* QueryMetaObject(std::string_view name);

/// The interface with that identifier, or null.
ZEM_EXPORT ZEMMetaClass* QueryMetaObject(const IID& id);

/// The metaclass of that name; a late type may be named before it is defined, or never be defined.
ZEM_EXPORT ZEMMetaClass* fct_FindMetaObject(std::string_view name);

/// Defines a late type derived from `base`. When the name is already taken on another base, the
/// result is a namesake: it has its own base, and shares the name and what is bound to the name.
ZEM_EXPORT ZEMMetaClass* DefineLateType(std::string_view name, ZEMMetaClass* base);

/// Defines the metaclass of a class. Used by ZEM_IMPLEMENT.
ZEM_EXPORT ZEMMetaClass* fct_RetrieveMetaObject(std::string_view name, ENUMTypeOfClass kind,
                                                ZEMMetaClass* base,
                                                std::initializer_list<std::string_view> lateTypes,
                                                std::string_view framework,
                                                ZEMMetaClass::Creator creator);

/// Defines the metaclass of an interface, once however often it is called. Used by ZEM_INTERFACE.
/// Without a text, the identifier is derived from the name.
ZEM_EXPORT ZEMMetaClass* DefineInterface(std::string_view name, ZEMMetaClass* base,
                                         std::string_view id = {});

}  // namespace zenthra
