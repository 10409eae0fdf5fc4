/*
 * Gives values kept in feature attributes one face, the parameter, through which they are read,
 * converted, written and listened to. A parameter holds no value of its own: nearly everything
 * goes through `Storage()`, which names a feature and an attribute, and comes back empty once the
 * parameter has expired. Look-ups go through `Existing` and `At`, which keep to one live parameter
 * per attribute, so that all users share its subscriptions. Writes go through `ValuateAt`, where
 * the type already stored decides how the new value is converted. The links to relations are not
 * stored here either, but found from the references that arrive at the feature.
 */
#include "platform/knowledge/ZEMIKvoParm.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/documents/ZEMIContainer.h"
#include "platform/knowledge/KnowledgeAttributes.h"
#include "platform/knowledge/Propagation.h"
#include "platform/knowledge/ZEMIKvoRelation.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Walk.h"
#include "platform/runtime/ZEMCallbackManager.h"

namespace zenthra {

KnowledgeAttributes::KnowledgeAttributes() = default;

// The parameter of a feature that is itself a value. Its storage is worked out from the feature at
// each call, so there is nothing here to keep in step.
class ZEMKvoLiteral : public ZEMIKvoParm {
  ZEM_COMPONENT(ZEMKvoLiteral);

 public:
  AttributeRef Storage() const override {
    return IsExpired() ? AttributeRef() : AttributeRef{&FeatureOf(this), Kvo().value};
  }
};

ZEM_IMPLEMENT(ZEMKvoLiteral, DirectExtension, ZEMIKvoParm, "KvoParameter");
ZEM_BOA(ZEMIKvoParm, ZEMKvoLiteral);

// A parameter for one attribute of some feature. The storage is given once and never changes;
// after `Expire` it is no longer handed out, so callers must be ready for an empty reference.
class ZEMKvoAttributeParameter final : public ZEMIKvoParm {
  ZEM_COMPONENT(ZEMKvoAttributeParameter);

 public:
  explicit ZEMKvoAttributeParameter(AttributeRef storage) : _storage(storage) {}

  AttributeRef Storage() const override { return IsExpired() ? AttributeRef() : _storage; }

 private:
  AttributeRef _storage;
};

ZEM_IMPLEMENT(ZEMKvoAttributeParameter, Component, ZEMIKvoParm);
ZEM_BOA(ZEMIKvoParm, ZEMKvoAttributeParameter);

/// The attribute parameters that have been made for a feature. They expire with it. Each is kept
/// beside its attribute, so that a look-up reads no other parameter; the first few are kept in the
/// extension itself, which is all that most features need.
class AttributeParameters : public ZEMBaseUnknown {
  ZEM_INTERFACE(AttributeParameters, ZEMBaseUnknown);

 public:
  /// The first live parameter of the attribute, or null.
  ZEMKvoAttributeParameter* Find(AttributeId attribute) const {
    // Expired parameters stay in their places and are passed over, so an attribute may occur more
    // than once in the table.
    for (std::uint32_t i = 0; i < _count; ++i) {
      if (_attributes[i] == attribute && !_few[i]->IsExpired()) return _few[i].get();
    }
    if (!_more) return nullptr;
    for (const auto& [each, parameter] : *_more) {
      if (each == attribute && !parameter->IsExpired()) return parameter.get();
    }
    return nullptr;
  }

  ZEMKvoAttributeParameter* Add(AttributeId attribute, Handle<ZEMKvoAttributeParameter> parameter) {
    ZEMKvoAttributeParameter* added = parameter.get();
    // The places in the extension fill first, and `_more` is made for the fourth parameter only.
    // This is why `Find` may stop when `_more` is null.
    if (_count < kFew) {
      _attributes[_count] = attribute;
      _few[_count++] = std::move(parameter);
      return added;
    }
    if (!_more) _more = std::make_unique<std::vector<Entry>>();
    _more->emplace_back(attribute, std::move(parameter));
    return added;
  }

 protected:
  /// Empties the table, and then expires what it held, in the order of creation.
  void ExpireAll() {
    // The members are emptied before anything expires, so that code run by `Expire` which looks up
    // or adds a parameter meets an empty table and not one that is being walked. The local copies
    // keep the parameters referenced until the end.
    const std::uint32_t count = std::exchange(_count, 0);
    const auto few = std::exchange(_few, {});
    const auto more = std::exchange(_more, nullptr);
    for (std::uint32_t i = 0; i < count; ++i) few[i]->Expire();
    if (more) {
      for (const auto& [attribute, parameter] : *more) parameter->Expire();
    }
  }

