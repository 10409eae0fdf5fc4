// A document: a tree of containers that is saved and loaded as one file.

#pragma once

#include <cstdint>
#include <vector>

#include "platform/documents/ZEMIContainer.h"
#include "platform/runtime/ZEMCallbackManager.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMDocument);

/// The events of a document. A host raises the first three at the end of a user's operation, never
/// inside the write of an attribute, and a deletion while the feature can still be read.
struct ZEMIDocEvents {
  static constexpr ZEMCallbackEvent kFeatureChange = "FeatureChange";      // ZEMSpecNotification
  static constexpr ZEMCallbackEvent kFeatureDeletion = "FeatureDeletion";  // ZEMSpecNotification
  static constexpr ZEMCallbackEvent kLinksEdited = "LinksEdited";
};

/// The platform raises the first of these, with a ZEMLinkAdditionNotification, when a link to
/// another document is set or resolved. A host raises the others.
struct ZEMIDocModificationEvents {
  static constexpr ZEMCallbackEvent kLinkAddition = "LinkAddition";
  static constexpr ZEMCallbackEvent kLinkRemoval = "LinkRemoval";
  static constexpr ZEMCallbackEvent kLinkReplacement = "LinkReplacement";
};

/// The objects that a change or a deletion concerns.
class ZEM_EXPORT ZEMSpecNotification : public ZEMNotification {
  ZEM_COMPONENT(ZEMSpecNotification);

 public:
  explicit ZEMSpecNotification(ObjectList path) : _path(std::move(path)) {}
  const ObjectList& GetPath() const { return _path; }

 private:
  ObjectList _path;
};

class ZEM_EXPORT ZEMDocumentNotification : public ZEMNotification {
  ZEM_COMPONENT(ZEMDocumentNotification);

 public:
  explicit ZEMDocumentNotification(ZEMDocument& document) : _document(document) {}
  ZEMDocument& GetDocument() const { return _document; }

 private:
  ZEMDocument& _document;
};

/// Names the document that is linked to.
class ZEM_EXPORT ZEMLinkAdditionNotification : public ZEMDocumentNotification {
  ZEM_COMPONENT(ZEMLinkAdditionNotification);

 public:
  using ZEMDocumentNotification::ZEMDocumentNotification;
};

/// Whether files with that extension are feature catalogs.
inline HRESULT IsCatalogType(std::string_view extension) {
  return extension == "feat" ? S_OK : S_FALSE;
}

/// Documents are made, opened, saved and closed through ZEMDocumentServices.
class ZEM_EXPORT ZEMDocument final : public ZEMBaseUnknown {
  ZEM_LATE_TYPED_COMPONENT(ZEMDocument);

 public:
  ZEMMetaClass* GetMetaObject() const override { return _lateType; }

  /// The late type, which is also the extension of the document's files.
  ZEMUnicodeString GetType() const { return IsA(); }
  /// The absolute path of the file. Before the first save, a bare name that no other document has.
  const ZEMUnicodeString& StorageName() const { return _storageName; }
  const ZEMUnicodeString& DisplayName() const { return _storageName; }
  bool HasFile() const { return _storageName.view().starts_with('/'); }
  /// Whether what follows the last dot of the storage name, or the whole name where it has none,
  /// is the extension of feature catalogs. Kept with the name, as it is asked at every query of a
  /// type.
  bool HasCatalogName() const { return _hasCatalogName; }
  /// Whether its late type is, or derives from, that of process libraries ("act"). Kept from the
  /// start, as a document keeps its type and every change notification asks.
  bool IsProcessLibrary() const { return _isProcessLibrary; }
  bool IsBuiltIn() const { return _id == 0; }
  /// Whether it holds what has been copied or cut. The session does not list such a document.
  bool IsClipboard() const { return _isClipboard; }
  /// From the announcement of its removal until it is closed.
  bool IsClosing() const { return _isClosing; }
  /// Drawn when the document is made, and kept in its file.
  std::uint64_t GetId() const { return _id; }

