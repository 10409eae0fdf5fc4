#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/documents/DocumentFile.h"
#include "platform/runtime/Fatal.h"

namespace zenthra {

namespace {

void AppendFixed(std::string& bytes, std::uint64_t number) {
  for (int shift = 0; shift < 64; shift += 8) bytes += static_cast<char>(number >> shift);
}

/// Bytes that are appended in place. A file has millions of numbers, most of them of one byte:
/// appended to a string one character at a time, they took a third of a save.
class Bytes {
 public:
  Bytes() = default;
  Bytes(const Bytes&) = delete;
  Bytes& operator=(const Bytes&) = delete;

  /// Room for `count` more bytes, to be written and then ended with Advance.
  char* Room(std::size_t count) {
    if (count > static_cast<std::size_t>(_limit - _end)) Grow(count);
    return _end;
  }

  void Advance(char* end) { _end = end; }

  std::size_t Size() const { return _end - _storage.data(); }
  /// Drops what was appended after the first `size` bytes.
  void Truncate(std::size_t size) { _end = _storage.data() + size; }

  void Append(std::string_view bytes) {
    if (bytes.empty()) return;
    char* const start = Room(bytes.size());
    std::memcpy(start, bytes.data(), bytes.size());
    Advance(start + bytes.size());
  }

  std::string Take() && {
    _storage.resize(_end - _storage.data());
    return std::move(_storage);
  }

 private:
  /// Apart, so that what appends stays small enough to be inlined.
  [[gnu::noinline]] void Grow(std::size_t count) {
    const std::size_t size = _end - _storage.data();
    _storage.resize(std::max(2 * _storage.size(), size + count));
    _end = _storage.data() + size;
    _limit = _storage.data() + _storage.size();
  }

  std::string _storage;
  char* _end = _storage.data();
  char* _limit = _end;
};

/// Numbers by address, in one block, without the node that a standard map allocates for each.
class NumbersByAddress {
 public:
  /// The number of `key`, which is given `number` if it has none yet, and whether it is new.
  std::pair<std::size_t, bool> Insert(const void* key, std::size_t number) {
    if (2 * (_count + 1) > _slots.size()) Grow();
    std::size_t i = Home(key);
    for (; _slots[i].number != kNone; i = Next(i)) {
      if (_slots[i].key == key) return {_slots[i].number, false};
    }
    _slots[i] = {key, number};
    ++_count;
    return {number, true};
  }

  std::size_t Size() const { return _count; }

 private:
  static constexpr std::size_t kNone = -1;

  struct Slot {
    const void* key = nullptr;
    std::size_t number = kNone;
  };

  /// The high bits of a Fibonacci hash.
  std::size_t Home(const void* key) const {
    return reinterpret_cast<std::uintptr_t>(key) * 0x9E3779B97F4A7C15 >> _shift;
  }

  std::size_t Next(std::size_t slot) const { return (slot + 1) & (_slots.size() - 1); }

  void Grow() {
    std::vector<Slot> former(_slots.empty() ? 64 : 2 * _slots.size());
    former.swap(_slots);
    _shift = 64 - std::countr_zero(_slots.size());
    for (const Slot& slot : former) {
      if (slot.number == kNone) continue;
      std::size_t i = Home(slot.key);
      while (_slots[i].number != kNone) i = Next(i);
      _slots[i] = slot;
    }
  }

  std::vector<Slot> _slots;
  std::size_t _count = 0;
  int _shift = 63;
};

}  // namespace

/// Each step is a bijection of the sum, so a change within any one word always shows.
void document_file::Seal(std::string& ioContent) {
  static_assert(std::endian::native == std::endian::little);
  std::uint64_t sum = ioContent.size();
  const auto mix = [&sum](std::uint64_t word) {
    sum = std::rotl((sum ^ word) * 0x9E3779B97F4A7C15, 29);
  };
  std::size_t offset = 0;
  for (; ioContent.size() - offset >= sizeof sum; offset += sizeof sum) {
    std::uint64_t word;
    std::memcpy(&word, &ioContent[offset], sizeof word);
    mix(word);
  }
  // The last word is padded with zeros.
  if (offset < ioContent.size()) {
    std::uint64_t word = 0;
    std::memcpy(&word, &ioContent[offset], ioContent.size() - offset);
    mix(word);
  }
  AppendFixed(ioContent, sum);
}

class DocumentWriter {
 public:
  explicit DocumentWriter(const ZEMDocument& document) : _document(document) {}

