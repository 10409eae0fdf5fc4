#include "platform/documents/ZEMIContainer.h"

#include <algorithm>

#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/documents/ZEMSession.h"
#include "platform/features/StructureStamp.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/HostObserver.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

ZEMIContainer* LoadCatalog(const ZEMUnicodeString& name, const ZEMDocument& user) {
  if (ZEMIContainer* builtIn = FindBuiltInCatalog(name)) return builtIn;
  const ZEMDocument* document = ZEMSession::GetPtrSession()->FindOrLoad(name, user);
  return document ? document->GetRootContainer() : nullptr;
}

template <class Entries>
auto FindEntry(Entries& entries, std::uint32_t id) {
  return std::ranges::lower_bound(entries, id, {}, [](const auto& entry) { return entry.id; });
}

}  // namespace

ZEM_IMPLEMENT(ZEMIContainer, Component, ZEMBaseUnknown);
ZEM_TIE(LifeCycleObject, ZEMIContainer);

ZEMBaseUnknown* QueryByName(ObjectRef object, const char* interfaceName) {
  if (!object || !interfaceName) return nullptr;
  ZEMBaseUnknown* face = object.get()->FindFace(QueryMetaObject(interfaceName));
  if (face) face->AddRef();
  return face;
}

ZEMIContainer::ZEMIContainer(ZEMDocument& document, ZEMIContainer* owner, ZEMMetaClass* lateType,
                             std::uint32_t id)
    : _document(&document), _owner(owner), _lateType(lateType), _userId(lateType->IsA()), _id(id) {}

ZEMIContainer& ZEMIContainer::AddContainer(std::string_view lateType, std::string_view superType,
                                           std::uint32_t id) {
  ZEMMetaClass* type = DefineLateType(lateType, DefineLateType(superType, MetaObject()));
  return *_containers.emplace_back(Adopt(new ZEMIContainer(*_document, this, type, id)));
}

ZEMIContainer_var ZEMIContainer::CreateContainer(std::string_view lateType,
                                                 std::string_view superType) {
  if (!_document) return nullptr;
  std::uint32_t& last = _document->_lastContainerId;
  last = std::max(last, _document->_lastContainerIdBefore);
  return &AddContainer(lateType, superType, ++last);
}

ZEMIContainer* ZEMIContainer::FindContainer(std::string_view typeOrUserId) const {
  for (const ZEMIContainer_var& container : _containers) {
    if (container->_userId == typeOrUserId || container->IsAKindOf(typeOrUserId)) {
      return container.get();
    }
  }
  return nullptr;
}

std::vector<ZEMIContainer*> ZEMIContainer::WithNested() {
  std::vector<ZEMIContainer*> all{this};
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (const ZEMIContainer_var& nested : all[i]->_containers) all.push_back(nested.get());
  }
  return all;
}

ZEMSpecObject& ZEMIContainer::NewMember(const FeatureType& type, const ZEMUnicodeString& name) {
  auto* feature = new ZEMSpecObject(type);
  _lastFeatureId = std::max(_lastFeatureId, _lastFeatureIdBefore);
  feature->_id = ++_lastFeatureId;
  feature->_name = name;
  feature->_isClipped = _document->IsClipboard();
  if (name.empty()) feature->_number = NextNumber(type);
  Admit(*feature);
  return *feature;
}

void ZEMIContainer::Admit(ZEMSpecObject& feature) {
  Bucket& bucket = _buckets[feature._type];
  auto& entries = bucket.entries;
  const bool isLast = entries.empty() || entries.back().id < feature._id;
  const auto place = isLast ? entries.end() : FindEntry(entries, feature._id);
  bucket.first = std::min<std::size_t>(bucket.first, place - entries.begin());
  entries.insert(place, {feature._id, &feature});
  bucket.lastNumber = std::max(bucket.lastNumber, feature._number);
  if (feature._isStartUp) ++bucket.startUps;
  feature._container = this;
  ++_featureCount;
  NoteStructureChange();
}

void ZEMIContainer::Unlist(const ZEMSpecObject& feature) {
  Bucket& bucket = _buckets[feature._type];
  auto& entries = bucket.entries;
  FindEntry(entries, feature._id)->feature = nullptr;
  if (feature._isStartUp) --bucket.startUps;
  --_featureCount;
  if (++bucket.gaps * 2 > entries.size()) {
    std::erase_if(entries, [](const Bucket::Entry& entry) { return !entry.feature; });
    bucket.gaps = bucket.first = 0;
  }
  while (bucket.first < entries.size() && !entries[bucket.first].feature) ++bucket.first;
}

