// Instantiating features, and keeping instances in step with their references.

#include <unordered_set>

#include "platform/documents/ZEMIContainer.h"
#include "platform/features/StructureStamp.h"
#include "platform/features/ZEMSpecObject.h"

namespace zenthra {

/// Instantiates features with all their components, and points the instances at each other.
class FeatureCopier {
 public:
  explicit FeatureCopier(ZEMIContainer& container) : _container(container) {
    // A feature and its components, as most start-ups have them, in one allocation.
    _pairs.reserve(8);
  }

  /// A member of the container that inherits from `source`, so far without components.
  ZEMSpecObject& Instantiate(ZEMSpecObject& source, const FeatureType& type,
                             const ZEMUnicodeString& name) {
    ZEMSpecObject& instance = _container.NewMember(type, name);
    instance.SetReference(source);
    Pair(source, instance);
    return instance;
  }

  /// Makes references to `source` lead to `instance`.
  void Pair(const ZEMSpecObject& source, ZEMSpecObject& instance) {
    source.scratch = static_cast<std::uint32_t>(_pairs.size());
    _pairs.push_back({&source, &instance});
  }

  /// Gives `father` an instance of the component that `owning` leads to.
  void InstantiateComponent(const Edge& owning, ZEMSpecObject& father) {
    ZEMSpecObject& source = *owning.target;
    const ZEMISpecAttrKey* key = owning.source->GetAttrKey(Attribute(owning.attribute));
    if (!key) return;
    // The father's type has it, as a rule: its name need not be looked up again.
    if (!father.GetAttrKey(Attribute(owning.attribute))) {
      father.AddAttribute(key->GetName(), key->GetKind(), key->GetType().elementKind);
    }
    const ZEMUnicodeString name = source._isBuiltIn ? ZEMUnicodeString() : source._name;
    ZEMSpecObject& instance = Instantiate(source, *source._type, name);
    auto edge = father.NewEdge(owning.attribute, &instance);
    instance._owner = edge.get();
    if (key->GetKind() == tk_list) {
      father.EditList(owning.attribute).Insert(std::move(edge));
    } else {
      father.Store(owning.attribute, std::move(edge));
    }
  }

  /// Completes the instances from the `first` pair on.
  void Finish(std::size_t first = 0) {
    for (std::size_t i = first; i < _pairs.size(); ++i) {
      const auto [source, instance] = _pairs[i];
      source->ForEachOutgoing([&, father = instance](const Edge& edge) {
        if (edge.target && edge.target->_owner == &edge) InstantiateComponent(edge, *father);
      });
    }
    if (_pairs.size() == 1) return;
    for (std::size_t i = first; i < _pairs.size(); ++i) Remap(*_pairs[i].first, *_pairs[i].second);
  }

  std::size_t Size() const { return _pairs.size(); }

 private:
  ZEMSpecObject* InstanceOf(const ZEMSpecObject* source) const {
    const bool known =
        source && source->scratch < _pairs.size() && _pairs[source->scratch].first == source;
    return known ? _pairs[source->scratch].second : nullptr;
  }

  /// What an edge of the instance should name instead of the source's target, if anything. A type's
  /// link to itself stays a link to the type.
  ZEMSpecObject* Remapped(const Edge& edge) const {
    if (!edge.target || (edge.target == edge.source && edge.targetAttribute == 0)) return nullptr;
    const Edge* owner = edge.target->_owner;
    const bool owns = owner && owner->source == edge.source && owner->attribute == edge.attribute;
    return owns ? nullptr : InstanceOf(edge.target);
  }

  void Remap(const ZEMSpecObject& source, ZEMSpecObject& instance) const {
    for (const ZEMSpecObject::Slot& slot : source._slots) {
      const AttributeId id = slot.attribute;
      if (id == ZEMSpecObject::ReservedIds().reference) continue;
      if (const Edge* edge = ZEMSpecObject::Held<Edge>(&slot.value)) {
        if (ZEMSpecObject* target = Remapped(*edge)) {
          instance.Store(id, instance.NewEdge(id, target, edge->targetAttribute));
        }
      } else if (const EdgeList* list = ZEMSpecObject::Held<EdgeList>(&slot.value)) {
        RemapList(*list, id, instance);
      }
    }
  }

  void RemapList(const EdgeList& list, AttributeId id, ZEMSpecObject& instance) const {
    const Edge* edge = list.First();
    while (edge && !Remapped(*edge)) edge = edge->next;
    if (!edge) return;
    auto copy = std::make_unique<EdgeList>();
    for (edge = list.First(); edge; edge = edge->next) {
      ZEMSpecObject* target = Remapped(*edge);
      copy->Insert(target ? instance.NewEdge(id, target, edge->targetAttribute)
                          : instance.CopyOfEdge(*edge));
    }
    instance.Store(id, std::move(copy));
  }

