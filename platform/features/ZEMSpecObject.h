// A feature: the unit of everything that a document stores.
//
// A feature is instantiated from another, its reference, from which it inherits every value that it
// does not hold itself; only what an attribute owns is never inherited. Reading an attribute that
// the feature lacks gives nothing, and writing it, or writing a removed feature, does nothing.
//
// The members here are the platform's own behaviour. To reach the overrides of a late type, ask for
// ZEMISpecObject or LifeCycleObject.

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "platform/features/Edge.h"
#include "platform/features/FeatureType.h"
#include "platform/features/ZEMISpecObject.h"
#include "platform/runtime/RelocatableVector.h"

namespace zenthra {

class ZEMDocument;

/// One attribute of one feature.
struct AttributeRef {
  ZEMSpecObject* feature = nullptr;
  AttributeId attribute = 0;

  explicit operator bool() const { return feature != nullptr; }
  friend bool operator==(const AttributeRef&, const AttributeRef&) = default;
};

class ZEM_EXPORT ZEMSpecObject final : public ZEMISpecObject {
  ZEM_LATE_TYPED_COMPONENT(ZEMSpecObject);

 public:
  /// Asked for at nearly every call, so a feature marks itself as one.
  static constexpr std::uint8_t kClassMark = 1;
  ~ZEMSpecObject() override;
  /// Features come by the million: they are cut from blocks of their own, without a header each.
  static void* operator new(std::size_t size);
  static void operator delete(void* feature);
  ZEMMetaClass* GetMetaObject() const override { return _type->LateType(); }

  // Identity and place.

  ZEMUnicodeString GetName() override;
  void SetName(const ZEMUnicodeString& name);
  ZEMUnicodeString GetDisplayName() override { return GetName(); }
  void SetDisplayName(const ZEMUnicodeString& name) override { SetName(name); }
  ZEMUnicodeString GetType() override { return _type->Name(); }
  bool IsSubTypeOf(const ZEMUnicodeString& type) override { return IsAKindOf(type); }
  const FeatureType& Type() const { return *_type; }

  /// Not 0, and never given twice in one container. Later features have greater ones.
  std::uint32_t GetId() const { return _id; }
  /// Changes whenever the feature does.
  int GetTimeStamp() const { return static_cast<int>(_stamp); }
  /// From now on every change of the feature itself grows ReleaseStamp(): a search may remember
  /// that it found nothing in the feature for as long as that stamp stays.
  void ReportChanges() { _reportsChanges = true; }
  /// A name that outlasts the loading of the document.
  ExternalName GetSequenceReference() const;

  ZEMIContainer* Container() const { return _container; }
  ZEMIContainer_var GetFeatContainer() override;
  ZEMDocument* GetDocument() const;

  // Instantiation.

  /// Asks the memory for the feature, so that a walk over many features may ask for the next ones
  /// while it works on one, and their misses overlap. Once it has come, `PrefetchParts` asks for
  /// what a query and a value read next.
  static void Prefetch(const ZEMSpecObject& feature) {
    __builtin_prefetch(&feature);
    __builtin_prefetch(reinterpret_cast<const std::byte*>(&feature) + 64);
  }
  void PrefetchParts() const {
    PrefetchFaces();
    __builtin_prefetch(_slots.data());
  }

