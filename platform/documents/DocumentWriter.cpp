#include <bit>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/documents/DocumentFile.h"

namespace zenthra {

namespace {

void AppendFixed(std::string& bytes, std::uint64_t number) {
  for (int shift = 0; shift < 64; shift += 8) bytes += static_cast<char>(number >> shift);
}

}  // namespace

/// Each step is a bijection of the sum, so a change within any one word always shows.
void document_file::Seal(std::string& ioContent) {
  static_assert(std::endian::native == std::endian::little);
  std::uint64_t sum = ioContent.size();
  for (std::size_t offset = 0; offset < ioContent.size(); offset += sizeof sum) {
    std::uint64_t word = 0;
    std::memcpy(&word, &ioContent[offset], std::min(sizeof word, ioContent.size() - offset));
    sum = std::rotl((sum ^ word) * 0x9E3779B97F4A7C15, 29);
  }
  AppendFixed(ioContent, sum);
}

class DocumentWriter {
 public:
  explicit DocumentWriter(const ZEMDocument& document) : _document(document) {}

  std::string Write() && {
    _bytes = document_file::kMagic;
    _bytes += document_file::kVersion;
    Name(_document.IsA());
    Number(_document._id);
    Number(_document._lastContainerId);

    const std::vector<ZEMIContainer*> containers = _document._compound->WithNested();
    for (const ZEMIContainer* container : containers) WriteContainer(*container);
    for (const ZEMIContainer* container : containers) WriteFeatures(*container);
    for (const ZEMSpecObject* feature : _features) WriteValues(*feature);
    for (const ZEMSpecObject* feature : _features) WriteIncoming(*feature);
    Number(_outward.size());
    for (const auto& [number, edge] : _outward) {
      Number(number);
      WriteExternalName(edge->target ? edge->target->GetSequenceReference() : *edge->External());
    }
    document_file::Seal(_bytes);
    return std::move(_bytes);
  }

 private:
  void Number(std::uint64_t number) {
    for (; number >= 0x80; number >>= 7) _bytes += static_cast<char>(number | 0x80);
    _bytes += static_cast<char>(number);
  }

  void Real(double number) { AppendFixed(_bytes, std::bit_cast<std::uint64_t>(number)); }

  void Text(std::string_view text) {
    Number(text.size());
    _bytes += text;
  }

  /// Writes the number of a thing, and says whether it is new and must now be described.
  template <class Key>
  bool Introduce(std::unordered_map<Key, std::size_t>& known, const Key& key) {
    const auto [entry, isNew] = known.try_emplace(key, known.size());
    Number(entry->second);
    return isNew;
  }

  void Name(const ZEMUnicodeString& name) {
    if (Introduce(_names, name)) Text(name);
  }

  void WriteAttribute(AttributeId id) {
    if (Introduce(_attributes, id)) Text(AttributeName(id));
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
      _features.push_back(feature);
    }
  }

  void WriteValues(const ZEMSpecObject& feature) {
    feature.scratch = static_cast<std::uint32_t>(_edgeCount);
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
    const std::size_t number = _edgeCount++;
    if (number - edge.source->scratch >= kCountedEdges) _laterEdges.emplace(&edge, number);
    if (edge.External() || (edge.target && edge.target->GetDocument() != &_document)) {
      _outward.emplace_back(number, &edge);
    }
  }

  /// The number under which an edge was written. Most features have so few that counting them again
  /// is cheaper than remembering each.
  std::size_t NumberOf(const Edge& wanted) const {
    std::size_t count = 0;
    for (const auto& [attribute, value] : wanted.source->_slots) {
      const EdgeList* list = ZEMSpecObject::Held<EdgeList>(&value);
      const Edge* edge = list ? list->First() : ZEMSpecObject::Held<Edge>(&value);
      for (; edge && count < kCountedEdges; edge = edge->next, ++count) {
        if (edge == &wanted) return wanted.source->scratch + count;
      }
    }
    return _laterEdges.at(&wanted);
  }

  void WriteIncoming(const ZEMSpecObject& feature) {
    feature.ForEachIncoming([&](const Edge& edge) {
      if (edge.source->GetDocument() != &_document) return;
      Number((NumberOf(edge) + 1) * 2 + (feature._owner == &edge ? 1 : 0));
    });
    Number(0);
  }

  static constexpr std::size_t kCountedEdges = 8;

  const ZEMDocument& _document;
  std::string _bytes;
  std::vector<const ZEMSpecObject*> _features;
  std::unordered_map<ZEMUnicodeString, std::size_t> _names;
  std::unordered_map<AttributeId, std::size_t> _attributes;
  std::unordered_map<const FeatureType*, std::size_t> _types;
  std::unordered_map<const ZEMSpecObject*, std::size_t> _builtIns;
  std::size_t _edgeCount = 0;
  std::unordered_map<const Edge*, std::size_t> _laterEdges;
  std::vector<std::pair<std::size_t, const Edge*>> _outward;
};

std::string WriteDocument(const ZEMDocument& document) { return DocumentWriter(document).Write(); }

}  // namespace zenthra
