#include "platform/documents/ZEMDocument.h"

#include <algorithm>
#include <map>

#include "platform/runtime/Binding.h"
#include "platform/runtime/HostObserver.h"
#include "platform/runtime/Immortal.h"

namespace zenthra {
namespace {

/// The last identifiers that a document gave out, of containers (under 0) and of the features of
/// each container, by the container's identifier.
using GivenIdentifiers = std::map<std::uint32_t, std::uint32_t>;

/// Of the documents that have been closed, by their identifier.
std::map<std::uint64_t, GivenIdentifiers>& GivenByClosed() {
  static Immortal<std::map<std::uint64_t, GivenIdentifiers>> given;
  return *given;
}

}  // namespace

ZEM_IMPLEMENT(ZEMDocument, Component, ZEMBaseUnknown);
ZEM_IMPLEMENT(ZEMSpecNotification, Component, ZEMNotification);
ZEM_IMPLEMENT(ZEMDocumentNotification, Component, ZEMNotification);
ZEM_IMPLEMENT(ZEMLinkAdditionNotification, Component, ZEMDocumentNotification);

ZEMDocument::ZEMDocument(ZEMMetaClass* lateType, ZEMUnicodeString storageName, std::uint64_t id)
    : _lateType(lateType),
      _id(id),
      _isProcessLibrary(lateType && lateType->IsAKindOf("act")),
      _compound(Adopt(new ZEMIContainer(*this, nullptr, ZEMIContainer::MetaObject(), 0))) {
  SetStorageName(std::move(storageName));
}

void ZEMDocument::SetStorageName(ZEMUnicodeString name) {
  _storageName = std::move(name);
  const std::string_view text = _storageName;
  _hasCatalogName = IsCatalogType(text.substr(text.rfind('.') + 1)) == S_OK;
}

ZEMIContainer* ZEMDocument::GetRootContainer() const {
  const auto& containers = _compound->Containers();
  return containers.empty() ? nullptr : containers.front().get();
}

ZEMSpecObject* ZEMDocument::FindFeature(const ExternalName& name) const {
  if (name.documentId != _id) return nullptr;
  for (const ZEMIContainer* container : _compound->WithNested()) {
    if (container->GetId() == name.container) return container->FindMember(name.feature);
  }
  return nullptr;
}

ObjectList ZEMDocument::ListLinkedFeatures(const ZEMIContainer& container) {
  ObjectList linked;
  for (const ZEMSpecObject_var& feature : container.ListMembers<ZEMSpecObject>()) {
    feature->ForEachOutgoing([&](Edge& edge) {
      ZEMSpecObject* target = ZEMSpecObject::TargetOf(&edge);
      if (target && !target->IsBuiltIn() && target->GetDocument() != this) linked.Append(target);
    });
  }
  linked.RemoveDuplicates();
  return linked;
}

void ZEMDocument::AddDocForUndo(ZEMDocument& other) { TellHost("AddDocForUndo", {this, &other}); }

void ZEMDocument::AddTransactionsOnNewContainers(ZEMIContainer& container) {
  TellHost("AddTransactionsOnNewContainers", {this, &container});
}

void ZEMDocument::AnnounceLinkTo(ZEMDocument& linked) {
  ZEMLinkAdditionNotification notification(linked);
  _events.DispatchCallbacks(ZEMIDocModificationEvents::kLinkAddition, &notification, this);
}

void ZEMDocument::NoteResolvedLink(ZEMDocument& linked) {
  // While the document opens, its listeners may not have subscribed yet.
  if (!_isOpening && !linked.IsBuiltIn()) AnnounceLinkTo(linked);
}

void ZEMDocument::ResolveLinks() {
  ObjectList linked;
  for (const Weak<ZEMSpecObject>& weak : std::exchange(_linking, {})) {
    const ZEMSpecObject_var feature = weak.Lock();
    if (!feature) continue;
    feature->ForEachOutgoing([&](Edge& edge) {
      const ZEMSpecObject* target = ZEMSpecObject::TargetOf(&edge);
      ZEMDocument* document = target && !target->IsBuiltIn() ? target->GetDocument() : this;
      if (document != this && !linked.Contains(document)) linked.Append(document);
    });
  }
  _isOpening = false;
  for (const auto& document : Answering<ZEMDocument>(linked)) AnnounceLinkTo(*document);
}

void ZEMDocument::GoOnFromIdentifiersGiven() {
  const auto found = GivenByClosed().find(_id);
  if (found == GivenByClosed().end()) return;
  const GivenIdentifiers& given = found->second;
  const auto recall = [&given](std::uint32_t& before, std::uint32_t key) {
    if (const auto entry = given.find(key); entry != given.end()) before = entry->second;
  };
  recall(_lastContainerIdBefore, 0);
  for (ZEMIContainer* container : _compound->WithNested()) {
    if (container != _compound.get()) recall(container->_lastFeatureIdBefore, container->GetId());
  }
}

void ZEMDocument::Close() {
  AnnounceComponentState(ComponentState::Closing);
  const std::vector<ZEMIContainer*> containers = _compound->WithNested();
  if (!IsBuiltIn() && !_isClipboard) {
    GivenIdentifiers& given = GivenByClosed()[_id];
    given[0] = std::max({given[0], _lastContainerId, _lastContainerIdBefore});
    for (const ZEMIContainer* container : containers) {
      if (container == _compound.get()) continue;
      std::uint32_t& last = given[container->GetId()];
      last = std::max({last, container->_lastFeatureId, container->_lastFeatureIdBefore});
    }
  }
  std::vector<Edge*> foreign;
  for (const ZEMIContainer* container : containers) {
    for (const ZEMSpecObject* feature : container->Features(ZEMSpecObject::MetaObject())) {
      feature->ForEachEdgeIn([&](Edge& edge) {
        if (edge.source->GetDocument() != this) foreign.push_back(&edge);
      });
    }
  }
  for (Edge* edge : foreign) {
    ExternalName name = edge->target->GetSequenceReference();
    ZEMSpecObject::Disconnect(*edge);
    edge->SetExternal(std::move(name));
  }
  ZEMIContainer::Dissolve(containers);
  _providers.RemoveAll();
  Expire();
}

ZEMDocument* ZEMSpecGetObjectDocument(ObjectRef object) {
  if (const auto* feature = As<ZEMSpecObject>(object)) return feature->GetDocument();
  if (const auto* container = As<ZEMIContainer>(object)) return container->GetDocument();
  return As<ZEMDocument>(object);
}

}  // namespace zenthra