 private:
  using Entry = std::pair<AttributeId, Handle<ZEMKvoAttributeParameter>>;

  /// Most features that have attribute parameters at all have no more than three.
  static constexpr std::uint32_t kFew = 3;

  std::uint32_t _count = 0;
  std::array<AttributeId, kFew> _attributes{};
  std::array<Handle<ZEMKvoAttributeParameter>, kFew> _few;
  std::unique_ptr<std::vector<Entry>> _more;
};

class ZEMKvoAttributeParameters : public AttributeParameters {
  ZEM_COMPONENT(ZEMKvoAttributeParameters);

 public:
  // Whatever the new state is, all parameters of the feature expire; the next `At` on a live
  // feature makes a new one.
  HRESULT ChangeComponentState(ComponentState) override {
    ExpireAll();
    return S_OK;
  }
};

ZEM_IMPLEMENT(ZEMKvoAttributeParameters, DirectExtension, AttributeParameters, "ZEMSpecObject");
ZEM_BOA(AttributeParameters, ZEMKvoAttributeParameters);

namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number: "12.5" parses, while "12.5mm", " 12" and an empty text give
  // none.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::optional<double> ToReal(const ZEMIKvoParm::Value& value) {
  if (const auto* real = std::get_if<double>(&value)) return *real;
  if (const auto* integer = std::get_if<int>(&value)) return *integer;
  const auto* text = std::get_if<ZEMUnicodeString>(&value);
  return text ? Parse<double>(*text) : std::nullopt;
}

// Goes through the real value and cuts off the fraction, so 7.9 and the text "7.9" both give 7.
// The range is tested before the cast, which would be undefined for a value such as 1e10. NaN
// fails both comparisons and gives none.
std::optional<int> ToInteger(const ZEMIKvoParm::Value& value) {
  const std::optional<double> real = ToReal(value);
  const bool fits =
      real && *real >= std::numeric_limits<int>::min() && *real <= std::numeric_limits<int>::max();
  return fits ? std::optional(static_cast<int>(*real)) : std::nullopt;
}

// A real is written in the shortest form that reads back as the same value: 0.1 gives "0.1" and
// 2.0 gives "2". Such a form takes at most 24 characters, so the buffer is large enough. A value
// that is neither text nor number gives an empty text.
ZEMUnicodeString ToText(const ZEMIKvoParm::Value& value) {
  if (const auto* text = std::get_if<ZEMUnicodeString>(&value)) return *text;
  if (const auto* integer = std::get_if<int>(&value)) return std::to_string(*integer);
  const auto* real = std::get_if<double>(&value);
  char digits[32];
  return real ? std::string(digits, std::to_chars(digits, std::end(digits), *real).ptr) : "";
}

}  // namespace

bool ValuateAt(AttributeRef storage, const ZEMIKvoParm::Value& value) {
  if (!storage) return false;
  ZEMSpecObject& feature = *storage.feature;
  const Attribute attribute(storage.attribute);
  // The type found here is kept by the write. With an integer stored, the text "2.7" is written as
  // 2; with a real stored, it is written as 2.7. When the conversion fails, nothing is written and
  // the result is false.
  const ZEMIKvoParm::Value present = feature.GetScalar(attribute);
  if (std::holds_alternative<double>(present)) {
    const std::optional<double> real = ToReal(value);
    if (real) feature.SetDouble(attribute, *real);
    return real.has_value();
  }
  if (std::holds_alternative<int>(present)) {
    const std::optional<int> integer = ToInteger(value);
    if (integer) feature.SetInteger(attribute, *integer);
    return integer.has_value();
  }
  // Nothing is stored yet, so there is no type to convert to, and the value brings its own. Later
  // writes are then converted to that type.
  if (std::holds_alternative<std::monostate>(present)) {
    feature.SetScalar(attribute, value);
    return true;
  }
  const ZEMUnicodeString text = ToText(value);
  const ZEMSpecObject* enumeration = feature.GetSpecObject(Attribute(Kvo().enumeration));
  // The allowed values are compared as texts, after the conversion: the real 2.0 is accepted where
  // the list has "2".
  if (enumeration && !enumeration->GetStrings(Attribute(Kvo().values)).Contains(text)) return false;
  feature.SetString(attribute, text);
  return true;
}

ZEMIKvoParm* ZEMIKvoParm::Existing(AttributeRef storage) {
  if (!IsAlive(storage.feature)) return nullptr;
  // A feature that is itself a parameter answers for its own value, so no second parameter is made
  // for the same storage. Other attributes are looked up in the table of the feature.
  if (storage.attribute == Kvo().value) {
    if (auto* literal = As<ZEMIKvoParm>(storage.feature)) return literal;
  }
  return As<AttributeParameters>(storage.feature)->Find(storage.attribute);
}

