// Private to the runtime: how the dictionary remembers what a query has found.

#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/Dictionary.h"

namespace zenthra {

/// The answer of one type to one interface, or to one class.
struct Resolution {
  const Binding* binding = nullptr;  ///< Null when the type does not answer.
  bool isKindOf = false;             ///< For a class: whether the type is a kind of it.
  /// Where the face of the binding was last found in the face table of an object of the type.
  /// Objects of one type tend to make their faces in one order; the key there is always checked.
  mutable FaceKey position = 0;
  std::vector<Predicate> conditions;
  /// What answers instead when a conditional entry for a derived interface refuses.
  std::unique_ptr<Resolution> fallback;
};

class Dictionary {
 public:
  static const Binding& Add(ZEMMetaClass* implementation, const ZEMMetaClass* interface,
                            Factory factory, bool direct);
  static const Condition& Add(ZEMMetaClass* lateType, const ZEMMetaClass* interface,
                              Predicate predicate);

  /// The result stays valid for ever, although a later registration may supersede it. `interface`
  /// may be any metaclass: what a type answers to a class is whether it is a kind of it.
  static const Resolution& Resolve(ZEMMetaClass* type, const ZEMMetaClass* interface) {
    const auto& known = type->_resolutions;
    const std::size_t number = interface->_queryNumber;
    return number < known.size() && known[number] ? *known[number] : ResolveAnew(type, interface);
  }

  /// Called after any change that can alter the answer to a query.
  static void ForgetResolutions();

  static FaceKey NewFaceKey();
  /// Where the resolutions of a query are kept. Interfaces get theirs as they are defined, other
  /// metaclasses when they are first asked for.
  static std::uint32_t NewQueryNumber();

  /// The object's instance of an implementation class: itself or its extension, made when missing.
  static ZEMBaseUnknown* Implementation(ZEMBaseUnknown* object, const ZEMMetaClass* meta);
  static ZEMBaseUnknown* NewInstance(const ZEMMetaClass* meta);
  static ZEMBaseUnknown* Adapter(const Binding& binding, ZEMBaseUnknown* object,
                                 ZEMBaseUnknown* extension,
                                 ZEMBaseUnknown* (*newAdapter)(ZEMBaseUnknown*));

 private:
  static const Resolution& ResolveAnew(ZEMMetaClass* type, const ZEMMetaClass* interface);
  static std::vector<const Binding*> Candidates(const ZEMMetaClass* type,
                                                const ZEMMetaClass* interface);
  static void AppendConditions(const ZEMMetaClass* type, const ZEMMetaClass* interface,
                               std::vector<Predicate>& conditions);
};

}  // namespace zenthra
