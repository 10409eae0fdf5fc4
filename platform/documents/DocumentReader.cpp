/*
 * Rebuilds a document from its bytes in passes over one shrinking view: containers, features,
 * values, then the ends of the edges. DocumentReader numbers names, types and edges by counting
 * them as DocumentWriter does, so a later pass can refer to what an earlier one made, and the
 * order of reads must match the order of writes exactly. A failed Require throws, which unwinds to
 * ReadDocument and becomes the reason for giving no document. Cycles are looked for last, once the
 * edges are connected.
 */
#include <bit>
#include <limits>
#include <vector>

#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/documents/DocumentFile.h"
#include "platform/documents/ZEMSession.h"
#include "platform/runtime/ScopeExit.h"

namespace zenthra {

using document_file::Tag;

namespace {

// Carries the reason out of any depth of reading. Only the pointer is kept, so a reason must be a
// string literal or live as long as one.
struct Unreadable {
  const char* reason;
};

void Require(bool condition, const char* reason = "the file is damaged") {
  if (!condition) throw Unreadable{reason};
}

/// The body of a file whose envelope is in order.
std::string_view BodyOf(std::string_view content) {
  using document_file::kMagic;
  // The magic has 8 bytes and the header 9, so the shortest content that passes has 17 bytes and
  // an empty body.
  constexpr std::size_t kHeaderSize = kMagic.size() + 1;
  constexpr std::size_t kChecksumSize = 8;
  Require(content.starts_with(kMagic), "the file is not a Zenthra document");
  Require(content.size() >= kHeaderSize + kChecksumSize, "the file is truncated");
  // The length check above makes this index valid. The version is tested before the checksum, so a
  // newer file is reported as such even if it is sealed differently.
  Require(static_cast<unsigned char>(content[kMagic.size()]) <= document_file::kVersion,
          "the file was written by a newer version");
  // Seals a copy that lacks the last eight bytes and compares the whole. The result is a view into
  // `content`, not into the copy, so `content` must outlive the reader.
  std::string resealed(content.substr(0, content.size() - kChecksumSize));
  document_file::Seal(resealed);
  Require(resealed == content, "the file is truncated or has been altered");
  return content.substr(kHeaderSize, content.size() - kHeaderSize - kChecksumSize);
}

/// Behaviour is bound to names, so a container must not take that of a document or a feature.
bool CanNameContainers(std::string_view type) {
  if (FindDocumentType(type)) return false;
  // A name without a meta class passes, as does one whose class has no base. Any other must derive
  // from ZEMIContainer.
  const ZEMMetaClass* known = QueryMetaObject(type);
  return !known || !known->GetBaseClass() || known->IsAKindOf(ZEMIContainer::MetaObject());
}

}  // namespace

class DocumentReader {
 public:
  explicit DocumentReader(std::string_view body) : _rest(body) {}

  ZEMDocument_var Read(const ZEMUnicodeString& storageName) {
    ZEMMetaClass* type = FindDocumentType(Name());
    Require(type, "the file holds an unknown type of document");
    const std::uint64_t id = Number();
    Require(id != 0);
    const ZEMDocument_var document = Adopt(new ZEMDocument(type, storageName, id));
    bool complete = false;
    // A throw from any later read leaves `complete` false, and the half-built document is closed
    // during unwinding.
    const ScopeExit discard([&] {
      if (!complete) document->Close();
    });

    // Must be known before the containers are read, since ReadContainer checks nested ids against
    // it.
    document->_lastContainerId = Identifier();
    _containers.push_back(document->_compound.get());
    // ReadContainer appends nested containers to this vector while the loop runs, so the loop goes
    // by index: iterators would be invalidated. Containers are therefore read level by level.
    for (std::size_t i = 0; i < _containers.size(); ++i) ReadContainer(*_containers[i]);
    for (ZEMIContainer* container : _containers) ReadFeatures(*container);
    for (ZEMSpecObject* feature : _features) ReadValues(*feature);
    // An edge can arrive from a feature further on, so the values of all features, and with them
    // all edges, must exist before the first is connected.
    for (ZEMSpecObject* feature : _features) ReadIncoming(*feature);
    for (std::size_t count = Count(); count > 0; --count) ReadOutward(*document);
    Require(_rest.empty());
    RequireNoCycle([](const ZEMSpecObject& feature) { return feature.Father(); });
    RequireNoCycle([](const ZEMSpecObject& feature) {
      const AttributeId reference = ZEMSpecObject::ReservedIds().reference;
      const Edge* edge = ZEMSpecObject::Held<Edge>(feature.LocalValue(reference));
      return edge ? edge->target : nullptr;
    });
    complete = true;
    return document;
  }

