// Looks for a parameter by name among what a publisher publishes.

#pragma once

#include "platform/knowledge/ZEMIParmPublisher.h"

namespace zenthra {

/// A literal goes by its name relative to the root, with or without back-quotes, and by its
/// identifier text. An attribute parameter goes by that of its feature and the attribute's name.
class ZEMNamedParmVisitor : public ZEMIVisitor {
  ZEM_COMPONENT(ZEMNamedParmVisitor);

 public:
  ZEMNamedParmVisitor() = default;
  ZEMNamedParmVisitor(const ZEMUnicodeString& name, ObjectRef root);

  /// E_FAIL, which ends the walk, once the parameter is found.
  HRESULT Visit(ZEMBaseUnknown* object) override;
  /// Only a name with a backslash leads out of a plain file into another document.
  HRESULT VisitPublisherForRecursion(ZEMIParmPublisher* publisher) override;

  const ZEMIKvoParm_var& Found() const { return _found; }

 private:
  bool Matches(const ZEMIKvoParm& parameter) const;
  bool IsSought(const ZEMUnicodeString& text) const { return text == _name || text == _bareName; }

  ZEMIKvoParm_var _found;
  ZEMUnicodeString _name;
  ZEMUnicodeString _bareName;
  ZEMBaseUnknown_var _root;
};

}  // namespace zenthra
