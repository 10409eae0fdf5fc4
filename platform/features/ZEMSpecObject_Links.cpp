// The attributes through which a feature points at others, and the inverse look-ups.

#include <unordered_map>

#include "platform/documents/ZEMDocument.h"
#include "platform/documents/ZEMSession.h"
#include "platform/features/StructureStamp.h"
#include "platform/features/ZEMSpecObject.h"

namespace zenthra {
namespace {

/// A list up to this size is searched; in a longer one the target's incoming edges are.
constexpr int kShortList = 8;

/// One list of one feature, and a type.
struct ShownKey {
  const ZEMSpecObject* holder;
  AttributeId list;
  const ZEMMetaClass* type;

  friend bool operator==(const ShownKey&, const ShownKey&) = default;
};

struct ShownKeyHash {
  std::size_t operator()(const ShownKey& key) const {
    const std::hash<const void*> hash;
    return hash(key.holder) ^ (hash(key.type) << 1) ^ (std::size_t{key.list} << 7);
  }
};

/// What the entries of a list show that is of a type, as far as the list has been read.
struct ShownSoFar {
  const EdgeList* list = nullptr;
  /// The end of the entries that all showed something. Later ones are read again: one that shows
  /// nothing may show something yet.
  const Edge* lastSettled = nullptr;
  std::size_t settledCount = 0;
  std::vector<ZEMSpecObject*> shown;
};

/// What is known holds until something goes: anything that is added comes at the end of a list.
std::unordered_map<ShownKey, ShownSoFar, ShownKeyHash>& ShownIndex() {
  static std::unordered_map<ShownKey, ShownSoFar, ShownKeyHash> index;
  static std::uint64_t readAt = 0;
  if (readAt != ReleaseStamp()) {
    index.clear();
    readAt = ReleaseStamp();
  }
  return index;
}

}  // namespace

void ZEMSpecObject::Connect(Edge& edge, ZEMSpecObject& target) {
  NoteStructureChange();
  edge.ForgetExternal();
  edge.target = &target;
  Edge*& first = target._incoming;
  if (!first) first = edge.previousIn = &edge;
  edge.nextIn = first;
  edge.previousIn = first->previousIn;
  edge.previousIn->nextIn = first->previousIn = &edge;
  if (edge.targetAttribute != 0) target._isWatched = true;
}

void ZEMSpecObject::Disconnect(Edge& edge) {
  ZEMSpecObject* target = std::exchange(edge.target, nullptr);
  if (!target) return;
  NoteStructureChange();
  NoteRelease();
  if (target->_incoming == &edge) target->_incoming = edge.nextIn == &edge ? nullptr : edge.nextIn;
  edge.previousIn->nextIn = edge.nextIn;
  edge.nextIn->previousIn = edge.previousIn;
  edge._external = nullptr;
  if (edge.attribute == ReservedIds().reference && edge.source->_reference == target) {
    edge.source->_reference = nullptr;
  }
  if (target->_owner != &edge) return;

  // A list that holds the feature a second time still owns it.
  target->_owner = nullptr;
  if (target->_isGoing) return;
  target->ForEachIncoming([&](const Edge& other) {
    if (!target->_owner && other.source == edge.source && other.attribute == edge.attribute) {
      target->_owner = const_cast<Edge*>(&other);
    }
  });
}

ZEMSpecObject* ZEMSpecObject::ResolveLink(Edge& edge) {
  ZEMDocument* document = edge.source->GetDocument();
  if (!edge.External() || !document) return nullptr;
  // Loading the target may come back to this very link, and resolve it.
  const ExternalName name = *edge.External();
  ZEMSpecObject* target = ZEMSession::GetPtrSession()->Resolve(name, *document);
  if (edge.target || !target) return edge.target;
  if (edge.attribute == ReservedIds().reference && target->InheritsFrom(*edge.source)) {
    return nullptr;
  }
  Connect(edge, *target);
  document->NoteResolvedLink(*target->GetDocument());
  return target;
}

std::unique_ptr<Edge> ZEMSpecObject::NewEdge(AttributeId id, ZEMSpecObject* target,
                                             AttributeId targetAttribute) {
  auto edge = std::make_unique<Edge>(this, id);
  edge->targetAttribute = targetAttribute;
  if (target) Connect(*edge, *target);
  return edge;
}

std::unique_ptr<Edge> ZEMSpecObject::CopyOfEdge(const Edge& edge) {
  auto copy = NewEdge(edge.attribute, edge.target, edge.targetAttribute);
  if (edge.External()) copy->SetExternal(*edge.External());
  return copy;
}

void ZEMSpecObject::DropEdge(Edge& edge) {
  const AttributeId id = edge.attribute;
  Touch();
  if (EdgeList* list = Held<EdgeList>(LocalValue(id))) {
    list->Take(edge);
    return;
  }
  Erase(id);
  // What the reference names there must not take the place of what has gone.
  if (id != ReservedIds().reference && Held<Edge>(FindValue(id))) Store(id, NewEdge(id, nullptr));
}

bool ZEMSpecObject::MayStore(const ZEMISpecAttrKey& key, const ZEMSpecObject* target) const {
  if (!target || !target->_container) return false;
  return !key.GetType().Owns() || (target->GetDocument() == GetDocument() && !IsOrIsBelow(*target));
}

void ZEMSpecObject::Stored(const ZEMISpecAttrKey& key, Edge* edge, bool links) {
  ZEMSpecObject* target = edge->target;
  if (target && key.GetType().Owns() && !links) {
    const Edge* owner = target->_owner;
    if (!owner || owner->source != this || owner->attribute != edge->attribute) {
      target->Detach();
      target->_owner = edge;
    }
  }
  ZEMDocument* linked = target && !target->_isBuiltIn ? target->GetDocument() : nullptr;
  if (linked && linked != GetDocument()) GetDocument()->AnnounceLinkTo(*linked);
  Changed(key);
}

ZEMSpecObject* ZEMSpecObject::GetSpecObject(Attribute attribute) const {
  const Value* value = FollowBindings(attribute.IdOn(this));
  const EdgeList* list = Held<EdgeList>(value);
  return TargetOf(list ? list->First() : Held<Edge>(value));
}

bool ZEMSpecObject::SetSpecObject(Attribute attribute, ObjectRef object) {
  const ZEMISpecAttrKey* key = WritableKey(attribute);
  if (key && key->GetKind() == tk_list) return Append(key, object);
  ZEMSpecObject* target = As<ZEMSpecObject>(object);
  if (!key || (object && !MayStore(*key, target))) return false;
  // The former edge goes first, or it would hand its ownership on to the new one.
  if (Edge* former = Held<Edge>(LocalValue(key->GetId()))) Disconnect(*former);
  auto edge = NewEdge(key->GetId(), target);
  Edge* stored = edge.get();
  Store(key->GetId(), std::move(edge));
  Stored(*key, stored);
  return true;
}

bool ZEMSpecObject::SetLink(Attribute attribute, ObjectRef object) {
  const ZEMISpecAttrKey* key = WritableKey(attribute);
  ZEMSpecObject* target = As<ZEMSpecObject>(object);
  if (!key || !target || !target->_container) return false;
  const AttributeId id = key->GetId();
  Edge* stored = nullptr;
  if (key->GetKind() == tk_list) {
    stored = &EditList(id).Insert(NewEdge(id, target));
  } else {
    if (Edge* former = Held<Edge>(LocalValue(id))) Disconnect(*former);
    auto edge = NewEdge(id, target);
    stored = edge.get();
    Store(id, std::move(edge));
  }
  Stored(*key, stored, /*links=*/true);
  return true;
}

EdgeList& ZEMSpecObject::EditList(AttributeId id) {
  if (EdgeList* local = Held<EdgeList>(LocalValue(id))) return *local;
  auto list = std::make_unique<EdgeList>();
  const EdgeList* inherited = FindList(id);
  for (const Edge* edge = inherited ? inherited->First() : nullptr; edge; edge = edge->next) {
    list->Insert(CopyOfEdge(*edge));
  }
  EdgeList& edited = *list;
  Store(id, std::move(list));
  return edited;
}

int ZEMSpecObject::GetListSize(Attribute list) const {
  const EdgeList* edges = FindList(list.IdOn(this));
  return edges ? edges->Size() : 0;
}

ZEMSpecObject* ZEMSpecObject::GetSpecObject(Attribute list, int position) const {
  const EdgeList* edges = FindList(list.IdOn(this));
  return edges ? TargetOf(edges->At(position)) : nullptr;
}

ObjectList ZEMSpecObject::GetListOfObjects(Attribute list) const {
  ObjectList objects;
  const Value* value = FindValue(list.IdOn(this));
  if (const EdgeList* edges = Held<EdgeList>(value)) {
    objects.Reserve(edges->Size());
    for (Edge* edge = edges->First(); edge; edge = edge->next) objects.Append(TargetOf(edge));
  } else if (ZEMSpecObject* single = TargetOf(Held<Edge>(value))) {
    objects.Append(single);
  }
  return objects;
}

ZEMSpecObject* ZEMSpecObject::GetFirstOfList(Attribute list, bool& oEmpty) const {
  const Value* value = FindValue(list.IdOn(this));
  if (const EdgeList* edges = Held<EdgeList>(value)) {
    oEmpty = !edges->First();
    return oEmpty ? nullptr : TargetOf(edges->First());
  }
  ZEMSpecObject* single = TargetOf(Held<Edge>(value));
  oEmpty = !single;
  return single;
}

bool ZEMSpecObject::Append(Attribute list, ObjectRef object) {
  const ZEMISpecAttrKey* key = WritableKey(list);
  ZEMSpecObject* target = As<ZEMSpecObject>(object);
  if (!key || key->GetKind() != tk_list || !MayStore(*key, target)) return false;
  const Edge* owner = target->_owner;
  if (key->GetType().unique && owner && owner->source == this && owner->attribute == key->GetId()) {
    return true;
  }
  EdgeList& edges = EditList(key->GetId());
  Stored(*key, &edges.Insert(NewEdge(key->GetId(), target)));
  return true;
}

bool ZEMSpecObject::SetSpecObject(Attribute list, int position, ObjectRef object) {
  const ZEMISpecAttrKey* key = WritableKey(list);
  ZEMSpecObject* target = As<ZEMSpecObject>(object);
  if (!key || position < 1 || position > GetListSize(key) || !MayStore(*key, target)) return false;
  Edge* edge = EditList(key->GetId()).At(position);
  Disconnect(*edge);
  Connect(*edge, *target);
  Stored(*key, edge);
  return true;
}

Edge* ZEMSpecObject::FindEdge(AttributeId list, const ZEMSpecObject* target) const {
  const EdgeList* edges = FindList(list);
  if (!edges || !target) return nullptr;
  if (edges->Size() > kShortList) {
    const Edge* found = nullptr;
    int count = 0;
    target->ForEachIncoming([&](const Edge& edge) {
      if (edge.attribute != list || edge.source != edges->First()->source) return;
      found = &edge;
      ++count;
    });
    if (count == 1) return const_cast<Edge*>(found);
    if (count == 0 && target->GetDocument() == GetDocument()) return nullptr;
  }
  Edge* edge = edges->First();
  while (edge && TargetOf(edge) != target) edge = edge->next;
  return edge;
}

int ZEMSpecObject::GetPosition(Attribute list, ObjectRef object) const {
  int position = 0;
  const Edge* edge = FindEdge(list.IdOn(this), As<ZEMSpecObject>(object));
  for (; edge; edge = edge->previous) ++position;
  return position;
}

bool ZEMSpecObject::RemoveElement(Attribute list, ObjectRef object) {
  const AttributeId id = list.IdOn(this);
  const ZEMSpecObject* target = As<ZEMSpecObject>(object);
  if (!_container || !FindEdge(id, target)) return false;
  EditList(id);
  DropEdge(*FindEdge(id, target));
  return true;
}

void ZEMSpecObject::RemoveElementAt(Attribute list, int position) {
  if (!_container || position < 1 || position > GetListSize(list)) return;
  DropEdge(*EditList(list.IdOn(this)).At(position));
}

void ZEMSpecObject::MoveElement(Attribute list, ObjectRef object, int position) {
  const AttributeId id = list.IdOn(this);
  const ZEMSpecObject* target = As<ZEMSpecObject>(object);
  if (!_container || !FindEdge(id, target)) return;
  EdgeList& edges = EditList(id);
  auto edge = edges.Take(*FindEdge(id, target));
  edges.Insert(std::move(edge), edges.At(std::max(position, 1)));
  Touch();
}

void ZEMSpecObject::EmptyList(Attribute list) {
  const ZEMISpecAttrKey* key = WritableKey(list);
  if (!key || key->GetKind() != tk_list) return;
  Store(key->GetId(), std::make_unique<EdgeList>());
  Changed(*key);
}

std::optional<ExternalName> ZEMSpecObject::GetLinkName(Attribute attribute, int position) const {
  const Value* value = FollowBindings(attribute.IdOn(this));
  const EdgeList* list = Held<EdgeList>(value);
  const Edge* edge = list ? list->At(std::max(position, 1)) : Held<Edge>(value);
  if (edge && edge->target) return edge->target->GetSequenceReference();
  if (edge && edge->External()) return *edge->External();
  return std::nullopt;
}

void ZEMSpecObject::Bind(Attribute attribute, ZEMSpecObject& source, Attribute sourceAttribute) {
  const ZEMISpecAttrKey* key = WritableKey(attribute);
  if (!key || key->GetType().Owns() || !source.WritableKey(sourceAttribute)) return;
  Store(key->GetId(), NewEdge(key->GetId(), &source, sourceAttribute.IdOn(&source)));
  Changed(*key);
}

ZEMSpecObject* ZEMSpecObject::GetBindingSource(Attribute attribute) const {
  Edge* edge = Held<Edge>(FindValue(attribute.IdOn(this)));
  return edge && edge->targetAttribute != 0 ? TargetOf(edge) : nullptr;
}

void ZEMSpecObject::AppendAttributeRef(Attribute list, AttributeRef element) {
  const ZEMISpecAttrKey* key = WritableKey(list);
  if (!key || !IsAlive(element.feature)) return;
  EdgeList& edges = EditList(key->GetId());
  edges.Insert(NewEdge(key->GetId(), element.feature, element.attribute));
  Touch();
}

void ZEMSpecObject::SetAttributeRefs(Attribute list, std::span<const AttributeRef> elements) {
  const ZEMISpecAttrKey* key = WritableKey(list);
  if (!key || key->GetKind() != tk_list) return;
  const AttributeId id = key->GetId();
  EdgeList* edges = Held<EdgeList>(LocalValue(id));
  if (!edges) {
    Store(id, std::make_unique<EdgeList>());
    edges = Held<EdgeList>(LocalValue(id));
  }
  // The former edges leave their targets before anything arrives, as when the list is emptied.
  EdgeList former;
  while (Edge* edge = edges->First()) Disconnect(former.Insert(edges->Take(*edge)));
  Changed(*key);
  for (const AttributeRef& element : elements) {
    if (!IsAlive(element.feature)) continue;
    auto edge = former.First() ? former.Take(*former.First()) : std::make_unique<Edge>(this, id);
    edge->targetAttribute = element.attribute;
    Connect(*edge, *element.feature);
    edges->Insert(std::move(edge));
    Touch();
  }
}

void ZEMSpecObject::RemoveAttributeRef(Attribute list, AttributeRef element) {
  ReplaceAttributeRef(list, element, {});
}

void ZEMSpecObject::ReplaceAttributeRef(Attribute list, AttributeRef former,
                                        AttributeRef replacement) {
  const AttributeId id = list.IdOn(this);
  if (!former || !_container || !FindList(id)) return;
  const EdgeList& edges = EditList(id);
  std::vector<Edge*> matches;
  const auto match = [&](const Edge& edge) {
    if (edge.source == this && edge.attribute == id && edge.target == former.feature &&
        edge.targetAttribute == former.attribute) {
      matches.push_back(const_cast<Edge*>(&edge));
    }
  };
  if (edges.Size() > kShortList) {
    former.feature->ForEachIncoming(match);
  } else {
    for (const Edge* edge = edges.First(); edge; edge = edge->next) match(*edge);
  }
  for (Edge* edge : matches) {
    if (!IsAlive(replacement.feature)) {
      DropEdge(*edge);
      continue;
    }
    Disconnect(*edge);
    edge->targetAttribute = replacement.attribute;
    Connect(*edge, *replacement.feature);
  }
}

ObjectList ZEMSpecObject::ListPointing(Attribute attribute) const {
  const AttributeId id = attribute.IdOn(this);
  ObjectList pointing;
  ForEachIncoming([&](const Edge& edge) {
    if (edge.attribute == id && edge.targetAttribute == 0) pointing.Append(edge.source);
  });
  return pointing;
}

ZEMSpecObject* ZEMSpecObject::FirstPointing(Attribute attribute,
                                            const ZEMSpecObject* except) const {
  const AttributeId id = attribute.IdOn(this);
  for (const Edge* edge = _incoming; edge;) {
    const bool isNamed = edge->attribute == id && edge->targetAttribute == 0;
    if (isNamed && edge->source != except && Sees(*edge)) return edge->source;
    edge = edge->nextIn == _incoming ? nullptr : edge->nextIn;
  }
  return nullptr;
}

ObjectList ZEMSpecObject::ListPointing() const {
  ObjectList pointing;
  ForEachIncoming([&](const Edge& edge) {
    if (edge.attribute != ReservedIds().reference) pointing.Append(edge.source);
  });
  pointing.RemoveDuplicates();
  return pointing;
}

ObjectList ZEMSpecObject::GetCfgFather() const {
  return ListPointing(Attribute(ReservedIds().relatedTo));
}

const std::vector<ZEMSpecObject*>* ZEMSpecObject::ListShown(Attribute list,
                                                            const ZEMMetaClass* type) const {
  static const std::vector<ZEMSpecObject*> none;
  const AttributeId id = list.IdOn(this);
  const EdgeList* entries = FindList(id);
  if (!entries || !type) return &none;
  ShownSoFar& known = ShownIndex()[{this, id, type}];
  if (known.list != entries) {
    known = ShownSoFar();
    known.list = entries;
  }
  known.shown.resize(known.settledCount);
  const AttributeId relatedTo = ReservedIds().relatedTo;
  const Edge* next = known.lastSettled ? known.lastSettled->next : entries->First();
  bool settles = true;
  for (const Edge* edge = next; edge; edge = edge->next) {
    // Only what is at hand is read: loading a document here could change the index.
    const ZEMSpecObject* entry = edge->target;
    const Value* value = entry ? entry->FindValue(relatedTo) : nullptr;
    const Edge* shows = Held<Edge>(value);
    if (!entry || (value && !shows) || (shows && (shows->targetAttribute || shows->External()))) {
      known = ShownSoFar();
      return nullptr;
    }
    ZEMSpecObject* son = shows ? shows->target : nullptr;
    if (son && son->IsAKindOf(type)) known.shown.push_back(son);
    settles = settles && son;
    if (!settles) continue;
    known.lastSettled = edge;
    known.settledCount = known.shown.size();
  }
  return &known.shown;
}

}  // namespace zenthra