  std::string Write() && {
    _bytes.Append(document_file::kMagic);
    _bytes.Append({&document_file::kVersion, 1});
    Name(_document.IsA());
    Number(_document._id);
    Number(_document._lastContainerId);

    const std::vector<ZEMIContainer*> containers = _document._compound->WithNested();
    // Room for a file of small features at once: growing a buffer of many megabytes step by step
    // copies it each time, and makes the allocator gather all its free pieces each time. The same
    // for what is kept of each feature and of the edges between them.
    std::size_t features = 0;
    for (const ZEMIContainer* container : containers) features += container->CountFeatures();
    _bytes.Room(kBytesPerFeature * features);
    _features.reserve(features);
    _arrivals.reserve(kArrivalsPerFeature * features);
    for (const ZEMIContainer* container : containers) WriteContainer(*container);
    for (const ZEMIContainer* container : containers) WriteFeatures(*container);
    for (const ZEMSpecObject* feature : _features) WriteValues(*feature);
    SortArrivals();
    for (std::uint32_t index = 0; index < _features.size(); ++index) WriteIncoming(index);
    Number(_outward.size());
    for (const auto& [number, edge] : _outward) {
      Number(number);
      WriteExternalName(edge->target ? edge->target->GetSequenceReference() : *edge->External());
    }
    std::string content = std::move(_bytes).Take();
    document_file::Seal(content);
    return content;
  }

 private:
  void Number(std::uint64_t number) {
    constexpr std::size_t kMaxLength = 10;
    char* end = _bytes.Room(kMaxLength);
    for (; number >= 0x80; number >>= 7) *end++ = static_cast<char>(number | 0x80);
    *end++ = static_cast<char>(number);
    _bytes.Advance(end);
  }

  void Real(double number) {
    const auto bits = std::bit_cast<std::uint64_t>(number);
    char* end = _bytes.Room(sizeof bits);
    for (int shift = 0; shift < 64; shift += 8) *end++ = static_cast<char>(bits >> shift);
    _bytes.Advance(end);
  }

  void Text(std::string_view text) {
    Number(text.size());
    _bytes.Append(text);
  }

  /// Writes the number of a thing, and says whether it is new and must now be described.
  bool Introduce(std::unordered_map<ZEMUnicodeString, std::size_t>& known,
                 const ZEMUnicodeString& key) {
    const auto [entry, isNew] = known.try_emplace(key, known.size());
    Number(entry->second);
    return isNew;
  }

  bool Introduce(NumbersByAddress& known, const void* key) {
    const auto [number, isNew] = known.Insert(key, known.Size());
    Number(number);
    return isNew;
  }

  void Name(const ZEMUnicodeString& name) {
    if (Introduce(_names, name)) Text(name);
  }

  /// Attributes are interned to small numbers, so a table by identifier is quicker than a map.
  void WriteAttribute(AttributeId id) {
    if (id >= _attributes.size()) _attributes.resize(id + 1, kUnknown);
    std::size_t& number = _attributes[id];
    const bool isNew = number == kUnknown;
    if (isNew) number = _attributeCount++;
    Number(number);
    if (isNew) Text(AttributeName(id));
  }

  void WriteBuiltIn(const ZEMSpecObject* feature) {
    if (!Introduce(_builtIns, feature)) return;
    Name(feature ? feature->GetDocument()->StorageName() : "");
    Name(feature ? feature->_name : "");
  }

  void WriteType(const FeatureType& type) {
    if (!Introduce(_types, &type)) return;
    WriteBuiltIn(type.BuiltInStartUp());
    std::vector<const FeatureType*> derived;
    for (auto* level = &type; !level->IsBuiltIn(); level = level->Base()) derived.push_back(level);
    Number(derived.size());
    for (; !derived.empty(); derived.pop_back()) Name(derived.back()->Name());
  }

  void WriteExternalName(const ExternalName& name) {
    Name(name.document);
    Number(name.documentId);
    Number(name.container);
    Number(name.feature);
    Name(name.builtIn);
  }

