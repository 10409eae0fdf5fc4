// Private to the knowledge engine: the attributes in which parameters and relations are kept.

#pragma once

#include "platform/features/ZEMSpecObject.h"

namespace zenthra {

struct KnowledgeAttributes {
  /// Out of line, so that Kvo(), which the engine asks at every step, stays short enough to inline.
  KnowledgeAttributes();

  AttributeId value = InternAttribute("Value");
  AttributeId enumeration = InternAttribute("Enumeration");
  AttributeId values = InternAttribute("Values");
  AttributeId inputs = InternAttribute("Inputs");
  AttributeId outputs = InternAttribute("Outputs");
  AttributeId active = InternAttribute("Active");
  AttributeId body = InternAttribute("Body");
  AttributeId comment = InternAttribute("Comment");
  AttributeId family = InternAttribute("Family");
  AttributeId userAccess = InternAttribute("UserAccess");
};

inline const KnowledgeAttributes& Kvo() {
  static const KnowledgeAttributes attributes;
  return attributes;
}

/// ZEMIKvoParm::Valuate, without making the parameter.
bool ValuateAt(AttributeRef storage, const ZEMSpecObject::Scalar& value);

}  // namespace zenthra
