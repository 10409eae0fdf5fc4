// What activities and organisational processes, which are unrelated types, do alike with the
// attributes that they have under the same names.

#pragma once

#include <memory>

#include "platform/features/ZEMSpecObject.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"

namespace zenthra {

/// Writes a text, or unsets the attribute when it is empty.
void SetOrUnset(ZEMSpecObject& feature, Attribute attribute, const ZEMUnicodeString& text);

ZEMUnicodeString ReadDescription(const ZEMSpecObject& activity);
void WriteDescription(ZEMSpecObject& activity, const ZEMUnicodeString& description);
ZEMUnicodeString ReadRepresentation(const ZEMSpecObject& activity);
void WriteRepresentation(ZEMSpecObject& activity, const ZEMUnicodeString& icon);

/// A type is its own type.
HRESULT ReadActivityType(const ZEMSpecObject& activity, ZEMIQPFActivityType** oType);
HRESULT ReadActivityTypeName(ZEMSpecObject& activity, ZEMUnicodeString& oName);

/// The types of child that the type of an activity lists. The library's own types are read in
/// place; another gives its list through its interface.
class AuthorizedChildren {
 public:
  explicit AuthorizedChildren(const ZEMSpecObject& activity);

  /// True when the activity has no type, or its type no list: then any child is authorised.
  bool AreAny() const { return !_listed; }
  /// Only where some are listed.
  bool Contains(const ZEMUnicodeString& type) const { return _listed->Contains(type); }

 private:
  ZEMIQPFActivityType_var _type;
  std::unique_ptr<TextList> _given;
  const TextList* _listed = nullptr;
};

/// The operator label as a new array.
char16_t* NewOperatorLabel(const ZEMSpecObject& activity);

/// What the session's document mapping says of the activity: a ZEMIActivityDocMapping::Mode.
int MappingModeOf(ObjectRef activity);

}  // namespace zenthra
