/*
 * Copies features into a container in two stages. Clone copies a feature with the components it
 * owns, and notes each original and its copy in _associations. Once all that belongs together has
 * been cloned, RelinkAll turns links between originals into links between their copies and drops
 * those that cannot be kept.
 */
#include "platform/clipboard/FeatureCloner.h"

#include <algorithm>
#include <string>

#include "platform/documents/ZEMDocument.h"

namespace zenthra {
namespace {

/// A type is known by its name, so the copy of one needs a name that its library does not have.
const FeatureType& FreeType(const FeatureType& type, const ZEMIContainer& library) {
  TextList taken;
  for (const auto& startUp : library.ListStartUps()) taken.Append(FeatureOf(startUp).GetType());
  ZEMUnicodeString name = type.Name();
  // If "Bolt" and "Bolt.1" are taken, the loop tries both and ends with "Bolt.2".
  for (int count = 1; taken.Contains(name); ++count) {
    name = type.Name() + ("." + std::to_string(count));
  }
  // A built-in type becomes the base of the new one. Any other type gets a sibling under its own
  // base, so copies of copies do not form an ever deeper chain.
  return (type.IsBuiltIn() ? type : *type.Base()).SubType(name);
}

/// True of a pasted link whose document was closed, and opened again, after the copy.
bool NamesOwnDocument(const Edge& link) {
  const ZEMDocument* document = link.source->GetDocument();
  return link.External() && document && link.External()->document == document->StorageName();
}

}  // namespace

ZEMSpecObject& FeatureCloner::NewCopy(ZEMSpecObject& source, ZEMIContainer& container,
                                      const FeatureType& type, const ZEMUnicodeString& name) {
  ZEMSpecObject& copy = container.NewMember(type, name);
  if (source._isStartUp) container.MarkStartUp(copy);
  copy._referenceIsStartUp = source._referenceIsStartUp;
  copy._reference = source._reference;
  // Noted before any slot is filled, so that CopyOfEdge finds this copy when it meets the feature
  // again and does not make another.
  _associations.AddAssociation(&source, &copy);
  _unfilled.emplace_back(&source, &copy);
  return copy;
}

void FeatureCloner::Clone(ZEMSpecObject& source, ZEMIContainer& container) {
  if (source._isStartUp) {
    const FeatureType& type = FreeType(*source._type, container);
    NewCopy(source, container, type, type.Name());
  } else {
    // The name of a parameter says what it means. Any other only tells features apart.
    const bool keepsName = source.IsAKindOf("KvoParameter");
    NewCopy(source, container, *source._type, keepsName ? source._name : ZEMUnicodeString());
  }
  // Filling slots can append components to _unfilled through NewCopy. Hence the index, as
  // iterators would not survive growth, and the pair taken by value. A feature with two components
  // starts with one entry and ends with three, all handled by this loop.
  for (std::size_t i = 0; i < _unfilled.size(); ++i) {
    const auto [original, copy] = _unfilled[i];
    copy->_slots.reserve(original->_slots.size());
    for (const ZEMSpecObject::Slot& slot : original->_slots) {
      copy->AppendSlot(slot.attribute, CopyOfValue(slot.value, *copy));
    }
  }
  _unfilled.clear();
}

ZEMSpecObject::Value FeatureCloner::CopyOfValue(const ZEMSpecObject::Value& value,
                                                ZEMSpecObject& copy) {
  const auto copyOf = [&]<class T>(const T& held) -> ZEMSpecObject::Value {
    if constexpr (std::is_copy_constructible_v<T>) {
      return held;
    } else if constexpr (std::is_same_v<T, std::unique_ptr<Edge>>) {
      return CopyOfEdge(*held, copy);
    } else if constexpr (std::is_same_v<T, std::unique_ptr<EdgeList>>) {
      auto list = std::make_unique<EdgeList>();
      for (const Edge* edge = held->First(); edge; edge = edge->next) {
        list->Insert(CopyOfEdge(*edge, copy));
      }
      return list;
    } else {
      return std::make_unique<typename T::element_type>(*held);
    }
  };
  return std::visit(copyOf, value);
}

std::unique_ptr<Edge> FeatureCloner::CopyOfEdge(const Edge& edge, ZEMSpecObject& copy) {
  const Edge* owner = edge.target ? edge.target->_owner : nullptr;
  // An edge owns its target if it has the same source and attribute as the target's owner. Any
  // other edge is copied as a plain link, still to the original, until relinking.
  if (!owner || owner->source != edge.source || owner->attribute != edge.attribute) {
    return copy.CopyOfEdge(edge);
  }
  ZEMSpecObject& source = *edge.target;
  auto* component = As<ZEMSpecObject>(_associations.IsAssociatedTo(&source));
  if (!component) component = &NewCopy(source, *copy._container, *source._type, source._name);
  auto owning = copy.NewEdge(edge.attribute, component);
  // If a list holds a component twice, the first edge makes the copy and becomes its owner. The
  // second finds that copy and leaves the owner as it is.
  if (!component->_owner) component->_owner = owning.get();
  return owning;
}

void FeatureCloner::Redirect(Edge& edge, ZEMSpecObject& target) {
  ZEMSpecObject::Disconnect(edge);
  ZEMSpecObject::Connect(edge, target);
}

void FeatureCloner::Relink(ZEMSpecObject& copy) const {
  // Dropped after the walk, since removing an edge would change what is being walked.
  std::vector<Edge*> dropped;
  copy.ForEachOutgoing([&](Edge& edge) {
    if (auto* target = As<ZEMSpecObject>(_associations.IsAssociatedTo(edge.target))) {
      Redirect(edge, *target);
      // NOLINTNEXTLINE(bugprone-branch-clone): two reasons to drop an edge, each on its own.
    } else if (edge.target && edge.target->_isClipped && !copy._isClipped) {
      // The target is in a clip and goes when the clip is discarded, so a copy outside it cannot
      // keep the link.
      dropped.push_back(&edge);
    } else if (!edge.target && NamesOwnDocument(edge) && !ZEMSpecObject::ResolveLink(edge)) {
      // Until it is resolved, no inverse look-up finds it. One that names what the document lost
      // on closing would later take whatever new feature is given that identifier.
      dropped.push_back(&edge);
    }
  });
  for (Edge* edge : dropped) copy.DropEdge(*edge);
}

void FeatureCloner::TakeOverIncoming(const ZEMSpecObject& source, ZEMSpecObject& copy) const {
  std::vector<Edge*> ofCopies;
  source.ForEachEdgeIn([&](Edge& edge) {
    if (_associations.WasAssociatedTo(edge.source)) ofCopies.push_back(&edge);
  });
  if (ofCopies.size() > 1) {
    std::unordered_map<const ZEMBaseUnknown*, std::size_t> ranks;
    source.ForEachEdgeIn([&](const Edge& edge) {
      // Ranks the copies by the order in which their originals refer to the source. If A, an
      // uncopied feature and B refer to it, the copy of A gets 0, the null key 1 and the copy of B
      // 2. Gaps do no harm, as ranks are merely compared.
      ranks.try_emplace(_associations.IsAssociatedTo(edge.source), ranks.size());
    });
    // Stable, so several edges from one copy stay in their order.
    std::ranges::stable_sort(ofCopies, {}, [&](const Edge* edge) { return ranks[edge->source]; });
  }
  for (Edge* edge : ofCopies) Redirect(*edge, copy);
}

void FeatureCloner::RelinkAll() const {
  const auto copies = Answering<ZEMSpecObject>(_associations.GetIsAssociatedTo());
  // This pass comes first for all copies, because it keeps the order of incoming edges. Relink
  // alone would connect them in the order of the copies.
  for (const ZEMSpecObject_var& copy : copies) {
    TakeOverIncoming(FeatureOf(_associations.WasAssociatedTo(copy)), *copy);
  }
  for (const ZEMSpecObject_var& copy : copies) Relink(*copy);
}

void FeatureCloner::AnnounceLinks(const ZEMSpecObject& copy) {
  const ZEMDocument_var own = copy.GetDocument();
  ObjectList linked;
  copy.ForEachOutgoing([&](const Edge& edge) {
    // Links to built-in features need no announcement, as their catalogs never close.
    const bool isLink = edge.target && !edge.target->_isBuiltIn;
    if (isLink && own != edge.target->GetDocument()) linked.Append(edge.target->GetDocument());
  });
  linked.RemoveDuplicates();
  for (const auto& document : Answering<ZEMDocument>(linked)) own->AnnounceLinkTo(*document);
}

}  // namespace zenthra
