// Private to the runtime: how the dictionary remembers what a query has found.

#pragma once

#include <cstdint>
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
  FaceKey position = 0;
  std::vector<Predicate> conditions;
  /// What answers instead when a conditional entry for a derived interface refuses.
  std::unique_ptr<Resolution> fallback;
};

/// What the object gives for a query, as far as its type decides it.
enum class AnswerKind : std::uint8_t {
  Unknown,      ///< Not resolved yet.
  None,         ///< Nothing.
  Itself,       ///< The object, unless it is bare.
  Always,       ///< The object, bare or not.
  Face,         ///< The face that it keeps under `key`, made when missing.
  Conditional,  ///< Conditions decide, each time: see the resolution.
};

/// A resolution in the form that a query reads first: a hit in the object's face table touches
/// nothing else of the dictionary.
struct QueryAnswer {
  AnswerKind kind = AnswerKind::Unknown;
  FaceKey key = 0;
  /// As the resolution's position: where objects of the type were last seen to keep the face.
  FaceKey position = 0;
  /// Outlives the answer when a registration supersedes it, since a query may be in progress.
  std::unique_ptr<Resolution> resolution;
};

class Dictionary {
 public:
  static const Binding& Add(ZEMMetaClass* implementation, const ZEMMetaClass* interface,
                            Factory factory, bool direct);
  static const Condition& Add(ZEMMetaClass* lateType, const ZEMMetaClass* interface,
                              Predicate predicate);

  /// The answer may move at the next resolution, and a later registration may supersede it; its
  /// resolution stays valid for ever. `interface` may be any metaclass: what a type answers to a
  /// class is whether it is a kind of it.
  static QueryAnswer& Resolve(ZEMMetaClass* type, const ZEMMetaClass* interface) {
    auto& known = type->_answers;
    const std::size_t number = interface->_queryNumber;
    return number < known.size() && known[number].kind != AnswerKind::Unknown
               ? known[number]
               : ResolveAnew(type, interface);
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
  static QueryAnswer& ResolveAnew(ZEMMetaClass* type, const ZEMMetaClass* interface);
  static std::unique_ptr<Resolution> NewResolution(const ZEMMetaClass* type,
                                                   const ZEMMetaClass* interface);
  static std::vector<const Binding*> Candidates(const ZEMMetaClass* type,
                                                const ZEMMetaClass* interface);
  static void AppendConditions(const ZEMMetaClass* type, const ZEMMetaClass* interface,
                               std::vector<Predicate>& conditions);
};

}  // namespace zenthra