  /// Holds the containers at the top. Empty once the document is closed.
  ZEMICompoundContainer* GetCompoundContainer() const { return _compound.get(); }
  /// The first of them, or null.
  ZEMIContainer* GetRootContainer() const;
  /// The container at the top with that late type or user identifier, or null.
  ZEMIContainer* FindContainer(std::string_view typeOrUserId) const {
    return _compound->FindContainer(typeOrUserId);
  }

  /// The features of other documents that a container's features link to, each once.
  ObjectList ListLinkedFeatures(const ZEMIContainer& container);

  ZEMCallbackManager& Events() { return _events; }

  /// The data-management system that a host keeps the document in; empty for a plain file.
  const ZEMUnicodeString& GetDocEnvironment() const { return _environment; }
  void SetDocEnvironment(const ZEMUnicodeString& name) { _environment = name; }

  /// What applications offer the document's views.
  ObjectList& Providers() { return _providers; }

  /// Undo is the host's: these only tell its observer.
  void AddDocForUndo(ZEMDocument& other);
  void AddTransactionsOnNewContainers(ZEMIContainer& container);

 private:
  friend class BuiltInCatalog;
  friend class ClipDocuments;
  friend class DocumentReader;
  friend class DocumentWriter;
  friend class FeatureCloner;
  friend class ZEMDocumentServices;
  friend class ZEMIContainer;
  friend class ZEMSession;
  friend class ZEMSpecObject;

  ZEMDocument(ZEMMetaClass* lateType, ZEMUnicodeString storageName, std::uint64_t id);

  ZEMSpecObject* FindFeature(const ExternalName& name) const;
  void AnnounceLinkTo(ZEMDocument& linked);
  void NoteResolvedLink(ZEMDocument& linked);
  /// Loads what the document links to, and announces each linked document.
  void ResolveLinks();
  /// Links from other documents keep their names, and resolve again when they are next read.
  void Close();
  /// Opened again, a document gives out no identifier that it gave before it closed: a link to a
  /// feature that was not saved stays broken rather than finding a new feature in its place.
  void GoOnFromIdentifiersGiven();
  void SetStorageName(ZEMUnicodeString name);

  ZEMMetaClass* _lateType;
  ZEMUnicodeString _storageName;
  ZEMUnicodeString _environment;
  std::uint64_t _id;
  bool _isProcessLibrary;
  std::uint32_t _lastContainerId = 0;
  /// As `ZEMIContainer::_lastFeatureIdBefore`, for containers.
  std::uint32_t _lastContainerIdBefore = 0;
  ZEMIContainer_var _compound;
  ZEMCallbackManager _events;
  ObjectList _providers;
  /// While the document is being opened: the features that have links to other documents.
  std::vector<Weak<ZEMSpecObject>> _linking;
  bool _isOpening = false;
  bool _isClosing = false;
  bool _isClipboard = false;
  bool _hasCatalogName = false;
};

/// The document of a feature or container, or the document itself. Null for anything else.
ZEM_EXPORT ZEMDocument* ZEMSpecGetObjectDocument(ObjectRef object);

ZEM_DECLARE_HANDLE(ZEMIDocRoots);

class ZEMIDocRoots : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIDocRoots, ZEMBaseUnknown);

 public:
  /// The objects at the top of the document's trees, as a new list, or null.
  virtual ZEMListValZEMBaseUnknown_var* GiveDocRoots() = 0;
  virtual void GetDefaultRoot(ZEMBaseUnknown_var root) = 0;
};

ZEM_FORWARDER(ZEMIDocRoots, (GiveDocRoots, 0), (GetDefaultRoot, 1));

/// Tells the file suffix of the document that it is given.
class ZEMIDocAlias : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIDocAlias, ZEMBaseUnknown);

 public:
  explicit ZEMIDocAlias(ZEMDocument* document = nullptr) : _document(document) {}
  virtual ZEMUnicodeString GiveDocSuffix() = 0;

 protected:
  ZEMDocument_var GetAliasedDocument() const { return _document.Lock(); }

 private:
  Weak<ZEMDocument> _document;
};

}  // namespace zenthra