void ZEMIContainer::Dismiss(ZEMSpecObject& feature) {
  Unlist(feature);
  feature._container = nullptr;
  NoteStructureChange();
  feature.Release();
}

void ZEMIContainer::MarkStartUp(ZEMSpecObject& feature) {
  if (feature._isStartUp) return;
  feature._isStartUp = true;
  ++_buckets[feature._type].startUps;
}

void ZEMIContainer::Retype(ZEMSpecObject& feature, const FeatureType& type) {
  if (feature._type == &type) return;
  NoteRelease();
  feature._name = feature.GetName();
  Unlist(feature);
  feature._type = &type;
  Admit(feature);
}

std::vector<ZEMSpecObject*> ZEMIContainer::Features(const ZEMMetaClass* interface) const {
  std::vector<Bucket::Entry> found;
  for (const auto& [type, bucket] : _buckets) {
    if (!MayAnswer(type->LateType(), interface)) continue;
    const auto sorted = std::ssize(found);
    std::ranges::copy_if(bucket.entries, std::back_inserter(found), &Bucket::Entry::feature);
    std::ranges::inplace_merge(found, found.begin() + sorted, {}, &Bucket::Entry::id);
  }
  std::vector<ZEMSpecObject*> features(found.size());
  std::ranges::transform(found, features.begin(), &Bucket::Entry::feature);
  return features;
}

std::vector<ZEMBaseUnknown*> ZEMIContainer::Candidates(const ZEMMetaClass* interface) const {
  std::vector<ZEMBaseUnknown*> candidates;
  if (!interface) return candidates;
  for (const ZEMIContainer_var& container : _containers) candidates.push_back(container.get());
  std::ranges::copy(Features(interface), std::back_inserter(candidates));
  return candidates;
}

ObjectList ZEMIContainer::ListMembers(const ZEMMetaClass* interface) const {
  ObjectList members;
  for (ZEMBaseUnknown* candidate : Candidates(interface)) {
    if (candidate->FindFace(interface)) members.Append(candidate);
  }
  return members;
}

ZEMSpecObject* ZEMIContainer::FirstMember(const ZEMMetaClass* interfaceOrType) const {
  ZEMSpecObject* first = nullptr;
  if (!interfaceOrType) return first;
  for (const auto& [type, bucket] : _buckets) {
    if (!MayAnswer(type->LateType(), interfaceOrType)) continue;
    for (std::size_t i = bucket.first; i < bucket.entries.size(); ++i) {
      const auto [id, feature] = bucket.entries[i];
      if (first && first->_id < id) break;
      if (feature && feature->FindFace(interfaceOrType)) first = feature;
    }
  }
  return first;
}

ZEMSpecObject* ZEMIContainer::FindMember(std::uint32_t id) const {
  for (const auto& [type, bucket] : _buckets) {
    const auto entry = FindEntry(bucket.entries, id);
    if (entry != bucket.entries.end() && entry->id == id && entry->feature) return entry->feature;
  }
  return nullptr;
}

ObjectList ZEMIContainer::ListStartUps() const {
  std::vector<ZEMSpecObject*> startUps;
  for (const auto& [type, bucket] : _buckets) {
    if (type->IsBuiltIn() && type->BuiltInStartUp()->_container != this) continue;
    for (const auto& [id, feature] : bucket.entries) {
      if (feature && feature->_isStartUp) startUps.push_back(feature);
    }
  }
  std::ranges::sort(startUps, {}, &ZEMSpecObject::_id);
  return {startUps.begin(), startUps.end()};
}

bool ZEMIContainer::HoldsStartUp(std::string_view typeName) const {
  return std::ranges::any_of(_buckets, [typeName](const auto& typeAndBucket) {
    const auto& [type, bucket] = typeAndBucket;
    return bucket.startUps > 0 && type->Name() == typeName;
  });
}

ZEMIContainer_var ZEMIContainer::OpenCatalog(const ZEMUnicodeString& name) {
  ZEMIContainer* catalog = _document ? LoadCatalog(name, *_document) : nullptr;
  if (!catalog) return nullptr;
  const ZEMUnicodeString& storageName = catalog->_document->StorageName();
  if (!ListCatalogNames().Contains(storageName)) {
    _catalogs.push_back({storageName, Weak<ZEMIContainer>(catalog)});
  }
  return catalog;
}