  ZEMIContainer& _container;
  std::vector<std::pair<const ZEMSpecObject*, ZEMSpecObject*>> _pairs;
};

ZEMSpecObject_var ZEMSpecObject::Instanciate(const ZEMUnicodeString& name,
                                             const ZEMIContainer_var& container,
                                             Instantiation kind) {
  const bool isSubType = kind == Instantiation::SubType;
  if (!_container || !IsAlive(container) || (isSubType && name.empty())) return nullptr;
  if (!isSubType && !FirstComponent()) {
    ZEMSpecObject& instance = container->NewMember(*_type, name);
    instance.SetReference(*this);
    return &instance;
  }
  FeatureCopier copier(*container);
  ZEMSpecObject& instance =
      copier.Instantiate(*this, isSubType ? _type->SubType(name) : *_type, name);
  if (isSubType) container->MarkStartUp(instance);
  copier.Finish();
  return &instance;
}

void ZEMSpecObject::SetReference(ZEMSpecObject& reference) {
  // What the former reference gave may be gone. A link to it goes below, and says so itself.
  if (_reference) NoteRelease();
  // What the feature inherits now comes from elsewhere, also where no link says so.
  NoteReferenceChange();
  const AttributeId id = ReservedIds().reference;
  Erase(id);
  if (!reference._isBuiltIn) Store(id, NewEdge(id, &reference));
  _reference = &reference;
}

ZEMSpecObject* ZEMSpecObject::ResolveReference() const {
  return _reference = TargetOf(Held<Edge>(LocalValue(ReservedIds().reference)));
}

/// Looks only at what is loaded: a link is checked when it is resolved.
bool ZEMSpecObject::InheritsFrom(const ZEMSpecObject& other) const {
  for (const ZEMSpecObject* level = this; level;) {
    if (level == &other) return true;
    const Edge* edge = Held<Edge>(level->LocalValue(ReservedIds().reference));
    level = edge ? edge->target : nullptr;
  }
  return false;
}

ZEMSpecObject_var ZEMSpecObject::GetStartUp() {
  ZEMSpecObject* level = this;
  while (level && !level->_isStartUp) {
    if (level->_referenceIsStartUp) return level->Reference();
    level = level->Reference();
  }
  return level ? level : _type->BuiltInStartUp();
}

ObjectList ZEMSpecObject::ListInstances() const {
  return ListPointing(Attribute(ReservedIds().reference));
}

HRESULT ZEMSpecObject::PlugToReference(ZEMSpecObject& reference) {
  if (!_container || _isBuiltIn || !reference._container || reference.InheritsFrom(*this)) {
    return E_FAIL;
  }
  SetReference(reference);
  _referenceIsStartUp = false;
  Touch();
  return S_OK;
}

HRESULT ZEMSpecObject::ChangeStartUp(ZEMSpecObject& startUp) {
  if (_isStartUp || FAILED(PlugToReference(startUp))) return E_FAIL;
  _referenceIsStartUp = !startUp._isStartUp;
  _container->Retype(*this, *startUp._type);
  return S_OK;
}

/// The edges by which the reference owns components that have no instance under this feature.
std::vector<Edge*> ZEMSpecObject::UninstantiatedComponents() const {
  const ZEMSpecObject* reference = Reference();
  if (!reference) return {};
  std::unordered_set<const ZEMSpecObject*> instantiated;
  for (const auto& component : ListComponents())
    instantiated.insert(FeatureOf(component).Reference());
  std::vector<Edge*> missing;
  reference->ForEachOutgoing([&](Edge& edge) {
    const bool owns = edge.target && edge.target->_owner == &edge;
    const bool isTaken = Held<Edge>(LocalValue(edge.attribute)) != nullptr;
    if (owns && !isTaken && !instantiated.contains(edge.target)) missing.push_back(&edge);
  });
  return missing;
}

bool ZEMSpecObject::IsSynchronized() const { return UninstantiatedComponents().empty(); }

void ZEMSpecObject::Synchronize() {
  if (!_container || _isBuiltIn || !Reference()) return;
  // First what is there already, so that new components can point at it.
  std::vector<ZEMSpecObject*> existing{this};
  std::vector<std::pair<Edge*, ZEMSpecObject*>> missing;
  for (std::size_t i = 0; i < existing.size(); ++i) {
    ZEMSpecObject* instance = existing[i];
    for (Edge* edge : instance->UninstantiatedComponents()) missing.emplace_back(edge, instance);
    for (const auto& component : instance->ListComponents()) {
      ZEMSpecObject& feature = FeatureOf(component);
      if (FatherOf(feature.Reference()) == instance->Reference()) existing.push_back(&feature);
    }
  }
  if (missing.empty()) return;

  FeatureCopier copier(*_container);
  for (ZEMSpecObject* instance : existing) copier.Pair(*instance->Reference(), *instance);
  const std::size_t firstNew = copier.Size();
  for (const auto& [edge, father] : missing) copier.InstantiateComponent(*edge, *father);
  copier.Finish(firstNew);
  Touch();
}

void ZEMSpecObject::PropagateAttributes(const std::vector<Attribute>& attributes, bool throughout) {
  const auto holdsNoObject = [](const ZEMSpecObject& feature, Attribute attribute) {
    const ZEMISpecAttrKey* key = feature.GetAttrKey(attribute);
    const TCKind kind = key->GetKind() == tk_list ? key->GetType().elementKind : key->GetKind();
    const bool holdsObjects = kind == tk_specobject || kind == tk_component || kind == tk_external;
    return holdsObjects && !feature.GetSpecObject(attribute);
  };
  std::vector<const ZEMSpecObject*> pending{this};
  while (!pending.empty()) {
    const ZEMSpecObject* reference = pending.back();
    pending.pop_back();
    for (const auto& instance : Answering<ZEMSpecObject>(reference->ListInstances())) {
      for (const Attribute attribute : attributes) {
        if (instance->HasLocalValue(attribute) && holdsNoObject(*instance, attribute)) {
          instance->Unset(attribute);
        }
      }
      if (throughout) pending.push_back(instance.get());
    }
  }
}

ObjectList ZEMSpecObject::SynchronizeAllInstances() {
  ObjectList instances = ListInstances();
  for (const auto& instance : Answering<ZEMISpecObject>(instances)) instance->Synchronize();
  return instances;
}

}  // namespace zenthra