 private:
  std::string_view Bytes(std::size_t count) {
    Require(count <= _rest.size());
    const std::string_view bytes = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return bytes;
  }

  // Seven bits a byte, lowest first, with the high bit set on all but the last: 0x96 0x01 gives 22
  // + (1 << 7) = 150. The limit on the shift ends a run of continuation bytes after ten.
  std::uint64_t Number() {
    std::uint64_t number = 0;
    for (int shift = 0;; shift += 7) {
      Require(shift < 64);
      const auto byte = static_cast<unsigned char>(Bytes(1).front());
      number |= std::uint64_t{byte & 0x7FU} << shift;
      if (byte < 0x80) return number;
    }
  }

  std::uint32_t NumberUpTo(std::uint32_t limit) {
    const std::uint64_t number = Number();
    Require(number <= limit);
    return static_cast<std::uint32_t>(number);
  }

  std::uint32_t Word() { return NumberUpTo(std::numeric_limits<std::uint32_t>::max()); }
  /// A counter with room left to count on.
  std::uint32_t Identifier() { return NumberUpTo(std::numeric_limits<std::int32_t>::max()); }

  /// A number of things that follow, each of at least one byte.
  std::size_t Count() {
    // The bound keeps a damaged count from driving a huge loop or reserve in the callers.
    const std::uint64_t count = Number();
    Require(count <= _rest.size());
    return count;
  }

  double Real() {
    std::uint64_t bits = 0;
    for (const char byte : Bytes(sizeof bits)) {
      // Each byte enters at the top and is pushed down by those after it, so the first one read
      // ends up lowest, whatever the byte order of the machine.
      bits = bits >> 8 | std::uint64_t{static_cast<unsigned char>(byte)} << 56;
    }
    return std::bit_cast<double>(bits);
  }

  ZEMUnicodeString Text() { return Bytes(Count()); }

  /// Reads the number of a thing, and its description when it is new.
  template <class T, class Describe>
  T Known(std::vector<T>& known, Describe describe) {
    // With three things known, 1 gives the second, 3 reads a new description and 4 is refused.
    // `describe` must not add to the same table, or the number would point at the wrong element.
    // The result is a copy, because a later push_back may move the elements.
    const std::uint64_t number = Number();
    Require(number <= known.size());
    if (number == known.size()) known.push_back(describe());
    return known[number];
  }

  ZEMUnicodeString Name() {
    return Known(_names, [this] { return Text(); });
  }

  AttributeId ReadAttribute() {
    return Known(_attributes, [this] { return InternAttribute(Text()); });
  }

  ZEMSpecObject* ReadBuiltIn() {
    return Known(_builtIns, [this] {
      const ZEMUnicodeString catalog = Name();
      ZEMSpecObject* feature = FindBuiltInFeature(catalog, Name());
      // Null is a valid entry and takes a number like any other, provided that its catalog name is
      // empty.
      Require(feature || catalog.empty(), "the file uses an unknown type of feature");
      return feature;
    });
  }

  const FeatureType& ReadType() {
    return *Known(_types, [this] {
      const ZEMSpecObject* startUp = ReadBuiltIn();
      Require(startUp);
      const FeatureType* type = startUp->_type;
      // The names run from the level next to the built-in type to the most derived one, so each
      // SubType starts from the level before.
      for (std::size_t count = Count(); count > 0; --count) type = &type->SubType(Name());
      return type;
    });
  }

