#include "platform/documents/ZEMSession.h"

#include <filesystem>
#include <random>
#include <string>

#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/documents/DocumentFile.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Immortal.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/ZEMError.h"
#include "platform/runtime/ZEMMsgCatalog.h"

namespace zenthra {
namespace {

constexpr std::string_view kCatalog = "ZEMDocuments";

const ZEMMsgCatalog kMessages(kCatalog, {{"UnknownType", "There is no document type \"/p1\"."},
                                         {"CannotOpen", "Cannot open \"/p1\": /p2."},
                                         {"CannotSave", "Cannot save \"/p1\": /p2."}});

struct DocumentType {
  std::string_view lateType;
  std::string_view kind;
};

constexpr DocumentType kDocumentTypes[] = {{"ZEMProcess", "Process"},
                                           {"act", "ProcessLibrary"},
                                           {"ZEMProduct", "ProductDocument"},
                                           {"catalog", "CatalogDocument"}};

HRESULT Failure(std::string_view key, TextList parameters) {
  return ZEMError::GetReturn(ZEMErrorSeverity::Failure,
                             MakeError<ZEMInputError>(key, kCatalog, std::move(parameters)));
}

/// One name for each file, whichever way leads to it.
std::string StorageNameOf(std::string_view path) {
  if (path.find('\0') != std::string_view::npos) return std::string(path);
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  const auto canonical = std::filesystem::weakly_canonical(absolute, error);
  return error ? absolute : canonical;
}

std::uint64_t NewDocumentId() {
  std::random_device source;
  return std::uniform_int_distribution<std::uint64_t>(1)(source);
}

}  // namespace

ZEM_IMPLEMENT(ZEMSession, Component, ZEMBaseUnknown);

ZEMMetaClass* FindDocumentType(std::string_view type) {
  for (const auto& [lateType, kind] : kDocumentTypes) {
    if (type != lateType && type != kind) continue;
    return DefineLateType(lateType, DefineLateType(kind, ZEMDocument::MetaObject()));
  }
  return nullptr;
}

ZEMSession* ZEMSession::GetPtrSession() {
  static Immortal<ZEMSession> session;
  return session.get();
}

ZEMDocument* ZEMSession::Find(std::string_view storageName) const {
  for (const ZEMDocument_var& document : _documents) {
    if (document->StorageName() == storageName) return document.get();
  }
  return nullptr;
}

ZEMDocument* ZEMSession::FindOrLoad(const ZEMUnicodeString& name, const ZEMDocument& user) {
  if (ZEMDocument* open = Find(name)) return open;
  std::string path = name.str();
  if (ZEMFileAccess(path) != 0 && user.HasFile()) {
    path = ZEMSplitPath(user.StorageName()).directory + "/" + ZEMSplitPath(name).file;
  }
  ZEMDocument_var loaded;
  if (ZEMFileAccess(path) == 0) ZEMDocumentServices::OpenDocument(path, loaded);
  return loaded.get();
}

ZEMSpecObject* ZEMSession::Resolve(const ExternalName& name, const ZEMDocument& user) {
  if (!name.builtIn.empty()) return FindBuiltInFeature(name.document, name.builtIn);
  const ExternalName wanted = name;
  const ZEMDocument* document = FindOrLoad(wanted.document, user);
  return document ? document->FindFeature(wanted) : nullptr;
}

void ZEMDocumentServices::Admit(const ZEMDocument_var& document, bool isNew) {
  ZEMSession::GetPtrSession()->_documents.push_back(document);
  bool admitted = false;
  const ScopeExit undo([&] {
    if (!admitted) Remove(*document);
  });
  document->_isOpening = true;
  if (const ZEMInit_var init = document) init->Init(isNew);
  document->ResolveLinks();
  admitted = true;
}

HRESULT ZEMDocumentServices::New(std::string_view type, ZEMDocument_var& oDocument) {
  static int count = 0;
  oDocument = nullptr;
  ZEMMetaClass* lateType = FindDocumentType(type);
  if (!lateType) return Failure("UnknownType", {type});
  const std::string name = "Untitled" + std::to_string(++count) + "." + lateType->IsA();
  const ZEMDocument_var document = Adopt(new ZEMDocument(lateType, name, NewDocumentId()));
  Admit(document, true);
  oDocument = document;
  return S_OK;
}

HRESULT ZEMDocumentServices::OpenDocument(std::string_view path, ZEMDocument_var& oDocument) {
  const std::string name = StorageNameOf(path);
  oDocument = nullptr;
  if (ZEMDocument* open = ZEMSession::GetPtrSession()->Find(name)) {
    // The one that is being closed would be left empty once its removal has been announced.
    if (open->IsClosing()) return Failure("CannotOpen", {name, "the document is being closed"});
    oDocument = open;
    return S_OK;
  }

  std::string content;
  if (const std::error_code error = ReadFile(name, content)) {
    return Failure("CannotOpen", {name, error.message()});
  }
  std::string reason;
  const ZEMDocument_var document = ReadDocument(content, name, reason);
  if (!document) return Failure("CannotOpen", {name, reason});
  document->GoOnFromIdentifiersGiven();
  content = std::string();
  try {
    Admit(document, false);
  } catch (const ErrorPtr<ZEMError>& error) {
    return Failure("CannotOpen", {name, error->GetNLSMessage()});
  }
  oDocument = document;
  return S_OK;
}

HRESULT ZEMDocumentServices::Save(ZEMDocument& document) {
  if (document.HasFile()) return SaveAs(document, document.StorageName());
  return Failure("CannotSave", {document.StorageName(), "it has no file yet"});
}

HRESULT ZEMDocumentServices::SaveAs(ZEMDocument& document, std::string_view path) {
  const std::string name = StorageNameOf(path);
  if (document.IsExpired() || document.IsBuiltIn()) {
    return Failure("CannotSave", {name, "the document is closed or built in"});
  }
  const ZEMDocument* namesake = ZEMSession::GetPtrSession()->Find(name);
  if (namesake && namesake != &document) {
    return Failure("CannotSave", {name, "another open document has that name"});
  }
  if (const std::error_code error = WriteFileAtomically(name, WriteDocument(document))) {
    return Failure("CannotSave", {name, error.message()});
  }
  document.SetStorageName(name);
  return S_OK;
}

void ZEMDocumentServices::Remove(ZEMDocument& document) {
  ZEMSession& session = *ZEMSession::GetPtrSession();
  const ZEMDocument_var keptAlive = &document;
  // Listeners may close it again, or close the documents that close it in turn.
  if (document.IsClosing() || std::ranges::count(session._documents, keptAlive) == 0) return;
  document._isClosing = true;
  ZEMDocumentNotification notification(document);
  session._events.DispatchCallbacks(ZEMIDocLifeEvents::kDocumentRemoval, &notification, &session);
  if (std::erase(session._documents, keptAlive) != 0) document.Close();
}

}  // namespace zenthra
