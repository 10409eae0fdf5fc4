// Clips: the containers that hold what has been copied or cut. Each lies in a document of its own,
// which the session does not list; ZEMSpecIsClipSource tells them from other containers.

#pragma once

#include "platform/documents/ZEMDocument.h"

namespace zenthra {

/// An empty, initialised clip with the late type and the user identifier of `model`.
ZEMIContainer_var NewClip(const ZEMIContainer& model, const ZEMUnicodeString& name);

/// Deletes a clip with all that it holds. Anything else is left alone.
ZEM_EXPORT void ZEMDiscardClip(ObjectRef clip);

/// Names the document from which the coming pastes were copied. The clipboard does so by itself.
ZEM_EXPORT void ZEMSetSourceDocument(const ZEMDocument* document);

/// Whether it is that document or, once that has been closed, the same opened again.
ZEM_EXPORT bool ZEMClipIsDocSource(const ZEMDocument* document);

/// Whether a link names a feature of that document, loaded or not.
ZEM_EXPORT bool ZEMClipNamesDocSource(const ExternalName& name);

/// Remembers a document without keeping it open.
class SourceDocument {
 public:
  SourceDocument() = default;
  explicit SourceDocument(const ZEMDocument* document)
      : _document(document), _id(document ? document->GetId() : 0) {}

  bool Is(const ZEMDocument& document) const {
    return _document ? _document.Lock() == &document : _id != 0 && _id == document.GetId();
  }

  bool IsNamedBy(const ExternalName& name) const { return _id != 0 && name.documentId == _id; }

  /// The one that ZEMClipIsDocSource asks.
  static SourceDocument& Current();

 private:
  Weak<ZEMDocument> _document;
  std::uint64_t _id = 0;
};

}  // namespace zenthra
