/*
 * Maps property names to attributes of a feature by putting the prefix in front, and strips it
 * again when listing them. Nothing is cached, so each call sees the feature as it is.
 */
#include "assignments/Properties.h"

namespace zenthra {

void Properties::Add(const ZEMUnicodeString& name) const {
  _feature.AddAttribute(AttributeNameOf(name), tk_any);
}

void Properties::Remove(const ZEMUnicodeString& name) const {
  _feature.RemoveAttribute(Attribute(AttributeNameOf(name)));
}

ZEMIAny_var Properties::Find(const ZEMUnicodeString& name) const {
  const ZEMISpecAttrKey* key = _feature.GetAttrKey(Attribute(AttributeNameOf(name)));
  return key ? Make<ZEMIAny>(_feature, *key) : nullptr;
}

TCKind Properties::KindOf(const ZEMUnicodeString& name) const {
  const ZEMIAny_var property = Find(name);
  return property ? property->GetKind() : tk_null;
}

TextList Properties::Names() const {
  TextList names;
  for (const ZEMISpecAttrKey* key : _feature.ListAddedAttributes()) {
    const std::string_view name = key->GetName();
    // With the prefix "p_", the attribute "p_Width" is listed as "Width", the form that Find and
    // Remove expect.
    if (name.starts_with(_prefix)) names.Append(name.substr(_prefix.size()));
  }
  return names;
}

ZEMUnicodeString TextOrNoValue(const ZEMSpecObject& feature, Attribute attribute) {
  return feature.HasValue(attribute) ? feature.GetString(attribute) : "NoValue";
}

}  // namespace zenthra