  bool IsAStartUp() const { return _isStartUp; }
  bool IsBuiltIn() const { return _isBuiltIn; }
  /// A built-in feature is given its reference, never a link to one: the top of every chain of
  /// inheritance is one, and is asked at each value that no level holds.
  ZEMSpecObject* Reference() const {
    return _reference || _isBuiltIn ? _reference : ResolveReference();
  }
  ZEMSpecObject_var GetReference() override { return Reference(); }
  /// The name of the reference, also when it cannot be loaded. None for a built-in one.
  std::optional<ExternalName> GetReferenceName() const {
    return GetLinkName(Attribute(ReservedIds().reference));
  }
  ZEMSpecObject_var GetStartUp() override;
  ZEMSpecObject_var Instanciate(const ZEMUnicodeString& name, const ZEMIContainer_var& container,
                                Instantiation kind = Instantiation::Instance) override;
  /// The loaded features whose reference this is. Not kept for built-in features.
  ObjectList ListInstances() const;
  /// Whether ListInstances() has any.
  bool HasInstances() const { return FirstPointing(Attribute(ReservedIds().reference)) != nullptr; }
  /// Makes the feature an instance of `startUp`, which need not be a real start-up.
  HRESULT ChangeStartUp(ZEMSpecObject& startUp);
  /// Fails for a reference that itself inherits from this feature.
  HRESULT PlugToReference(ZEMSpecObject& reference);
  bool IsSynchronized() const;
  void Synchronize() override;
  ObjectList SynchronizeAllInstances() override;
  /// Hands these attributes down again to the loaded features whose reference this is: where one
  /// of them holds a value of its own that holds no object, the value goes, and this feature's
  /// shows again. With `throughout`, to the features that inherit from those too, at every level.
  void PropagateAttributes(const std::vector<Attribute>& attributes, bool throughout);

  // Ownership and removal.

  ZEMSpecObject* Father() const { return _owner ? _owner->source : nullptr; }
  ZEMSpecObject_var GetFather() override { return Father(); }
  ZEMSpecObject_var GetRootFather() override;
  /// Whether this is `other` or lies below it.
  bool IsOrIsBelow(const ZEMSpecObject& other) const;
  /// What the feature owns, attribute by attribute.
  ObjectList ListComponents() const;
  /// Appends the feature to an owning list of `father`. It keeps its identity and its links.
  bool ChangeFather(ZEMSpecObject& father, Attribute list) { return father.Append(list, this); }
  void Remove(const ZEMBaseUnknown_var& component, int closing = 0) override;
  /// Removes each component through the interfaces, then deletes the feature. Whatever pointed at
  /// it becomes unset. Does nothing to a feature that is gone, going or built in.
  void remove(int closing = 0);
  /// Whether `remove` has begun.
  bool IsGoing() const { return _isGoing; }

  // Update.

  int Update(ZEMBaseUnknown_var context = {}) override;
  int Build() override { return 0; }
  bool IsUpToDate(ZEMBaseUnknown_var = {}) override { return _isUpToDate; }
  void SetUpToDate(bool upToDate) override { _isUpToDate = upToDate; }

  // Which attributes there are.

  /// The feature's own key of that name, or null when it has no such attribute.
  const ZEMISpecAttrKey* GetAttrKey(Attribute attribute) const;
  bool HasAttribute(Attribute attribute) const { return GetAttrKey(attribute) != nullptr; }
  /// Adds an attribute, without a value, to this feature alone. Gives the key of that name, which
  /// may have been there before.
  const ZEMISpecAttrKey* AddAttribute(std::string_view name, TCKind kind,
                                      TCKind elementKind = tk_null);
  /// Removes an attribute that was added to this feature, with what it owns.
  void RemoveAttribute(Attribute attribute);
  /// The added attributes in the order of addition, inherited ones first.
  std::vector<const ZEMISpecAttrKey*> ListAddedAttributes() const;

  // Values. An empty text, a null object, an emptied list and a broken link are all values.

  bool HasValue(Attribute attribute) const;
  bool HasLocalValue(Attribute attribute) const;
  /// Drops the local value or binding, so that the inherited one shows again.
  void Unset(Attribute attribute);

  using Scalar = std::variant<std::monostate, int, double, ZEMUnicodeString>;
  Scalar GetScalar(Attribute attribute) const;
  void SetScalar(Attribute attribute, Scalar value);