ZEMIKvoParm* ZEMIKvoParm::At(AttributeRef storage) {
  if (ZEMIKvoParm* existing = Existing(storage)) return existing;
  // `Existing` gives null both for a feature that is gone and for a parameter not made yet; only
  // the second may go on to make one.
  if (!IsAlive(storage.feature)) return nullptr;
  return As<AttributeParameters>(storage.feature)
      ->Add(storage.attribute, Make<ZEMKvoAttributeParameter>(storage));
}

ZEMUnicodeString ZEMIKvoParm::Name() const {
  const AttributeRef storage = Storage();
  return IsLiteral() ? storage.feature->GetName() : AttributeName(storage.attribute);
}

ZEMUnicodeString ZEMIKvoParm::RelativeName(ObjectRef publisher) const {
  ZEMSpecObject* level = Storage().feature;
  // The name of a literal is that of its feature, which `Name` has already put in the path, so the
  // walk begins one level higher. For a literal "Length" in "Pad 1", just below the publisher, the
  // result is `Pad 1\Length` in backquotes, because of the space. If the publisher is not met on
  // the way up, the path runs to the topmost father.
  if (IsLiteral()) level = level->Father();
  ZEMUnicodeString path = Name();
  for (; level && level != publisher.get(); level = level->Father()) {
    path = ZEMISpecObject_var(level)->GetDisplayName() + "\\" + path;
  }
  return path.view().find(' ') == std::string_view::npos ? path
                                                         : ZEMUnicodeString("`") + path + "`";
}

void ZEMIKvoParm::Rename(const ZEMUnicodeString& name) {
  if (IsLiteral()) FeatureOf(this).SetName(name);
}

int ZEMIKvoParm::GetUserAccess() const {
  return IsLiteral() ? FeatureOf(this).GetInteger(Attribute(Kvo().userAccess)) : ReadWrite;
}

void ZEMIKvoParm::SetUserAccess(int access) {
  if (IsLiteral()) FeatureOf(this).SetInteger(Attribute(Kvo().userAccess), access);
}

ZEMIKvoParm::Value ZEMIKvoParm::GetValue() const {
  const AttributeRef storage = Storage();
  return storage ? storage.feature->GetScalar(Attribute(storage.attribute)) : Value();
}

double ZEMIKvoParm::AsReal() const {
  const AttributeRef storage = Storage();
  return storage ? RealAt(storage) : 0.0;
}

// A value that does not fit an int gives 0, the same as a stored 0; a fraction is cut off.
int ZEMIKvoParm::AsInteger() const { return ToInteger(AsReal()).value_or(0); }

ZEMUnicodeString ZEMIKvoParm::AsString() const { return ToText(GetValue()); }

bool ZEMIKvoParm::Valuate(const Value& value) { return ValuateAt(Storage(), value); }

void ZEMIKvoParm::Reset() {
  if (const AttributeRef storage = Storage()) storage.feature->Unset(Attribute(storage.attribute));
}

ObjectList ZEMIKvoParm::Relations() const {
  ObjectList relations;
  const AttributeRef storage = Storage();
  if (!storage) return relations;
  storage.feature->ForEachIncoming([&](const Edge& edge) {
    const bool isParameter = edge.attribute == Kvo().inputs || edge.attribute == Kvo().outputs;
    if (isParameter && edge.targetAttribute == storage.attribute) relations.Append(edge.source);
  });
  // A relation that both reads and writes the parameter arrives by two edges, and must be listed
  // once.
  relations.RemoveDuplicates();
  // Ordering by container and then by feature makes the result independent of the order in which
  // the references were made. `Valuator` relies on it when it takes the first match.
  relations.QuickSort([](const auto& a, const auto& b) {
    const auto place = [](const ZEMSpecObject& feature) {
      return std::pair(feature.Container()->GetId(), feature.GetId());
    };
    return place(FeatureOf(a)) < place(FeatureOf(b));
  });
  return relations;
}

ZEMIKvoRelation_var ZEMIKvoParm::Valuator() const {
  for (const auto& relation : Answering<ZEMIKvoRelation>(Relations())) {
    if (relation->OutParameters().Contains(this)) return relation;
  }
  return nullptr;
}

// The parameter is taken out of the outputs of every relation that uses it before the new one is
// added, so no earlier relation goes on writing it. Inputs are left alone. A null relation only
// detaches.
void ZEMIKvoParm::SetValuator(const ZEMIKvoRelation_var& relation) {
  for (const auto& user : Relations()) {
    FeatureOf(user).RemoveAttributeRef(Attribute(Kvo().outputs), Storage());
  }
  if (relation) relation->Add(this, ZEMIKvoArg::Out);
}

