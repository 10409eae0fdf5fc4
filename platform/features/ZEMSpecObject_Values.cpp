// A feature's attributes and their plain values.

#include <algorithm>

#include "platform/features/StructureStamp.h"
#include "platform/features/ZEMSpecObject.h"
#include "platform/runtime/ZEMCallbackManager.h"

namespace zenthra {
namespace {

void (*valueWatcher)(AttributeRef) = nullptr;

template <class Value>
bool HoldsEdges(const Value& value) {
  return std::holds_alternative<std::unique_ptr<Edge>>(value) ||
         std::holds_alternative<std::unique_ptr<EdgeList>>(value);
}

}  // namespace

const ZEMSpecObject* ZEMSpecObject::Donor() const {
  if (const ZEMSpecObject* reference = Reference()) return reference;
  return _isBuiltIn ? nullptr : _type->BuiltInStartUp();
}

const ZEMISpecAttrKey* ZEMSpecObject::GetAttrKey(Attribute attribute) const {
  const AttributeId id = attribute.IdOn(this);
  if (const ZEMISpecAttrKey* key = _type->FindKey(id)) return key;
  for (const ZEMSpecObject* level = this; level; level = level->Donor()) {
    const AddedKeys* keys = Held<AddedKeys>(level->LocalValue(ReservedIds().addedKeys));
    if (!keys) continue;
    const auto found = std::ranges::find(*keys, id, &ZEMISpecAttrKey::GetId);
    if (found != keys->end() && (level == this || !(*found)->GetType().Owns())) return *found;
  }
  return nullptr;
}

const ZEMISpecAttrKey* ZEMSpecObject::AddAttribute(std::string_view name, TCKind kind,
                                                   TCKind elementKind) {
  if (name.empty() || name.starts_with('$') || !_container) return nullptr;
  if (const ZEMISpecAttrKey* known = GetAttrKey(Attribute(name))) return known;
  const AttributeId added = ReservedIds().addedKeys;
  if (!Held<AddedKeys>(LocalValue(added))) Store(added, std::make_unique<AddedKeys>());
  Touch();
  return Held<AddedKeys>(LocalValue(added))
      ->emplace_back(ZEMISpecAttrKey::ForAddedAttribute(name, {kind, elementKind}));
}

void ZEMSpecObject::RemoveAttribute(Attribute attribute) {
  const ZEMISpecAttrKey* key = GetAttrKey(attribute);
  if (!key || _type->FindKey(key->GetId())) return;
  // What the attribute only links to stays.
  ObjectList owned;
  if (key->GetType().Owns()) {
    for (const ZEMBaseUnknown_var& object : GetListOfObjects(key)) {
      const Edge* owner = object ? FeatureOf(object)._owner : nullptr;
      if (owner && owner->source == this && owner->attribute == key->GetId()) owned.Append(object);
    }
  }
  Erase(key->GetId());
  if (AddedKeys* keys = Held<AddedKeys>(LocalValue(ReservedIds().addedKeys)))
    std::erase(*keys, key);
  Touch();
  for (const ZEMBaseUnknown_var& component : owned) RemoveObject(component);
}

std::vector<const ZEMISpecAttrKey*> ZEMSpecObject::ListAddedAttributes() const {
  AddedKeys all;
  for (const ZEMSpecObject* level = this; level; level = level->Donor()) {
    const AddedKeys* keys = Held<AddedKeys>(level->LocalValue(ReservedIds().addedKeys));
    if (!keys) continue;
    std::copy_if(keys->rbegin(), keys->rend(), std::back_inserter(all), [&](const auto* key) {
      return GetAttrKey(key) == key && std::ranges::count(all, key) == 0;
    });
  }
  std::ranges::reverse(all);
  return all;
}

const ZEMSpecObject::Value* ZEMSpecObject::FindValue(AttributeId id) const {
  if (const Value* local = LocalValue(id)) return local;
  return InheritedValue(id);
}

const ZEMSpecObject::Value* ZEMSpecObject::InheritedValue(AttributeId id) const {
  for (const ZEMSpecObject* level = Donor(); level; level = level->Donor()) {
    if (const Value* inherited = level->LocalValue(id)) {
      const ZEMISpecAttrKey* key = level->GetAttrKey(Attribute(id));
      return key && !key->GetType().Owns() ? inherited : nullptr;
    }
  }
  return nullptr;
}

/// Null when the chain of bindings ends in no value, or never ends.
const ZEMSpecObject::Value* ZEMSpecObject::FollowBindings(AttributeId id) const {
  const Value* value = FindValue(id);
  // A cycle is seen when the walk comes back to a milestone, which moves on at each power of two.
  const Edge* milestone = nullptr;
  for (std::size_t steps = 1;; ++steps) {
    Edge* edge = Held<Edge>(value);
    if (!edge || edge->targetAttribute == 0) return value;
    const ZEMSpecObject* source = TargetOf(edge);
    if (!source || edge == milestone) return nullptr;
    if ((steps & (steps - 1)) == 0) milestone = edge;
    value = source->FindValue(edge->targetAttribute);
  }
}

bool ZEMSpecObject::HasValue(Attribute attribute) const {
  return FollowBindings(attribute.IdOn(this)) != nullptr;
}

bool ZEMSpecObject::HasLocalValue(Attribute attribute) const {
  return LocalValue(attribute.IdOn(this)) != nullptr;
}

const ZEMISpecAttrKey* ZEMSpecObject::WritableKey(Attribute attribute) const {
  return _container ? GetAttrKey(attribute) : nullptr;
}

void ZEMSpecObject::Store(AttributeId id, Value value) {
  if (const Value* local = LocalValue(id)) {
    *const_cast<Value*>(local) = std::move(value);
    NoteValueWrite(id);
    return;
  }
  AddSlot(id, std::move(value));
}

void ZEMSpecObject::AddSlot(AttributeId id, Value&& value) {
  // A list or a link of its own hides the reference's, even while it holds nothing.
  if (HoldsEdges(value)) NoteStructureChange();
  // Most features hold a handful of values, and there are millions of them.
  if (_slots.size() == _slots.capacity()) _slots.reserve(_slots.size() + 2);
  AppendSlot(id, std::move(value));
  NoteValueWrite(id);
}

void ZEMSpecObject::Erase(AttributeId id) {
  const auto slot = std::ranges::find(_slots, id, &Slot::attribute);
  if (slot == _slots.end()) return;
  // An edge looks at its source as it goes, so the slots must be in order by then.
  const Value former = std::move(slot->value);
  _slots.erase(slot);
  if (HoldsEdges(former)) NoteStructureChange();
  NoteValueWrite(id);
}

void ZEMSpecObject::Touch() {
  ++_stamp;
  if (_reportsChanges) NoteRelease();
  NoteChange();
}

void ZEMSpecObject::Changed(const ZEMISpecAttrKey& key) {
  Touch();
  _isUpToDate = false;
  if (auto* callbacks = As<ZEMISpecCB>(this)) {
    const ListenerScope told;
    callbacks->CBAttrVal(key);
  }
}

void ZEMSpecObject::SetValueWatcher(void (*watcher)(AttributeRef)) { valueWatcher = watcher; }

void ZEMSpecObject::TellWatcher(AttributeId id) {
  if (_isWatched && valueWatcher) valueWatcher({this, id});
}

void ZEMSpecObject::Unset(Attribute attribute) {
  const ZEMISpecAttrKey* key = WritableKey(attribute);
  if (!key || !LocalValue(key->GetId())) return;
  const Scalar former = GetScalar(key);
  Erase(key->GetId());
  Touch();
  _isUpToDate = false;
  if (former != GetScalar(key)) TellWatcher(key->GetId());
}

bool ZEMSpecObject::HoldsScalar(const Value* held, const Scalar& scalar) {
  if (const auto* real = std::get_if<double>(&scalar)) {
    const auto* same = std::get_if<double>(held);
    return same && *same == *real;
  }
  if (const auto* integer = std::get_if<int>(&scalar)) {
    const auto* same = std::get_if<int>(held);
    return same && *same == *integer;
  }
  if (const auto* text = std::get_if<ZEMUnicodeString>(&scalar)) {
    const auto* same = std::get_if<ZEMUnicodeString>(held);
    return same && *same == *text;
  }
  return !std::get_if<double>(held) && !std::get_if<int>(held) &&
         !std::get_if<ZEMUnicodeString>(held);
}

ZEMSpecObject::Scalar ZEMSpecObject::GetScalar(Attribute attribute) const {
  const Value* value = FindValue(attribute.IdOn(this));
  if (const auto* real = std::get_if<double>(value)) return *real;
  if (const auto* integer = std::get_if<int>(value)) return *integer;
  if (const auto* text = std::get_if<ZEMUnicodeString>(value)) return *text;
  return {};
}

void ZEMSpecObject::SetScalar(Attribute attribute, Scalar value) {
  const ZEMISpecAttrKey* key = WritableKey(attribute);
  if (!key || key->GetKind() == tk_list || key->GetType().Owns()) return;
  const AttributeId id = key->GetId();
  // The slot is sought once, both to compare and to write: a feature's slots lie apart from it.
  auto* const local = const_cast<Value*>(LocalValue(id));
  const bool differs = _isWatched && !HoldsScalar(local ? local : InheritedValue(id), value);
  // A value that replaces one of its kind is written in place.
  const auto put = [&]<class T>(T&& stored) {
    if (local) {
      *local = std::forward<T>(stored);
      NoteValueWrite(id);
    } else {
      AddSlot(id, Value(std::forward<T>(stored)));
    }
  };
  if (auto* real = std::get_if<double>(&value)) {
    put(*real);
  } else if (auto* integer = std::get_if<int>(&value)) {
    put(*integer);
  } else if (auto* text = std::get_if<ZEMUnicodeString>(&value)) {
    put(std::move(*text));
  } else {
    Erase(id);
  }
  Changed(*key);
  if (differs) TellWatcher(id);
}

int ZEMSpecObject::GetInteger(Attribute attribute) const {
  const auto* integer = std::get_if<int>(FindValue(attribute.IdOn(this)));
  return integer ? *integer : 0;
}

double ZEMSpecObject::GetDouble(Attribute attribute) const {
  const Value* value = FindValue(attribute.IdOn(this));
  if (const auto* real = std::get_if<double>(value)) return *real;
  const auto* integer = std::get_if<int>(value);
  return integer ? *integer : 0.0;
}

ZEMUnicodeString ZEMSpecObject::GetString(Attribute attribute) const {
  const auto* text = std::get_if<ZEMUnicodeString>(FindValue(attribute.IdOn(this)));
  return text ? *text : ZEMUnicodeString();
}

TextList ZEMSpecObject::GetStrings(Attribute attribute) const {
  const TextList* texts = FindStrings(attribute);
  return texts ? *texts : TextList();
}

const TextList* ZEMSpecObject::FindStrings(Attribute attribute) const {
  return Held<TextList>(FindValue(attribute.IdOn(this)));
}

void ZEMSpecObject::SetStrings(Attribute attribute, TextList texts) {
  const ZEMISpecAttrKey* key = WritableKey(attribute);
  if (!key) return;
  Store(key->GetId(), std::make_unique<TextList>(std::move(texts)));
  Changed(*key);
}

std::vector<double> ZEMSpecObject::GetDoubles(Attribute attribute) const {
  const auto* numbers = Held<std::vector<double>>(FindValue(attribute.IdOn(this)));
  return numbers ? *numbers : std::vector<double>();
}

void ZEMSpecObject::SetDoubles(Attribute attribute, std::vector<double> numbers) {
  const ZEMISpecAttrKey* key = WritableKey(attribute);
  if (!key) return;
  Store(key->GetId(), std::make_unique<std::vector<double>>(std::move(numbers)));
  Changed(*key);
}

}  // namespace zenthra