  int GetInteger(Attribute attribute) const;
  bool GetBoolean(Attribute attribute) const { return GetInteger(attribute) != 0; }
  double GetDouble(Attribute attribute) const;
  ZEMUnicodeString GetString(Attribute attribute) const;
  void SetInteger(Attribute attribute, int value) { SetScalar(attribute, value); }
  void SetBoolean(Attribute attribute, bool value) { SetScalar(attribute, value ? 1 : 0); }
  void SetDouble(Attribute attribute, double value) { SetScalar(attribute, value); }
  void SetString(Attribute attribute, const ZEMUnicodeString& text) { SetScalar(attribute, text); }

  TextList GetStrings(Attribute attribute) const;
  /// The texts of a list attribute in place; null when it has none. Valid until it is written.
  const TextList* FindStrings(Attribute attribute) const;
  void SetStrings(Attribute attribute, TextList texts);
  std::vector<double> GetDoubles(Attribute attribute) const;
  void SetDoubles(Attribute attribute, std::vector<double> numbers);

  // Objects. Reading a link loads its document; a broken one reads as null. Storing into an owning
  // attribute takes the feature from its former father. A store fails for anything but a live
  // feature, and where it would make a feature own itself or one of another document.

  /// The object of a single attribute, or the first of a list.
  ZEMSpecObject* GetSpecObject(Attribute attribute) const;
  bool SetSpecObject(Attribute attribute, ObjectRef object);
  /// The link writer: names the object, which stays where it is, also in an attribute whose kind
  /// owns and across documents. A list gets it appended. Fails for anything but a live feature.
  bool SetLink(Attribute attribute, ObjectRef object);

  int GetListSize(Attribute list) const;
  /// Null outside the list.
  ZEMSpecObject* GetSpecObject(Attribute list, int position) const;
  /// A copy, with an empty handle for each broken link.
  ObjectList GetListOfObjects(Attribute list) const;
  /// The first element of GetListOfObjects, read in place; `oEmpty` tells an empty list from a
  /// first link that is broken.
  ZEMSpecObject* GetFirstOfList(Attribute list, bool& oEmpty) const;
  bool Append(Attribute list, ObjectRef object);
  bool SetSpecObject(Attribute list, int position, ObjectRef object);
  /// The position of the first occurrence, or 0.
  int GetPosition(Attribute list, ObjectRef object) const;
  /// Takes out the first occurrence without deleting it, and says whether there was one.
  bool RemoveElement(Attribute list, ObjectRef object);
  void RemoveElementAt(Attribute list, int position);
  void MoveElement(Attribute list, ObjectRef object, int position);
  void EmptyList(Attribute list);

  /// The name of what a link points at, also when it is broken. Position 0 is a single attribute.
  std::optional<ExternalName> GetLinkName(Attribute attribute, int position = 0) const;

  // Bindings: an attribute follows an attribute of another feature until it is written or unset.

  void Bind(Attribute attribute, ZEMSpecObject& source, Attribute sourceAttribute);
  /// The feature that the attribute follows directly, or null.
  ZEMSpecObject* GetBindingSource(Attribute attribute) const;

  // Lists of attributes of other features, which is how a relation holds its parameters.

  void AppendAttributeRef(Attribute list, AttributeRef element);
  /// Makes the list hold these, as EmptyList and then AppendAttributeRef of each would: the stamp
  /// grows as much, and each element arrives at its target last, in order. The list keeps its edges
  /// for them, so that rewiring makes nothing anew.
  void SetAttributeRefs(Attribute list, std::span<const AttributeRef> elements);
  void RemoveAttributeRef(Attribute list, AttributeRef element);
  void ReplaceAttributeRef(Attribute list, AttributeRef former, AttributeRef replacement);

  /// Visits the elements whose features are there, loading their documents as needed, and gives
  /// the number of the others: what a broken link or a document that does not load hides.
  template <class Visit>
  int ForEachAttributeRef(Attribute list, Visit visit) const {
    int missing = 0;
    const EdgeList* edges = FindList(list.IdOn(this));
    for (Edge* edge = edges ? edges->First() : nullptr; edge; edge = edge->next) {
      if (ZEMSpecObject* target = TargetOf(edge)) {
        visit(AttributeRef{target, edge->targetAttribute});
      } else {
        ++missing;
      }
    }
    return missing;
  }

