// What the extensions share that re-link a pasted feature to the products of its new document.

#pragma once

#include "ccp/ZEMEQPFCCPLinkResolver.h"
#include "ccp/ZEMProcessCopyServices.h"
#include "platform/clipboard/Clip.h"

namespace zenthra {

/// Whether a copy lies neither in the clipboard nor in the document that it was copied from.
inline bool IsInOtherDocument(ObjectRef copy) {
  const ZEMDocument* document = ZEMSpecGetObjectDocument(copy);
  return document && !document->IsClipboard() && !ZEMClipIsDocSource(document);
}

/// What a copy should link to in place of `linked`. Empty when that is not of the document that was
/// copied from, when nothing is found, and when no paste of a process is running.
inline ZEMBaseUnknown_var CounterpartFor(ObjectRef copy, ObjectRef linked, ZEMQPFLinkKind kind) {
  ZEMDocument* target = ZEMSpecGetObjectDocument(copy);
  auto* resolver = ZEMEQPFCCPLinkResolver::GetResolver(target);
  ZEMBaseUnknown_var counterpart;
  if (resolver && ZEMClipIsDocSource(ZEMSpecGetObjectDocument(linked))) {
    resolver->SolveLink(linked.get(), kind, target, Out(counterpart));
  }
  return counterpart;
}

/// Lets go of a link of a copy that names a product of the document that was copied from, which
/// has been closed since and cannot be opened again: nothing can be found for it, and a copy must
/// not keep a product that no longer is. Says whether it did. The link is reported when a paste of
/// a process is running. Position 0 is a single attribute, which must hold the link itself: one
/// that follows another feature's is left to that one.
inline bool LetGoOfLostLink(ZEMSpecObject& copy, Attribute attribute, ZEMQPFLinkKind kind,
                            int position = 0) {
  if (!position && copy.GetBindingSource(attribute)) return false;
  // Reading the link opens the document again when it can.
  const ZEMSpecObject* target =
      position ? copy.GetSpecObject(attribute, position) : copy.GetSpecObject(attribute);
  if (target) return false;
  const std::optional<ExternalName> name = copy.GetLinkName(attribute, position);
  if (!name || !ZEMClipNamesDocSource(*name)) return false;
  if (auto* resolver = ZEMEQPFCCPLinkResolver::GetResolver(copy.GetDocument())) {
    resolver->NoteLostLink(name->document, kind);
  }
  if (position) {
    copy.RemoveElementAt(attribute, position);
  } else {
    copy.Unset(attribute);
  }
  return true;
}

}  // namespace zenthra