ZEMIContainer_var ZEMIContainer::CreateCatalog(const ZEMUnicodeString& path) {
  ZEMDocument_var library;
  if (!_document || ZEMFileAccess(path) == 0) return nullptr;
  if (FAILED(ZEMDocumentServices::New("act", library))) return nullptr;
  if (SUCCEEDED(ZEMDocumentServices::SaveAs(*library, path))) {
    return OpenCatalog(library->StorageName());
  }
  ZEMDocumentServices::Remove(*library);
  return nullptr;
}

std::vector<ZEMIContainer_var> ZEMIContainer::ListCatalogs() const {
  std::vector<ZEMIContainer_var> catalogs;
  // Loading one catalog may load more into this container.
  for (std::size_t i = 0; i < CountCatalogs(); ++i) {
    if (ZEMIContainer_var catalog = GetCatalog(i)) catalogs.push_back(std::move(catalog));
  }
  return catalogs;
}

ZEMIContainer_var ZEMIContainer::GetCatalog(std::size_t position) const {
  if (!_catalogs[position].container) {
    // Loading may add to the catalogs, and so move them.
    const Weak<ZEMIContainer> loaded(
        LoadCatalog(ZEMUnicodeString(_catalogs[position].name), *_document));
    _catalogs[position].container = loaded;
  }
  return _catalogs[position].container.Lock();
}

TextList ZEMIContainer::ListCatalogNames() const {
  TextList names;
  for (const Catalog& catalog : _catalogs) {
    const ZEMIContainer_var loaded = catalog.container.Lock();
    names.Append(loaded ? loaded->_document->StorageName() : catalog.name);
  }
  return names;
}

void ZEMIContainer::Dissolve(const std::vector<ZEMIContainer*>& containers) {
  const ScopeExit changed(NoteStructureChange);
  const std::vector<ZEMIContainer_var> keptAlive(containers.begin(), containers.end());
  std::vector<ZEMSpecObject*> features;
  for (ZEMIContainer* container : containers) {
    container->AnnounceComponentState(ComponentState::Closing);
    container->Expire();
    for (const auto& [type, bucket] : container->_buckets) {
      for (const auto& [id, feature] : bucket.entries) {
        if (feature) features.push_back(feature);
      }
    }
  }
  for (ZEMSpecObject* feature : features) feature->_isGoing = true;
  for (ZEMSpecObject* feature : features) feature->_slots = ZEMSpecObject::Slots();
  for (ZEMSpecObject* feature : features) {
    while (Edge* edge = feature->_incoming) edge->source->DropEdge(*edge);
    feature->_container = nullptr;
    feature->_reference = nullptr;
    feature->AnnounceComponentState(ComponentState::Closing);
    feature->Expire();
  }
  for (ZEMIContainer* container : containers) {
    container->_document = nullptr;
    container->_owner = nullptr;
    container->_featureCount = 0;
    container->_buckets.clear();
    container->_containers.clear();
    container->_catalogs.clear();
  }
  for (ZEMSpecObject* feature : features) feature->Release();
}

void ZEMIContainer::remove(int) {
  ZEMIContainer* owner = _owner;
  if (!owner || _document->IsBuiltIn()) return;
  const ZEMIContainer_var keptAlive = this;
  std::erase(owner->_containers, keptAlive);
  Dissolve(WithNested());
}

bool ZEMSpecIsClipSource(const ZEMIContainer_var& container) {
  return IsAlive(container) && container->GetDocument()->IsClipboard();
}

void SpecBindNativeFormat(const char* lateType) { TellHost("SpecBindNativeFormat", {}, lateType); }

void ZEMOmbPerformAfterContainerCreation(ZEMIContainer& container) {
  TellHost("ZEMOmbPerformAfterContainerCreation", {&container});
}

HRESULT ZEMEContExternalLinks::GetExternalLinks(ObjectList& ioLinks) {
  const ZEMIContainer_var container = this;
  if (!IsAlive(container)) return E_FAIL;
  ioLinks.AppendAll(container->GetDocument()->ListLinkedFeatures(*container));
  return S_OK;
}

}  // namespace zenthra