  /// Called after a scalar of a watched feature has really changed. A feature is watched from the
  /// moment that one of its attributes is referred to.
  static void SetValueWatcher(void (*watcher)(AttributeRef changed));
  void Watch() { _isWatched = true; }

  // Inverse look-ups. They answer in the order in which the references were set. The clipboard and
  // the documents do not see each other in them: being copied changes nothing for a feature.

  /// `visit` must not change what points at the feature.
  template <class Visit>
  void ForEachIncoming(Visit visit) const {
    ForEachEdgeIn([&](const Edge& edge) {
      if (Sees(edge)) visit(edge);
    });
  }

  /// The same for the edges that `wanted` accepts. It is asked first, and reads only the edge: the
  /// sources of the others, which lie all over the memory of a large model, are left alone.
  template <class Wanted, class Visit>
  void ForEachIncoming(Wanted wanted, Visit visit) const {
    ForEachEdgeIn([&](const Edge& edge) {
      if (wanted(edge) && Sees(edge)) visit(edge);
    });
  }

  /// The features that name this one in that attribute, once for each time that they do.
  ObjectList ListPointing(Attribute attribute) const;
  ZEMSpecObject* FirstPointing(Attribute attribute, const ZEMSpecObject* except = nullptr) const;
  /// The features that name this one in any attribute, each once.
  ObjectList ListPointing() const;
  /// The entries that show this feature: those whose "RelatedTo" names it.
  ObjectList GetCfgFather() const;
  /// What the entries in a list show that is a kind of `type`, in the order of the list: the index
  /// of a tree's members by type. Asked again, it reads only the entries appended since, unless
  /// ReleaseStamp() has grown. Valid until the next call. Null when an entry is not loaded or
  /// follows another, so that only reading the entries themselves can tell.
  const std::vector<ZEMSpecObject*>* ListShown(Attribute list, const ZEMMetaClass* type) const;
  /// Whether a feature owns this one or an entry shows it.
  bool HasPlace() const { return _owner || !GetCfgFather().empty(); }

  // Extension features hang on a feature, live in a container of their own, and go with it.

  ZEMSpecObject_var AddExtension(ZEMSpecObject& startUp, const ZEMIContainer_var& container);
  ObjectList ListExtensions() const;
  /// What this feature is an extension of, or null.
  ZEMSpecObject* GetExtended() const;

  /// Free for an algorithm that numbers features. It must check what it reads: others use it too.
  mutable std::uint32_t scratch = 0;
  /// Where the knowledge engine keeps what it has found of a relation; no one else writes it.
  mutable std::uint32_t relationPlace = 0;

 private:
  friend struct Edge;
  friend class BuiltInCatalog;
  friend class DocumentReader;
  friend class DocumentWriter;
  friend class FeatureCloner;
  friend class FeatureCopier;
  friend class ZEMDocument;
  friend class ZEMIContainer;

  using AddedKeys = std::vector<const ZEMISpecAttrKey*>;
  using Value = std::variant<int, double, ZEMUnicodeString, std::unique_ptr<Edge>,
                             std::unique_ptr<EdgeList>, std::unique_ptr<TextList>,
                             std::unique_ptr<std::vector<double>>, std::unique_ptr<AddedKeys>>;

  /// Each alternative of a value is a number or a pointer that owns, so a slot moves by its bytes.
  struct Slot {
    AttributeId attribute;
    Value value;
  };
  /// A feature's slots, in the order in which they were added, and which attributes they may be
  /// of. A read that a feature cannot answer goes on to its reference and its start-up, which hold
  /// many values: most levels are passed without a look at their slots.
  class Slots {
   public:
    const Value* Find(AttributeId id) const {
      if ((_held & Bit(id)) == 0) return nullptr;
      for (const Slot& slot : _list) {
        if (slot.attribute == id) return &slot.value;
      }
      return nullptr;
    }

