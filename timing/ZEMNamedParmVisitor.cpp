/*
 * Finds the first parameter that goes by a given name while a publisher's parameters are walked.
 * Visit tests each object and keeps the match for Found, and VisitPublisherForRecursion decides
 * which nested publishers are entered. The sought name is held both as given and without
 * back-quotes, so either form can match.
 */
#include "timing/ZEMNamedParmVisitor.h"

#include <string>

#include "platform/documents/ZEMDocument.h"
#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

ZEMUnicodeString SuppressBackQuote(const ZEMUnicodeString& text) {
  std::string bare = text.str();
  std::erase(bare, '`');
  return bare;
}

}  // namespace

ZEM_IMPLEMENT(ZEMNamedParmVisitor, Component, ZEMIVisitor, "ZEMnull");
ZEM_BOA(ZEMIVisitor, ZEMNamedParmVisitor);

ZEMNamedParmVisitor::ZEMNamedParmVisitor(const ZEMUnicodeString& name, ObjectRef root)
    : _name(name), _bareName(SuppressBackQuote(name)), _root(root.get()) {}

HRESULT ZEMNamedParmVisitor::Visit(ZEMBaseUnknown* object) {
  if (!object) return S_OK;
  const auto* parameter = As<ZEMIKvoParm>(object);
  if (!_found && parameter && Matches(*parameter)) _found = parameter;
  return _found ? E_FAIL : S_OK;
}

HRESULT ZEMNamedParmVisitor::VisitPublisherForRecursion(ZEMIParmPublisher* publisher) {
  if (_name.view().find('\\') != std::string_view::npos) return S_OK;
  const ZEMDocument* own = ZEMSpecGetObjectDocument(_root);
  const ZEMDocument* other = ZEMSpecGetObjectDocument(publisher);
  // A publisher is kept out only if both documents are known, they differ, and the root's own has
  // an empty environment.
  return own && other && own != other && own->GetDocEnvironment().empty() ? E_FAIL : S_OK;
}

bool ZEMNamedParmVisitor::Matches(const ZEMIKvoParm& parameter) const {
  const AttributeRef storage = parameter.Storage();
  if (!storage) return false;
  const ZEMUnicodeString identifier = GetDiezele(*storage.feature);
  if (!parameter.IsLiteral()) return IsSought(identifier + parameter.Name());
  const ZEMUnicodeString name = parameter.RelativeName(_root);
  // A parameter named `Cycle Time` in back-quotes is found by plain Cycle Time through the
  // stripped form.
  return IsSought(name) || IsSought(SuppressBackQuote(name)) || IsSought(identifier);
}

}  // namespace zenthra
