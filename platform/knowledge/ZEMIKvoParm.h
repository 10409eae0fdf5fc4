// Knowledge parameters: values that relations read and write.
//
// A literal is a feature of its own. An attribute parameter is one attribute of a feature, and no
// feature itself: parameter and attribute are one value.

#pragma once

#include <memory>
#include <vector>

#include "platform/features/ZEMSpecObject.h"
#include "platform/runtime/Weak.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIKvoParm);
ZEM_DECLARE_HANDLE(ZEMIKvoRelation);
ZEM_DECLARE_HANDLE(ZEMIParmPublisher);

/// What a user may do with a parameter or a relation.
enum UserAccess : int { NotSeen = 0, ReadOnly = 1, NoDelete = 2, ReadWrite = 3 };

class ZEM_EXPORT ZEMIKvoParm : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIKvoParm, ZEMBaseUnknown);

 public:
  using Value = ZEMSpecObject::Scalar;
  using Listener = void (*)(ZEMBaseUnknown& subscriber);

  /// The parameter whose value is kept there, made on demand. Null for none.
  static ZEMIKvoParm* At(AttributeRef storage);

  /// Where the value is kept. Empty once the feature is gone.
  virtual AttributeRef Storage() const = 0;
  bool IsLiteral() const { return Storage().feature == GetImpl(); }

  ZEMUnicodeString Name() const;
  /// The names of the features from below `publisher` down to the parameter, joined by backslashes.
  /// A path that holds a blank is put in back-quotes.
  ZEMUnicodeString RelativeName(ObjectRef publisher) const;
  void Rename(const ZEMUnicodeString& name);
  int GetUserAccess() const;
  void SetUserAccess(int access);

  Value GetValue() const;
  /// A number converts to the other kind of number and to text; a text reads as 0.
  double AsReal() const;
  int AsInteger() const;
  ZEMUnicodeString AsString() const;
  bool IsReal() const { return std::holds_alternative<double>(GetValue()); }
  bool IsInteger() const { return std::holds_alternative<int>(GetValue()); }
  bool IsString() const { return std::holds_alternative<ZEMUnicodeString>(GetValue()); }

  /// Converts the value to the parameter's type, parsing a text. False, and no change, when it does
  /// not fit. A real change reaches the active relations before the call returns.
  bool Valuate(const Value& value);
  /// Back to the inherited value.
  void Reset();

  /// The relations that read or write the parameter, in the order of their creation.
  ObjectList Relations() const;
  /// The first relation that writes it.
  ZEMIKvoRelation_var Valuator() const;
  /// Makes it the output of that relation alone, or of none.
  void SetValuator(const ZEMIKvoRelation_var& relation);

  /// Calls `listener` with the subscriber after each real change, once the relations have settled.
  /// A subscription ends with either side, and repeating one does nothing.
  void Subscribe(ObjectRef subscriber, Listener listener);
  /// The same, calling `listener` with that face of the subscriber: it is looked up once, here, and
  /// not at each change.
  void SubscribeThrough(ZEMBaseUnknown& face, Listener listener);

 private:
  friend class Propagation;

  struct Subscription {
    /// Empty for the feature that keeps the value, which the parameter reads anyway: its face tells
    /// whether it is alive.
    Weak<> subscriber;
    /// What the listener is given. A face lives as long as its object, and so as the subscription.
    ZEMBaseUnknown* face = nullptr;
    Listener listener = nullptr;
    bool isStorage = false;
  };

  /// The subscriptions in their order. Most parameters that have any have one: that is kept in the
  /// parameter itself, so that telling it reads no memory besides.
  class Subscriptions {
   public:
    std::size_t Size() const { return _first.listener ? 1 + (_more ? _more->size() : 0) : 0; }
    Subscription& operator[](std::size_t i) { return i == 0 ? _first : (*_more)[i - 1]; }
    void Add(Subscription subscription);
    /// Keeps the others in their order.
    void RemoveEnded();

   private:
    Subscription _first;
    std::unique_ptr<std::vector<Subscription>> _more;
  };

  /// The subscriber, held for the call, or null once the subscription has ended.
  static ZEMBaseUnknown_var Subscriber(const Subscription& subscription);
  /// The parameter kept there, if one has been made.
  static ZEMIKvoParm* Existing(AttributeRef storage);
  void TellSubscribers();

  Subscriptions _subscriptions;
};

/// The attribute parameter of that attribute; empty when the feature lacks it.
ZEM_EXPORT ZEMIKvoParm_var ZEMKvo_GetParm(ZEMISpecAttrAccess& access, Attribute attribute);

/// The same for `newer`. When `older` still holds a literal, the value and the relations of that
/// literal are first moved over, and `older` is unset.
ZEM_EXPORT ZEMIKvoParm_var ZEMKvoMigr_GetParm(ZEMISpecAttrAccess& access, Attribute older,
                                              Attribute newer);

/// A text that names a feature for as long as it exists.
ZEM_EXPORT ZEMUnicodeString GetDiezele(const ZEMSpecObject& feature);

/// The value at `storage` as a real number.
inline double RealAt(AttributeRef storage) {
  return storage.feature->GetDouble(Attribute(storage.attribute));
}

}  // namespace zenthra