  void ReadContainer(ZEMIContainer& container) {
    container._userId = Name();
    container._lastFeatureId = Identifier();
    for (std::size_t count = Count(); count > 0; --count)
      container._catalogs.push_back({Name(), {}});
    for (std::size_t count = Count(); count > 0; --count) {
      const ZEMUnicodeString lateType = Name();
      const ZEMUnicodeString superType = Name();
      Require(CanNameContainers(lateType) && CanNameContainers(superType),
              "the file holds a container of an unknown type");
      const std::uint32_t id = NumberUpTo(container._document->_lastContainerId);
      _containers.push_back(&container.AddContainer(lateType, superType, id));
    }
  }

  void ReadFeatures(ZEMIContainer& container) {
    std::uint32_t id = 0;
    for (std::size_t count = Count(); count > 0; --count) {
      const ZEMSpecObject_var feature = Adopt(new ZEMSpecObject(ReadType()));
      feature->_reference = ReadBuiltIn();
      // Ids are stored as steps, so 3 and 7 are read as 3 and 4. Refusing a step of 0 keeps them
      // ascending and unique within the container. The limit keeps them up to _lastFeatureId, so
      // the subtraction cannot wrap.
      const std::uint32_t step = NumberUpTo(container._lastFeatureId - id);
      Require(step != 0);
      feature->_id = id += step;
      feature->_name = Text();
      feature->_number = Identifier();
      feature->_stamp = Word();
      const std::uint32_t flags = Word();
      feature->_isStartUp = flags & document_file::kStartUp;
      feature->_referenceIsStartUp = flags & document_file::kReferenceIsStartUp;
      feature->_isUpToDate = flags & document_file::kUpToDate;
      // The index in _features, by which RequireNoCycle finds the feature's mark.
      feature->scratch = static_cast<std::uint32_t>(_features.size());
      container.Admit(*_features.emplace_back(ZEMSpecObject_var(feature).Detach()));
    }
  }

  void ReadValues(ZEMSpecObject& feature) {
    const std::size_t count = Count();
    feature._slots.reserve(count);
    while (feature._slots.size() < count) {
      const AttributeId attribute = ReadAttribute();
      // LocalValue sees the slots filled so far, so an attribute that is given twice is refused.
      Require(attribute != 0 && !feature.LocalValue(attribute));
      feature.AppendSlot(attribute, ReadValue(feature, attribute));
    }
  }

  ZEMSpecObject::Value ReadValue(ZEMSpecObject& feature, AttributeId attribute) {
    // The writer stores the variant's index as the tag, so the order of Tag must follow that of
    // the alternatives in ZEMSpecObject::Value. The bound on the tag means that only AddedKeys
    // gets past the switch.
    switch (static_cast<Tag>(NumberUpTo(static_cast<std::uint32_t>(Tag::AddedKeys)))) {
      case Tag::Integer:
        // Integers are written as unsigned words: 4294967295 comes back as -1.
        return static_cast<int>(Word());
      case Tag::Real:
        return Real();
      case Tag::Text:
        return Text();
      case Tag::Edge:
        return ReadEdge(feature, attribute);
      case Tag::Edges: {
        auto edges = std::make_unique<EdgeList>();
        for (std::size_t n = Count(); n > 0; --n) edges->Insert(ReadEdge(feature, attribute));
        return edges;
      }
      case Tag::Texts:
        return std::make_unique<TextList>(Several([this] { return Text(); }));
      case Tag::Reals:
        return std::make_unique<std::vector<double>>(Several([this] { return Real(); }));
      case Tag::AddedKeys:
        break;
    }
    return std::make_unique<ZEMSpecObject::AddedKeys>(Several([this] { return ReadKey(); }));
  }

  template <class ReadOne>
  auto Several(ReadOne readOne) -> std::vector<decltype(readOne())> {
    std::vector<decltype(readOne())> elements;
    for (std::size_t count = Count(); count > 0; --count) elements.push_back(readOne());
    return elements;
  }

