// What resource requirements and device specifications have in common: named properties, and texts
// that have a default.

#pragma once

#include <string>
#include <string_view>

#include "platform/features/ZEMIAny.h"

namespace zenthra {

/// The properties of a feature: those of its added attributes whose names begin with a prefix.
class Properties {
 public:
  Properties(ZEMSpecObject& feature, std::string_view prefix)
      : _feature(feature), _prefix(prefix) {}

  /// Does nothing when the property is there already.
  void Add(const ZEMUnicodeString& name) const;
  /// An inherited property stays, and loses only the value that it was given here.
  void Remove(const ZEMUnicodeString& name) const;

  ZEMIAny_var Find(const ZEMUnicodeString& name) const;
  /// tk_null when there is no such property.
  TCKind KindOf(const ZEMUnicodeString& name) const;
  TextList Names() const;

 private:
  std::string AttributeNameOf(std::string_view name) const {
    return std::string(_prefix).append(name);
  }

  ZEMSpecObject& _feature;
  std::string_view _prefix;
};

/// The text of an attribute, or "NoValue" while it has none.
ZEMUnicodeString TextOrNoValue(const ZEMSpecObject& feature, Attribute attribute);

}  // namespace zenthra
