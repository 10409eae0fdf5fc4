// The dictionary: which class answers which interface on which late type.
//
// A query walks from the object's own late type towards its bases. At each level an entry for the
// very interface wins, then one for an interface derived from it. Entries are made by the macros of
// Binding.h, in any order.

#pragma once

#include <vector>

#include "platform/runtime/Export.h"
#include "platform/runtime/ZEMMetaClass.h"

namespace zenthra {

/// Gives the object's face for one interface, without adding a reference, or null. `extension` is
/// the implementation to use; given null, the factory finds or makes the object's own.
using Factory = ZEMBaseUnknown* (*)(ZEMBaseUnknown* object, ZEMBaseUnknown* extension);

using Predicate = bool (*)(ZEMBaseUnknown* object);

/// An interface tied to the class that implements it.
struct Binding {
  const ZEMMetaClass* interface;
  const ZEMMetaClass* implementation;
  Factory factory;
  bool direct;  ///< The class derives from the interface, so that no adapter is needed.
  FaceKey key;  ///< Where an object keeps the face; 0 when the face is the object.
};

/// Lets an interface answer only on those objects of a late type that the predicate accepts.
struct Condition {
  const ZEMMetaClass* lateType;
  const ZEMMetaClass* interface;
  Predicate predicate;
};

ZEM_EXPORT const Binding& ZEMFillDictionary(ZEMMetaClass* implementation,
                                            const ZEMMetaClass* interface, Factory factory,
                                            bool direct);

ZEM_EXPORT const Condition& ZEMFillDictionary(std::string_view lateType,
                                              const ZEMMetaClass* interface, Predicate predicate);

/// The late types that are bound to the interface, in the order of their names.
ZEM_EXPORT std::vector<const ZEMMetaClass*> ListOfSupportedClass(const ZEMMetaClass* interface);

/// Whether objects of that type can answer the interface at all. Conditions are not asked, so this
/// lets a listing skip whole types, but does not replace the query.
ZEM_EXPORT bool MayAnswer(ZEMMetaClass* type, const ZEMMetaClass* interface);

/// The body of an adapter factory. `newAdapter` makes an adapter around an implementation.
ZEM_EXPORT ZEMBaseUnknown* Tie_Construct(const Binding& binding, ZEMBaseUnknown* object,
                                         ZEMBaseUnknown* extension,
                                         ZEMBaseUnknown* (*newAdapter)(ZEMBaseUnknown*));

/// The body of a direct factory.
ZEM_EXPORT ZEMBaseUnknown* ToCreateBOA(const Binding& binding, ZEMBaseUnknown* object,
                                       ZEMBaseUnknown* extension);

}  // namespace zenthra
