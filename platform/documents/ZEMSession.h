// The session, which owns the documents that are open, and the services that a host calls on them.

#pragma once

#include <vector>

#include "platform/documents/ZEMDocument.h"

namespace zenthra {

struct ZEMIDocLifeEvents {
  /// Raised on the session, with a ZEMDocumentNotification, while the document is still whole.
  static constexpr ZEMCallbackEvent kDocumentRemoval = "DocumentRemoval";
};

class ZEM_EXPORT ZEMSession final : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMSession);

 public:
  /// The one session, which never ends.
  static ZEMSession* GetPtrSession();

  const std::vector<ZEMDocument_var>& Documents() const { return _documents; }
  ZEMCallbackManager& Events() { return _events; }

  /// The open document of that storage name, or null.
  ZEMDocument* Find(std::string_view storageName) const;

  /// The document that `user` knows under that name, loaded if need be, or null. A file that is not
  /// where it was is also sought beside the user's own, so that a folder can be moved as a whole.
  ZEMDocument* FindOrLoad(const ZEMUnicodeString& name, const ZEMDocument& user);

  /// The feature that a link of `user` names, or null when the link is broken.
  ZEMSpecObject* Resolve(const ExternalName& name, const ZEMDocument& user);

 private:
  friend class ZEMDocumentServices;

  std::vector<ZEMDocument_var> _documents;
  ZEMCallbackManager _events;
};

/// A failure carries an error that names the file and the reason (see ZEMGetLastError), and leaves
/// the session and any earlier file as they were.
class ZEM_EXPORT ZEMDocumentServices {
 public:
  ZEMDocumentServices() = delete;

  /// `type` is "ZEMProcess" (or "Process"), "act" (or "ProcessLibrary"), "ZEMProduct" or "catalog".
  static HRESULT New(std::string_view type, ZEMDocument_var& oDocument);

  /// A document that is open already is shared; one whose removal is being announced is refused.
  static HRESULT OpenDocument(std::string_view path, ZEMDocument_var& oDocument);

  /// Fails for a document that has no file yet.
  static HRESULT Save(ZEMDocument& document);

  /// The path becomes the document's storage name. Fails when another open document has it.
  static HRESULT SaveAs(ZEMDocument& document, std::string_view path);

  /// Closes a document without saving it. Handles on it and on its content stay safe. Its removal
  /// is announced once: while it is, removing it again does nothing, and other documents may be
  /// closed.
  static void Remove(ZEMDocument& document);

 private:
  static void Admit(const ZEMDocument_var& document, bool isNew);
};

/// The late type of documents of that type or kind, or null.
ZEMMetaClass* FindDocumentType(std::string_view type);

}  // namespace zenthra