  void WriteContainer(const ZEMIContainer& container) {
    Name(container._userId);
    Number(container._lastFeatureId);
    const TextList catalogs = container.ListCatalogNames();
    Number(catalogs.Size());
    for (const ZEMUnicodeString& catalog : catalogs) Name(catalog);
    Number(container._containers.size());
    for (const ZEMIContainer_var& nested : container._containers) {
      Name(nested->IsA());
      Name(nested->_lateType->GetBaseClass()->IsA());
      Number(nested->_id);
    }
  }

  void WriteFeatures(const ZEMIContainer& container) {
    Number(container.CountFeatures());
    std::uint32_t previousId = 0;
    for (const ZEMSpecObject* feature : container.Features(ZEMSpecObject::MetaObject())) {
      const ZEMSpecObject* reference = feature->_reference;
      WriteType(*feature->_type);
      WriteBuiltIn(reference && reference->_isBuiltIn ? reference : nullptr);
      Number(feature->_id - std::exchange(previousId, feature->_id));
      Text(feature->_name);
      Number(feature->_number);
      Number(feature->_stamp);
      Number((feature->_isStartUp ? document_file::kStartUp : 0) |
             (feature->_referenceIsStartUp ? document_file::kReferenceIsStartUp : 0) |
             (feature->_isUpToDate ? document_file::kUpToDate : 0));
      feature->scratch = static_cast<std::uint32_t>(_features.size());
      _features.push_back(feature);
    }
  }

  void WriteValues(const ZEMSpecObject& feature) {
    Number(feature._slots.size());
    for (const auto& [attribute, value] : feature._slots) {
      WriteAttribute(attribute);
      Number(value.index());
      std::visit([this](const auto& held) { WriteValue(held); }, value);
    }
  }

  void WriteValue(int integer) { Number(static_cast<std::uint32_t>(integer)); }
  void WriteValue(double real) { Real(real); }
  void WriteValue(const ZEMUnicodeString& text) { Text(text); }
  void WriteValue(const std::unique_ptr<Edge>& edge) { WriteEdge(*edge); }

  void WriteValue(const std::unique_ptr<EdgeList>& edges) {
    Number(edges->Size());
    for (const Edge* edge = edges->First(); edge; edge = edge->next) WriteEdge(*edge);
  }

  void WriteValue(const ZEMISpecAttrKey* key) {
    WriteAttribute(key->GetId());
    Number(key->GetKind());
    Number(key->GetType().elementKind);
  }

  template <class Elements>
  void WriteValue(const std::unique_ptr<Elements>& elements) {
    Number(std::distance(elements->begin(), elements->end()));
    for (const auto& element : *elements) WriteValue(element);
  }

  void WriteEdge(const Edge& edge) {
    WriteAttribute(edge.targetAttribute);
    const auto number = static_cast<std::uint32_t>(_edgeCount++);
    const ZEMSpecObject* target = edge.target;
    // A feature that was written is of the document, which is known without asking it.
    if (target && (IsWritten(*target) || target->GetDocument() == &_document)) {
      // The target's chain is read here, where the edge is at hand, so that writing the incoming
      // edges need not go back to each feature and to each of its edges.
      _arrivals.push_back({&edge, edge.nextIn, IndexOf(*target), number, target->_incoming == &edge,
                           target->_owner == &edge});
    } else if (target || edge.External()) {
      _outward.emplace_back(number, &edge);
    }
  }

  bool IsWritten(const ZEMSpecObject& feature) const {
    return feature.scratch < _features.size() && _features[feature.scratch] == &feature;
  }

  std::uint32_t IndexOf(const ZEMSpecObject& feature) const {
    ZEM_ASSERT(IsWritten(feature), "the target is a feature of the document");
    return feature.scratch;
  }

  /// Puts the edges that arrive at each feature together, in the order in which they were written.
  void SortArrivals() {
    _firstArrivals.assign(_features.size() + 1, 0);
    for (const Arrival& arrival : _arrivals) ++_firstArrivals[arrival.target + 1];
    for (std::size_t i = 1; i < _firstArrivals.size(); ++i) {
      _firstArrivals[i] += _firstArrivals[i - 1];
    }
    std::vector<Arrival> sorted(_arrivals.size());
    std::vector<std::uint32_t> next(_firstArrivals.begin(), _firstArrivals.end() - 1);
    for (const Arrival& arrival : _arrivals) sorted[next[arrival.target]++] = arrival;
    _arrivals = std::move(sorted);
  }