void ZEMIKvoParm::Subscriptions::Add(Subscription subscription) {
  if (!_first.listener) {
    _first = std::move(subscription);
    return;
  }
  if (!_more) _more = std::make_unique<std::vector<Subscription>>();
  _more->push_back(std::move(subscription));
}

inline ZEMBaseUnknown_var ZEMIKvoParm::Subscriber(const Subscription& subscription) {
  if (!subscription.isStorage) return subscription.subscriber.Lock();
  return IsAlive(subscription.face) ? subscription.face : nullptr;
}

// `_more` is cleared first, so that the subscription moved up into `_first` is a live one. Moving
// up the front one keeps the order of subscription, and `_first` is empty only when there are none
// at all.
void ZEMIKvoParm::Subscriptions::RemoveEnded() {
  const auto hasEnded = [](const Subscription& each) { return !Subscriber(each); };
  if (_more) std::erase_if(*_more, hasEnded);
  if (!_first.listener || !hasEnded(_first)) return;
  _first = {};
  if (!_more || _more->empty()) return;
  _first = std::move(_more->front());
  _more->erase(_more->begin());
}

void ZEMIKvoParm::Subscribe(ObjectRef subscriber, Listener listener) {
  if (subscriber) SubscribeThrough(*subscriber.get(), listener);
}

void ZEMIKvoParm::SubscribeThrough(ZEMBaseUnknown& face, Listener listener) {
  const AttributeRef storage = Storage();
  if (!storage || !listener) return;
  _subscriptions.RemoveEnded();
  for (std::size_t i = 0; i < _subscriptions.Size(); ++i) {
    const Subscription& each = _subscriptions[i];
    // Objects are compared by implementation, so subscribing the same listener again through
    // another face of the same object changes nothing, and the first face stays in use.
    if (each.listener == listener && Subscriber(each) == face.GetImpl()) return;
  }
  storage.feature->Watch();
  // A feature that listens to its own parameter is kept without a weak reference; `Subscriber`
  // then asks the face itself whether it is alive.
  if (face.GetImpl() == storage.feature) {
    _subscriptions.Add({{}, &face, listener, true});
  } else {
    _subscriptions.Add({Weak<>(&face), &face, listener, false});
  }
}

void ZEMIKvoParm::TellSubscribers() {
  for (std::size_t i = 0; i < _subscriptions.Size(); ++i) {
    const Subscription& subscription = _subscriptions[i];
    // The listener and the face are copied out before the call, since a listener may subscribe to
    // this parameter and so move the entries. The handle taken below keeps the subscriber alive
    // until its listener returns.
    const Listener listener = subscription.listener;
    ZEMBaseUnknown* const face = subscription.face;
    if (const ZEMBaseUnknown_var subscriber = Subscriber(subscription)) {
      const ListenerScope told;
      listener(*face);
    }
  }
}

ZEMIKvoParm_var ZEMKvo_GetParm(ZEMISpecAttrAccess& access, Attribute attribute) {
  const ZEMISpecAttrKey* key = access.GetAttrKey(attribute);
  return key ? ZEMIKvoParm::At({&access, key->GetId()}) : nullptr;
}

// Moves a value from a literal feature under `older` to the attribute `newer`. The value and the
// relations are carried over before `older` is unset. Once nothing is found there, further calls
// just return the parameter.
ZEMIKvoParm_var ZEMKvoMigr_GetParm(ZEMISpecAttrAccess& access, Attribute older, Attribute newer) {
  const ZEMIKvoParm_var parameter = ZEMKvo_GetParm(access, newer);
  const ZEMIKvoParm_var literal = access.GetSpecObject(older);
  if (!parameter || !literal) return parameter;
  parameter->Valuate(literal->AsReal());
  for (const auto& relation : Answering<ZEMIKvoRelation>(literal->Relations())) {
    relation->Replace(literal, parameter);
  }
  access.Unset(older);
  // A literal that is inherited stays with its type, and is only hidden here.
  if (access.GetSpecObject(older)) access.SetSpecObject(older, {});
  return parameter;
}

// Container 3 and feature 17 give "#3.17#".
ZEMUnicodeString GetDiezele(const ZEMSpecObject& feature) {
  const ExternalName name = feature.GetSequenceReference();
  return "#" + std::to_string(name.container) + "." + std::to_string(name.feature) + "#";
}

}  // namespace zenthra
