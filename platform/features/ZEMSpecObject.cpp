// A feature's identity, its place in the tree of ownership, and its removal.

#include "platform/features/ZEMSpecObject.h"

#include <charconv>
#include <iterator>
#include <string>

#include "platform/documents/ZEMDocument.h"
#include "platform/features/StructureStamp.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Cells.h"
#include "platform/runtime/Immortal.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

/// Removals nest through the life cycles of the library. Beyond this depth they are put off, and
/// finished by the outermost one, so that a tree of any depth goes without exhausting the stack.
constexpr int kMaxRemovalDepth = 48;

/// As many edges as a feature is searched for a component before its tree is climbed instead.
constexpr int kFewEdges = 16;

constinit CellsOf<ZEMSpecObject> features;

}  // namespace

ZEM_IMPLEMENT(ZEMSpecObject, Component, ZEMBaseUnknown);
ZEM_BOA(ZEMISpecObject, ZEMSpecObject);
ZEM_TIE(LifeCycleObject, ZEMSpecObject);

ZEMSpecObject::~ZEMSpecObject() {
  // Whatever still knows the feature by its address must see that it is gone.
  NoteStructureChange();
}

void* ZEMSpecObject::operator new(std::size_t) { return features.Take(); }

void ZEMSpecObject::operator delete(void* feature) { features.Give(feature); }

const ZEMSpecObject::Reserved& ZEMSpecObject::ReservedIds() {
  static const Reserved reserved;
  return reserved;
}

ZEMUnicodeString ZEMSpecObject::GetName() {
  if (!_name.empty()) return _name;
  char suffix[16] = {'.'};
  const char* end = std::to_chars(suffix + 1, std::end(suffix), _number).ptr;
  return _type->Name() + std::string_view(suffix, end);
}

void ZEMSpecObject::SetName(const ZEMUnicodeString& name) {
  // A start-up is known by its name.
  if (_isStartUp || _isBuiltIn || !_container) return;
  _name = name;
  if (_name.empty() && _number == 0) _number = _container->NextNumber(*_type);
  Touch();
}

ExternalName ZEMSpecObject::GetSequenceReference() const {
  const ZEMDocument* document = GetDocument();
  if (!document) return {};
  if (_isBuiltIn) return {document->StorageName(), 0, 0, 0, _name};
  return {document->StorageName(), document->GetId(), _container->GetId(), _id, {}};
}

ZEMIContainer_var ZEMSpecObject::GetFeatContainer() { return _container; }

ZEMDocument* ZEMSpecObject::GetDocument() const {
  return _container ? _container->GetDocument() : nullptr;
}

int ZEMSpecObject::Update(ZEMBaseUnknown_var) {
  if (_isUpToDate) return 0;
  const int result = ZEMISpecObject_var(this)->Build();
  _isUpToDate = result == 0;
  return result;
}

ZEMSpecObject_var ZEMSpecObject::GetRootFather() {
  ZEMSpecObject* top = this;
  while (top->_owner) top = top->_owner->source;
  return top;
}

bool ZEMSpecObject::IsOrIsBelow(const ZEMSpecObject& other) const {
  if (this == &other) return true;
  // Climbing costs the depth of the tree. A feature that owns nothing is above nothing, and the
  // new component that a store is checked for often has but a few edges.
  if (!other.MayOwnAmong(kFewEdges)) return false;
  for (const ZEMSpecObject* level = this; level; level = level->Father()) {
    if (level == &other) return true;
  }
  return false;
}

bool ZEMSpecObject::MayOwnAmong(int count) const {
  for (const Slot& slot : _slots) {
    const EdgeList* list = Held<EdgeList>(&slot.value);
    for (const Edge* edge = list ? list->First() : Held<Edge>(&slot.value); edge;
         edge = list ? edge->next : nullptr) {
      if (--count < 0 || (edge->target && edge->target->_owner == edge)) return true;
    }
  }
  return false;
}

ObjectList ZEMSpecObject::ListComponents() const {
  ObjectList components;
  ForEachOutgoing([&](const Edge& edge) {
    if (edge.target && edge.target->_owner == &edge) components.Append(edge.target);
  });
  return components;
}

ZEMSpecObject* ZEMSpecObject::FirstComponent() const {
  for (const Slot& slot : _slots) {
    const EdgeList* list = Held<EdgeList>(&slot.value);
    const Edge* edge = list ? list->First() : Held<Edge>(&slot.value);
    if (edge && edge->target && edge->target->Father() == this) return edge->target;
  }
  return nullptr;
}

void ZEMSpecObject::Detach() {
  while (_owner) _owner->source->DropEdge(*_owner);
}