  /// The edges that arrive from this document, in the order in which they were set. The numbers
  /// come from what was written, and so does the order when only edges of this document arrive,
  /// so that no feature and no edge need be read again: in a large model each is elsewhere in
  /// memory.
  void WriteIncoming(std::uint32_t index) {
    const auto first = _arrivals.begin() + _firstArrivals[index];
    const auto last = _arrivals.begin() + _firstArrivals[index + 1];
    const auto write = [this](const Arrival& arrival) {
      Number((arrival.number + std::size_t{1}) * 2 + (arrival.isOwner ? 1 : 0));
    };
    // Most often the edges were set in the order in which they are written.
    if (IsChain(first, last)) {
      std::for_each(first, last, write);
      return Number(0);
    }
    const bool isLarge = last - first > kFewArrivals;
    if (isLarge) std::ranges::sort(first, last, {}, &Arrival::edge);
    const auto find = [&](const Edge* edge) {
      const auto found = isLarge ? std::ranges::lower_bound(first, last, edge, {}, &Arrival::edge)
                                 : std::ranges::find(first, last, edge, &Arrival::edge);
      return found != last && found->edge == edge ? found : last;
    };
    if (!WriteChainOf(first, last, find, write)) {
      _features[index]->ForEachEdgeIn([&](const Edge& edge) {
        if (const auto found = find(&edge); found != last) write(*found);
      });
    }
    Number(0);
  }

  /// Whether the arrivals, in their order, are the whole chain of their target.
  template <class Iterator>
  static bool IsChain(Iterator first, Iterator last) {
    if (first == last || !first->isHead) return first == last;
    for (auto arrival = first; arrival != last; ++arrival) {
      const auto following = std::next(arrival);
      if (arrival->nextIn != (following == last ? first : following)->edge) return false;
    }
    return true;
  }

  /// Follows the chain through the arrivals alone, and says whether it could: an edge from
  /// another document breaks it. Nothing is written then.
  template <class Iterator, class Find, class Write>
  bool WriteChainOf(Iterator first, Iterator last, Find find, Write write) {
    if (first == last) return true;
    const auto head = std::ranges::find(first, last, true, &Arrival::isHead);
    if (head == last) return false;
    const std::size_t start = _bytes.Size();
    std::ptrdiff_t visited = 0;
    for (auto arrival = head;;) {
      write(*arrival);
      ++visited;
      if (arrival->nextIn == head->edge) break;
      arrival = find(arrival->nextIn);
      if (arrival == last || visited == last - first) {
        _bytes.Truncate(start);
        return false;
      }
    }
    if (visited == last - first) return true;
    _bytes.Truncate(start);
    return false;
  }

  static constexpr std::ptrdiff_t kFewArrivals = 8;
  static constexpr std::size_t kBytesPerFeature = 32;
  static constexpr std::size_t kArrivalsPerFeature = 2;
  static constexpr std::size_t kUnknown = -1;

  const ZEMDocument& _document;
  Bytes _bytes;
  std::vector<const ZEMSpecObject*> _features;
  std::unordered_map<ZEMUnicodeString, std::size_t> _names;
  std::vector<std::size_t> _attributes;
  std::size_t _attributeCount = 0;
  NumbersByAddress _types;
  NumbersByAddress _builtIns;
  std::size_t _edgeCount = 0;
  /// An edge between two features of the document, and the feature at which it arrives.
  struct Arrival {
    const Edge* edge;
    /// The edge that follows in the target's chain.
    const Edge* nextIn;
    std::uint32_t target;
    std::uint32_t number;
    /// Whether the edge is the first of the target's chain, and whether it owns the target.
    bool isHead;
    bool isOwner;
  };
  std::vector<Arrival> _arrivals;
  std::vector<std::uint32_t> _firstArrivals;
  std::vector<std::pair<std::size_t, const Edge*>> _outward;
};

std::string WriteDocument(const ZEMDocument& document) { return DocumentWriter(document).Write(); }

}  // namespace zenthra
