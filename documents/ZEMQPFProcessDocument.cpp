/*
 * Sets up a process document and keeps a cache of navigate items that all open process documents
 * share. Each document counts itself and subscribes to the session when constructed; Init then
 * creates or initialises the containers before it listens to the document. When the session
 * announces the removal of this document, its subscriptions are dropped and the count goes down.
 * The last removal empties the cache.
 */
#include "documents/ZEMQPFProcessDocument.h"

#include "foundation/ZEMQPFStrings.h"
#include "platform/documents/ZEMSession.h"
#include "platform/frame/ZEMINavigateItem.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Immortal.h"
#include "platform/runtime/Walk.h"
#include "platform/runtime/ZEMObject.h"

namespace zenthra {
namespace {

int openDocuments = 0;

/// By class name. An empty handle records that a class has no item.
using NavigateItems = std::unordered_map<std::string_view, ZEMINavigateItem_var>;

NavigateItems& KnownNavigateItems() {
  static Immortal<NavigateItems> items;
  return *items;
}

/// The hierarchy of type objects follows that of the classes, up to the class of all features.
const ZEMMetaClass* ParentOf(const ZEMMetaClass* type) {
  return type == ZEMSpecObject::MetaObject() ? nullptr : type->GetBaseClass();
}

std::string TypeObjectName(const ZEMMetaClass* type) {
  return type ? std::string("PcsType_") + type->IsA() : std::string();
}

}  // namespace

ZEM_IMPLEMENT(ZEMQPFProcessDocument, DirectExtension, ZEMInit, ZEMQPFStrings::ZEMProcess);
ZEM_BOA(ZEMInit, ZEMQPFProcessDocument);
ZEM_TIE(ZEMIDocRoots, ZEMQPFProcessDocument);

ZEMQPFProcessDocument::ZEMQPFProcessDocument() {
  // Subscribed here, so that a document whose initialisation fails is counted out again.
  ++openDocuments;
  ZEMSession::GetPtrSession()->Events().AddCallback(
      this, ZEMIDocLifeEvents::kDocumentRemoval, [this](const ZEMCallbackCall& call) {
        const auto* removal = As<ZEMDocumentNotification>(call.notification);
        // The session reports the removal of each document, so the others have to be filtered out.
        if (removal && IsEqual(&removal->GetDocument())) OnRemoval();
      });
}

void ZEMQPFProcessDocument::Init(bool) {
  InitContainers(ZEMQPFStrings::ZEMQPFCont);
  ListenToDocument();
}

ObjectList* ZEMQPFProcessDocument::GiveDocRoots() {
  const ZEMIQPFProcessContainer_var processes = Document().GetRootContainer();
  return processes ? processes->GetAllRootActivities() : nullptr;
}

void ZEMQPFProcessDocument::OnRemoval() {
  Document().Events().RemoveSubscriberCallbacks(this);
  ZEMSession::GetPtrSession()->Events().RemoveSubscriberCallbacks(this);
  if (--openDocuments == 0) KnownNavigateItems().clear();
}

ZEMINavigateItem* ZEMQPFProcessDocument::GetTypeNavigateItem(const ZEMMetaClass* type) {
  if (!type) return nullptr;
  NavigateItems& items = KnownNavigateItems();
  std::vector<const ZEMMetaClass*> unknown;
  // Stops at the first class already known, since its bases were entered before it. For C derived
  // from B, with B known, only C is collected.
  for (auto* level = type; level && !items.contains(level->IsA()); level = ParentOf(level)) {
    unknown.push_back(level);
  }
  // Bases first, so that the item of a class is asked for after its base has been entered.
  for (const ZEMMetaClass* level : Reversed(unknown)) {
    const auto typeObject = Adopt<ZEMBaseUnknown>(
        new ZEMObject(TypeObjectName(level), TypeObjectName(ParentOf(level))));
    // Entered even if the handle is empty, so that a class without an item is not looked up again.
    items.emplace(level->IsA(), typeObject);
  }
  return items.at(type->IsA()).get();
}

}  // namespace zenthra
