// Attribute keys. A key describes one attribute of one feature type and lives for ever.

#pragma once

#include <cstdint>
#include <string_view>

#include "platform/runtime/Handle.h"
#include "platform/runtime/ZEMUnicodeString.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMSpecObject);

/// A feature is its own attribute access, and every feature can be linked to.
using ZEMISpecAttrAccess = ZEMSpecObject;
using ZEMILinkableObject = ZEMSpecObject;

/// The kinds of value that an attribute can hold.
enum TCKind : std::int32_t {
  tk_null = 0,
  tk_double = 7,
  tk_boolean = 8,
  tk_any = 11,
  tk_string = 18,
  tk_specobject = 23,
  tk_component = 24,
  tk_list = 25,
  tk_external = 26,
  tk_integer = 28,
};

/// An attribute name, interned. 0 stands for none.
using AttributeId = std::uint32_t;

ZEM_EXPORT AttributeId InternAttribute(std::string_view name);
ZEM_EXPORT const ZEMUnicodeString& AttributeName(AttributeId id);

/// What kind of value an attribute holds. One of kind tk_component, or a list of such, owns.
struct AttributeType {
  TCKind kind;
  TCKind elementKind = tk_null;
  bool unique = false;  ///< Appending a feature that the list owns already adds nothing.

  bool Owns() const { return kind == tk_component || elementKind == tk_component; }
  friend auto operator<=>(const AttributeType&, const AttributeType&) = default;
};

class ZEM_EXPORT ZEMISpecAttrKey final : public ZEMBaseUnknown {
 public:
  ZEMISpecAttrKey(std::string_view name, AttributeType type)
      : _id(InternAttribute(name)), _type(type) {}

  /// The key of an attribute that is added to single features.
  static const ZEMISpecAttrKey* ForAddedAttribute(std::string_view name, AttributeType type);

  AttributeId GetId() const { return _id; }
  const ZEMUnicodeString& GetName() const { return AttributeName(_id); }
  TCKind GetKind() const { return _type.kind; }
  const AttributeType& GetType() const { return _type; }

 private:
  AttributeId _id;
  AttributeType _type;
};

/// The record behind one getter of a key set. It needs no start-up code.
class ZEM_EXPORT ZEMSpecAttrKeyServices {
 public:
  constexpr ZEMSpecAttrKeyServices(const char* catalog, const char* type, const char* attribute)
      : _catalog(catalog), _type(type), _attribute(attribute) {}

  /// The key, which is kept once found. Null without an access, and for an unknown name.
  ZEMISpecAttrKey* Get(const ZEMISpecAttrAccess* access) { return _key ? _key : Find(access); }

 private:
  ZEMISpecAttrKey* Find(const ZEMISpecAttrAccess* access);

  const char* _catalog;
  const char* _type;
  const char* _attribute;
  ZEMISpecAttrKey* _key = nullptr;
};

/// Names an attribute: by its key, by the getter of a key set, or by its interned name. A feature
/// resolves it by name on its own type, so same-named keys of different types are interchangeable.
class Attribute {
 public:
  using Getter = ZEMISpecAttrKey* (*)(ZEMISpecAttrAccess*);

  Attribute(const ZEMISpecAttrKey* key) : _id(key ? key->GetId() : 0) {}
  Attribute(Getter getter) : _getter(getter) {}
  explicit Attribute(AttributeId id) : _id(id) {}
  explicit Attribute(std::string_view name) : _id(InternAttribute(name)) {}

  AttributeId IdOn(const ZEMISpecAttrAccess* access) const {
    if (!_getter) return _id;
    const ZEMISpecAttrKey* key = _getter(const_cast<ZEMISpecAttrAccess*>(access));
    return key ? key->GetId() : 0;
  }

 private:
  Getter _getter = nullptr;
  AttributeId _id = 0;
};

}  // namespace zenthra

/// Defines the getter `GetKey<Type><attribute>` in a key set, which names its catalog `kCatalog`.
#define ZEM_ATTRIBUTE_KEY(Type, attribute)                                       \
  static ZEMISpecAttrKey* GetKey##Type##attribute(ZEMISpecAttrAccess* access) {  \
    static constinit ZEMSpecAttrKeyServices record(kCatalog, #Type, #attribute); \
    return record.Get(access);                                                   \
  }
