/*
 * Free functions over a feature that the caller passes in; they keep no state of their own. The
 * readers of description and representation put a default in place of a missing value, and their
 * writers announce the change once it is stored. SetOrUnset announces nothing, so its callers do
 * that themselves. The type is sought on the activity first and through its type attribute second,
 * and the type's name builds on that lookup.
 */
#include "activities/ActivityAttributes.h"

#include "foundation/Notify.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMQPFErrors.h"
#include "platform/documents/ZEMSession.h"
#include "platform/process_interfaces/ZEMIActivityDocMapping.h"
#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"
#include "platform/runtime/ZEMMsgCatalog.h"

namespace zenthra {

void SetOrUnset(ZEMSpecObject& feature, Attribute attribute, const ZEMUnicodeString& text) {
  if (text.empty()) {
    feature.Unset(attribute);
  } else {
    feature.SetString(attribute, text);
  }
}

ZEMUnicodeString ReadDescription(const ZEMSpecObject& activity) {
  if (activity.HasValue(Keys::GetKeyActivityDescription)) {
    return activity.GetString(Keys::GetKeyActivityDescription);
  }
  // The default text is built at each read and not stored, so the activity still counts as having
  // no description of its own.
  return ZEMMsgCatalog::BuildMessage(kModelCatalog, "Activity.DefaultDescription", {},
                                     "NoDescription");
}

void WriteDescription(ZEMSpecObject& activity, const ZEMUnicodeString& description) {
  activity.SetString(Keys::GetKeyActivityDescription, description);
  NotifyExtended(QPFNoKind, QPFActivityModified, &activity);
}

ZEMUnicodeString ReadRepresentation(const ZEMSpecObject& activity) {
  if (!activity.HasValue(Keys::GetKeyActivityRepresentation)) return "I_Activity";
  return activity.GetString(Keys::GetKeyActivityRepresentation);
}

void WriteRepresentation(ZEMSpecObject& activity, const ZEMUnicodeString& icon) {
  activity.SetString(Keys::GetKeyActivityRepresentation, icon);
  Notify(QPFRepresentationModified, &activity);
}

namespace {

/// Whether the type would be inherited across a reference that cannot be had, such as a type of a
/// library that was closed unsaved. The feature then inherits from the built-in start-up of its
/// kind, whose type is not the one that the activity was made of.
bool InheritsTypeFromLostReference(const ZEMSpecObject& activity) {
  // A value stored on some level ends the walk, as the type is then found before any gap. The last
  // level decides otherwise: a reference name without a reference object means that the link is
  // lost.
  for (const ZEMSpecObject* level = &activity; level; level = level->Reference()) {
    if (level->HasLocalValue(Keys::GetKeyPhysicalActivityActivityType)) return false;
    if (!level->Reference()) return level->GetReferenceName().has_value();
  }
  return false;
}

}  // namespace

HRESULT ReadActivityType(const ZEMSpecObject& activity, ZEMIQPFActivityType** oType) {
  const HRESULT own = QueryInto(&activity, oType);
  // Only E_NOINTERFACE leads on to the attribute. With a lost reference that code goes back to the
  // caller in place of the start-up's type.
  if (own != E_NOINTERFACE || InheritsTypeFromLostReference(activity)) return own;
  return QueryInto(activity.GetSpecObject(Keys::GetKeyPhysicalActivityActivityType), oType);
}

HRESULT ReadActivityTypeName(ZEMSpecObject& activity, ZEMUnicodeString& oName) {
  ZEMIQPFActivityType_var type;
  ReadActivityType(activity, Out(type));
  // Without a type the activity's own name stands in, and E_UNEXPECTED tells the caller so.
  oName = type ? type->GetType() : activity.GetName();
  return type ? S_OK : E_UNEXPECTED;
}

char16_t* NewOperatorLabel(const ZEMSpecObject& activity) {
  // The caller owns the string and must release it with SysFreeString, not with delete.
  return SysAllocString(activity.GetString(Keys::GetKeyPhysicalActivityActivityOperator).ToWide());
}

int MappingModeOf(ObjectRef activity) {
  // Stays the answer when the session offers no document mapping.
  int mode = ZEMIActivityDocMapping::Unknown;
  if (auto* mapping = As<ZEMIActivityDocMapping>(ZEMSession::GetPtrSession())) {
    mapping->GetMappingMode(activity.get(), mode);
  }
  return mode;
}

}  // namespace zenthra