  const ZEMISpecAttrKey* ReadKey() {
    const ZEMUnicodeString& name = AttributeName(ReadAttribute());
    Require(!name.empty() && !name.view().starts_with('$'));
    const auto kind = static_cast<TCKind>(Identifier());
    return ZEMISpecAttrKey::ForAddedAttribute(name, {kind, static_cast<TCKind>(Identifier())});
  }

  std::unique_ptr<Edge> ReadEdge(ZEMSpecObject& feature, AttributeId attribute) {
    // The target stays null until ReadIncoming or ReadOutward fills it in. The position in _edges
    // is the number by which the file refers to the edge, counted across single edges and lists
    // alike.
    auto edge = feature.NewEdge(attribute, nullptr, ReadAttribute());
    _edges.push_back(edge.get());
    return edge;
  }

  Edge& OpenEdge(std::uint64_t number) {
    // An edge that has a target or an external name is no longer open, so none can be given two
    // destinations.
    Require(number < _edges.size() && !_edges[number]->target && !_edges[number]->External());
    return *_edges[number];
  }

  void ReadIncoming(ZEMSpecObject& feature) {
    while (const std::uint64_t entry = Number()) {
      // An entry is (number + 1) * 2, plus 1 when the edge owns the feature; 0 ends the list. So
      // 13 is edge 5 as owner. Entry 1 wraps round to the largest number, which OpenEdge refuses.
      Edge& edge = OpenEdge(entry / 2 - 1);
      ZEMSpecObject::Connect(edge, feature);
      if (entry % 2 == 0) continue;
      // A feature has at most one owner, and an edge held under the reference attribute cannot be
      // it.
      Require(!feature._owner && edge.attribute != ZEMSpecObject::ReservedIds().reference);
      feature._owner = &edge;
    }
  }

  void ReadOutward(ZEMDocument& document) {
    Edge& edge = OpenEdge(Number());
    // The elements of a braced list are evaluated in order.
    edge.SetExternal({Name(), Number(), Word(), Word(), Name()});
    // Successive edges from one source add it to _linking once.
    if (edge.source != std::exchange(_lastLinking, edge.source)) {
      document._linking.emplace_back(edge.source);
    }
  }

  template <class Next>
  void RequireNoCycle(Next next) const {
    // A mark is the number, from 1, of the walk that first reached the feature; 0 is unreached. A
    // walk that stops at its own mark has closed a loop: with A to B to A, walk 1 returns to mark
    // 1 and the file is refused. An earlier mark belongs to a walk already found to end, so no
    // feature is marked twice and the time stays linear.
    std::vector<std::size_t> reachedFrom(_features.size());
    for (std::size_t start = 1; start <= _features.size(); ++start) {
      const ZEMSpecObject* feature = _features[start - 1];
      for (; feature && reachedFrom[feature->scratch] == 0; feature = next(*feature)) {
        reachedFrom[feature->scratch] = start;
      }
      Require(!feature || reachedFrom[feature->scratch] != start);
    }
  }

  std::string_view _rest;
  std::vector<ZEMUnicodeString> _names;
  std::vector<AttributeId> _attributes;
  std::vector<ZEMSpecObject*> _builtIns;
  std::vector<const FeatureType*> _types;
  std::vector<ZEMIContainer*> _containers;
  std::vector<ZEMSpecObject*> _features;
  std::vector<Edge*> _edges;
  const ZEMSpecObject* _lastLinking = nullptr;
};

ZEMDocument_var ReadDocument(std::string_view content, const ZEMUnicodeString& storageName,
                             std::string& oReason) {
  // Only Unreadable turns into a reason. Other exceptions, such as a failed allocation, go on to
  // the caller. On success `oReason` is left as it was.
  try {
    return DocumentReader(BodyOf(content)).Read(storageName);
  } catch (const Unreadable& unreadable) {
    oReason = unreadable.reason;
    return nullptr;
  }
}

}  // namespace zenthra