void ZEMSpecObject::Remove(const ZEMBaseUnknown_var& component, int closing) {
  const ZEMSpecObject_var feature = component;
  if (!feature || feature->_isBuiltIn) return;
  // Where the component was, so that one that its life cycle keeps gets its place back.
  AttributeId attribute = 0;
  bool inList = false;
  ZEMSpecObject_var follower;
  if (feature->Father() == this) {
    attribute = feature->_owner->attribute;
    inList = Held<EdgeList>(LocalValue(attribute)) != nullptr;
    if (const Edge* next = feature->_owner->next) follower = next->target;
    feature->Detach();
  } else {
    const ObjectList entries = feature->GetCfgFather();
    const auto isOwn = [this](const auto& entry) { return FatherOf(entry) == this; };
    if (std::ranges::none_of(entries, isOwn)) return;
  }
  if (feature->_isGoing) return;
  const ZEMSpecObject_var self = this;
  LifeCycleObject_var(feature)->remove(closing);
  if (attribute && feature->_container && !feature->_isGoing && !feature->_owner && _container &&
      !_isGoing && !IsOrIsBelow(*feature)) {
    Readopt(*feature, attribute, inList, follower.get());
  }
}

void ZEMSpecObject::Readopt(ZEMSpecObject& component, AttributeId attribute, bool inList,
                            const ZEMSpecObject* follower) {
  auto edge = NewEdge(attribute, &component);
  Edge* owner = edge.get();
  if (inList) {
    EditList(attribute).Insert(std::move(edge), follower ? FindEdge(attribute, follower) : nullptr);
  } else {
    Store(attribute, std::move(edge));
  }
  component._owner = owner;
  Touch();
}

void ZEMSpecObject::RemoveComponents(int closing) {
  if (!FirstComponent()) return;
  const ZEMISpecObject_var self = this;
  while (const ZEMSpecObject_var component = FirstComponent()) {
    self->Remove(component, closing);
    if (component->Father() == this) component->Detach();
  }
}

void ZEMSpecObject::remove(int closing) {
  static int depth = 0;
  static Immortal<std::vector<std::pair<ZEMSpecObject_var, int>>> postponed;

  if (_isGoing || _isBuiltIn || !_container) return;
  const ZEMSpecObject_var keptAlive = this;
  _isGoing = true;
  Detach();
  if (depth == kMaxRemovalDepth) {
    postponed->emplace_back(this, closing);
    return;
  }

  const ScopedValue deeper(depth, depth + 1);
  // Even when a listener throws, no feature stays half removed.
  const ScopeExit finish([this] { Delete(); });
  RemoveComponents(closing);
  for (const ZEMBaseUnknown_var& extension : ListExtensions()) RemoveObject(extension);
  while (depth == 1 && !postponed->empty()) {
    const auto [feature, itsClosing] = Pop(*postponed);
    feature->_isGoing = false;
    feature->remove(itsClosing);
  }
}

void ZEMSpecObject::Delete() {
  if (!_container) return;
  _isGoing = true;
  while (_incoming) _incoming->source->DropEdge(*_incoming);
  _slots = Slots();
  _reference = nullptr;
  // Caches in the extensions could keep removed features alive in a ring.
  AnnounceComponentState(ComponentState::Closing);
  Expire();
  _container->Dismiss(*this);
}

ZEMSpecObject_var ZEMSpecObject::AddExtension(ZEMSpecObject& startUp,
                                              const ZEMIContainer_var& container) {
  if (!_container) return nullptr;
  const ZEMSpecObject_var extension = startUp.Instanciate({}, container);
  const AttributeId extended = ReservedIds().extended;
  if (extension) extension->Store(extended, extension->NewEdge(extended, this));
  return extension;
}

ObjectList ZEMSpecObject::ListExtensions() const {
  return ListPointing(Attribute(ReservedIds().extended));
}

ZEMSpecObject* ZEMSpecObject::GetExtended() const {
  return TargetOf(Held<Edge>(LocalValue(ReservedIds().extended)));
}

void RemoveFeature(ObjectRef feature) {
  if (const ZEMISpecObject_var father = FatherOf(feature)) {
    father->Remove(feature.get(), 0);
  } else {
    RemoveObject(feature);
  }
}

ZEMISpecAttrKey* ZEMKeySetObjectSpecsModeler::GetKeyFeatAggrCfg_RelatedTo(
    ZEMISpecAttrAccess* access) {
  static constinit ZEMSpecAttrKeyServices record("ProcessModel", "FilteredChild", "RelatedTo");
  return record.Get(access);
}

}  // namespace zenthra