    void push_back(Slot&& slot) {
      _held |= Bit(slot.attribute);
      _list.emplace_back(std::move(slot));
    }
    void erase(Slot* slot) {
      _list.erase(slot);
      _held = 0;
      for (const Slot& each : _list) _held |= Bit(each.attribute);
    }
    void reserve(std::size_t count) { _list.reserve(count); }

    std::size_t size() const { return _list.size(); }
    std::size_t capacity() const { return _list.capacity(); }
    const Slot* data() const { return _list.data(); }
    Slot* begin() { return _list.begin(); }
    Slot* end() { return _list.end(); }
    const Slot* begin() const { return _list.begin(); }
    const Slot* end() const { return _list.end(); }

   private:
    static std::uint64_t Bit(AttributeId id) { return std::uint64_t{1} << (id % 64); }

    RelocatableVector<Slot> _list;
    std::uint64_t _held = 0;  ///< A bit for each attribute held, by its identifier modulo 64.
  };

  /// The slots that the platform keeps beside a feature's attributes.
  struct Reserved {
    AttributeId reference = InternAttribute("$Reference");
    AttributeId addedKeys = InternAttribute("$AddedKeys");
    AttributeId extended = InternAttribute("$Extended");
    AttributeId relatedTo = InternAttribute("RelatedTo");
  };
  static const Reserved& ReservedIds();

  explicit ZEMSpecObject(const FeatureType& type) : _type(&type) { SetClassMark(kClassMark); }

  const Value* LocalValue(AttributeId id) const { return _slots.Find(id); }
  /// The pointer that a value holds, when it holds one to a T.
  template <class T>
  static T* Held(const Value* value) {
    const auto* held = value ? std::get_if<std::unique_ptr<T>>(value) : nullptr;
    return held ? held->get() : nullptr;
  }

  /// Where missing values come from: the reference or, when that is lost, the built-in start-up.
  const ZEMSpecObject* Donor() const;
  const Value* FindValue(AttributeId id) const;
  /// What the feature would show without a value of its own.
  const Value* InheritedValue(AttributeId id) const;
  /// Whether `held` reads as `scalar`, as GetScalar would give it.
  static bool HoldsScalar(const Value* held, const Scalar& scalar);
  const Value* FollowBindings(AttributeId id) const;
  const EdgeList* FindList(AttributeId id) const { return Held<EdgeList>(FindValue(id)); }
  const ZEMISpecAttrKey* WritableKey(Attribute attribute) const;
  void Store(AttributeId id, Value value);
  /// Stores a value that the feature does not hold yet.
  void AddSlot(AttributeId id, Value&& value);
  void Erase(AttributeId id);
  void Changed(const ZEMISpecAttrKey& key);
  /// Records a change of the feature itself.
  void Touch();
  void TellWatcher(AttributeId id);

  /// The list to edit: a local copy of an inherited one.
  EdgeList& EditList(AttributeId id);
  Edge* FindEdge(AttributeId list, const ZEMSpecObject* target) const;
  bool MayStore(const ZEMISpecAttrKey& key, const ZEMSpecObject* target) const;
  std::unique_ptr<Edge> NewEdge(AttributeId id, ZEMSpecObject* target,
                                AttributeId targetAttribute = 0);
  std::unique_ptr<Edge> CopyOfEdge(const Edge& edge);
  /// Records a store. Into an owning attribute, the edge takes the target over unless it `links`.
  void Stored(const ZEMISpecAttrKey& key, Edge* edge, bool links = false);
  /// Takes one of the feature's own edges out of its attribute.
  void DropEdge(Edge& edge);
  void Detach();

  bool Sees(const Edge& incoming) const { return incoming.source->_isClipped == _isClipped; }

  template <class Visit>
  void ForEachEdgeIn(Visit visit) const {
    if (!_incoming) return;
    Edge* edge = _incoming;
    do {
      visit(*edge);
    } while ((edge = edge->nextIn) != _incoming);
  }

