/*
 * Picks the file suffix of an aliased document in one shared helper, to which each alias passes
 * its own kind and suffix.
 */
#include "documents/DocumentAliases.h"

#include "foundation/ZEMQPFStrings.h"

namespace zenthra {
namespace {

ZEMUnicodeString SuffixOf(const ZEMDocument_var& document, const char* kind, const char* suffix) {
  // Has to come first, as both outcomes below call the document.
  if (!document) return {};
  return document->IsAKindOf(kind) ? suffix : document->IsA();
}

}  // namespace

ZEMUnicodeString ZEMQPFProcDocAlias::GiveDocSuffix() {
  return SuffixOf(GetAliasedDocument(), "Process", ZEMQPFStrings::ZEMProcess);
}

ZEMUnicodeString ZEMQPFLibDocAlias::GiveDocSuffix() {
  return SuffixOf(GetAliasedDocument(), "ProcessLibrary", "act");
}

}  // namespace zenthra
