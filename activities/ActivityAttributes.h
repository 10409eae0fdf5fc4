// What activities and organisational processes, which are unrelated types, do alike with the
// attributes that they have under the same names.

#pragma once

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

/// The types of child that the activity's type lists; none when it has no type, or that no list.
std::optional<TextList> AuthorizedChildren(const ZEMSpecObject& activity);

/// The operator label as a new array.
char16_t* NewOperatorLabel(const ZEMSpecObject& activity);

/// What the session's document mapping says of the activity: a ZEMIActivityDocMapping::Mode.
int MappingModeOf(ObjectRef activity);

}  // namespace zenthra