  template <class Visit>
  void ForEachOutgoing(Visit visit) const {
    for (const Slot& slot : _slots) {
      if (Edge* edge = Held<Edge>(&slot.value)) visit(*edge);
      const EdgeList* list = Held<EdgeList>(&slot.value);
      for (Edge* edge = list ? list->First() : nullptr; edge; edge = edge->next) visit(*edge);
    }
  }

  static ZEMSpecObject* TargetOf(Edge* edge) {
    return !edge ? nullptr : edge->target ? edge->target : ResolveLink(*edge);
  }
  static ZEMSpecObject* ResolveLink(Edge& edge);
  static void Connect(Edge& edge, ZEMSpecObject& target);
  static void Disconnect(Edge& edge);

  ZEMSpecObject* ResolveReference() const;
  bool InheritsFrom(const ZEMSpecObject& other) const;
  void SetReference(ZEMSpecObject& reference);
  std::vector<Edge*> UninstantiatedComponents() const;

  ZEMSpecObject* FirstComponent() const;
  /// False when the feature owns nothing, which its first `count` edges show.
  bool MayOwnAmong(int count) const;
  void RemoveComponents(int closing);
  /// Puts a component back where `Remove` took it from: in the list before `follower` (at its end
  /// when the follower is gone or there was none), or as the value. Nothing is announced: to those
  /// who watch it, it never left.
  void Readopt(ZEMSpecObject& component, AttributeId attribute, bool inList,
               const ZEMSpecObject* follower);
  void Delete();

  const FeatureType* _type;
  ZEMIContainer* _container = nullptr;
  /// The target of the reference slot, or a built-in feature, for which no edge is kept.
  mutable ZEMSpecObject* _reference = nullptr;
  Edge* _owner = nullptr;
  Edge* _incoming = nullptr;
  Slots _slots;
  bool _isStartUp : 1 = false;
  bool _isBuiltIn : 1 = false;
  bool _referenceIsStartUp : 1 = false;
  bool _isUpToDate : 1 = false;
  bool _isWatched : 1 = false;
  bool _isGoing : 1 = false;
  bool _isClipped : 1 = false;  ///< It lies in the clipboard.
  bool _reportsChanges : 1 = false;
  std::uint32_t _id = 0;
  /// Empty for a generated name, which is made from the type's name and `_number`.
  ZEMUnicodeString _name;
  std::uint32_t _number = 0;
  std::uint32_t _stamp = 0;
};

// Features are made by the million: one that outgrew two cache lines would straddle a third.
static_assert(sizeof(ZEMSpecObject) <= 128);

using ZEMISpecAttrAccess_var = ZEMSpecObject_var;

/// The feature of which `face` is a face. Throws the error of an empty handle when there is none.
inline ZEMSpecObject& FeatureOf(ObjectRef face) {
  ZEMSpecObject* feature = As<ZEMSpecObject>(face);
  if (!feature) ThrowErrorNullVar();
  return *feature;
}

/// Whether the object is a feature that is still there, so that an attribute can name it.
inline bool IsLiveFeature(ObjectRef object) {
  return IsAlive(object) && Answers<ZEMSpecObject>(object);
}

/// The father of a feature; null for one without, and for anything else.
inline ZEMSpecObject* FatherOf(ObjectRef object) {
  const ZEMSpecObject* feature = As<ZEMSpecObject>(object);
  return feature ? feature->Father() : nullptr;
}

/// The container of a feature; null for a removed one, and for anything else.
inline ZEMIContainer* ContainerOf(ObjectRef object) {
  const ZEMSpecObject* feature = As<ZEMSpecObject>(object);
  return feature ? feature->Container() : nullptr;
}

/// Removes a feature through its father or, when it has none, through its own life cycle.
ZEM_EXPORT void RemoveFeature(ObjectRef feature);

class ZEM_EXPORT ZEMKeySetObjectSpecsModeler {
 public:
  /// What an entry of a tree shows.
  static ZEMISpecAttrKey* GetKeyFeatAggrCfg_RelatedTo(ZEMISpecAttrAccess* access);
};

}  // namespace zenthra
