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

}  // namespace zenthra
