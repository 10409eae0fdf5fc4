/*
 * Records which classes implement which interfaces and turns the records into cached answers per
 * late type and interface. Add stores a binding or condition, links it to the metaclasses
 * concerned and drops the cached answers, so registrations and queries may interleave. ResolveAnew
 * computes one answer through NewResolution, which ranks the Candidates and gathers predicates.
 * The factory bodies end in Implementation and Adapter, which find or make the faces that an
 * object keeps under its keys.
 */
#include "platform/runtime/Dictionary.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <string_view>
#include <tuple>

#include "platform/runtime/Fatal.h"
#include "platform/runtime/Immortal.h"
#include "platform/runtime/Resolution.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/ZEMBaseUnknown.h"

namespace zenthra {
namespace {

struct Entries {
  // Deques, because metaclasses keep pointers to the elements: emplace_back leaves existing ones
  // in place, where a growing vector would move them.
  std::deque<Binding> bindings;
  std::deque<Condition> conditions;
  std::vector<ZEMMetaClass*> resolvedTypes;
  /// A query may be in progress when a registration supersedes its resolution.
  std::vector<std::unique_ptr<Resolution>> superseded;
  FaceKey lastKey = ZEMBaseUnknown::kLastReservedKey;
  std::uint32_t queries = 0;
};

Entries& TheEntries() {
  static Immortal<Entries> entries;
  return *entries;
}

int Depth(const ZEMMetaClass* meta) {
  int depth = 0;
  for (; meta; meta = meta->GetBaseClass()) ++depth;
  return depth;
}

std::string_view NameOf(const ZEMMetaClass* meta) { return meta->IsA(); }

}  // namespace

FaceKey Dictionary::NewFaceKey() {
  FaceKey& last = TheEntries().lastKey;
  ZEM_ASSERT(last < std::numeric_limits<FaceKey>::max(), "a face key is left");
  return ++last;
}

std::uint32_t Dictionary::NewQueryNumber() { return TheEntries().queries++; }

const Binding& Dictionary::Add(ZEMMetaClass* implementation, const ZEMMetaClass* interface,
                               Factory factory, bool direct) {
  // A direct implementation is its own face, so both share one key; an adapter is a separate
  // object and needs a key of its own.
  const FaceKey key = direct ? implementation->_extensionKey : NewFaceKey();
  const Binding& binding =
      TheEntries().bindings.emplace_back(Binding{interface, implementation, factory, direct, key});
  implementation->_implemented.push_back(&binding);
  if (implementation->_kind == ENUMTypeOfClass::Component) {
    implementation->_served.push_back(&binding);
  }
  for (ZEMMetaClass* lateType : implementation->_extendedTypes) {
    lateType->_served.push_back(&binding);
  }
  ForgetResolutions();
  return binding;
}

const Condition& Dictionary::Add(ZEMMetaClass* lateType, const ZEMMetaClass* interface,
                                 Predicate predicate) {
  const Condition& condition =
      TheEntries().conditions.emplace_back(Condition{lateType, interface, predicate});
  lateType->_conditions.push_back(&condition);
  ForgetResolutions();
  return condition;
}

// Visits only types that hold answers. Both lists are cleared together, because ResolveAnew lists
// a type again only when it finds its _answers empty.
void Dictionary::ForgetResolutions() {
  Entries& entries = TheEntries();
  for (ZEMMetaClass* type : entries.resolvedTypes) {
    for (QueryAnswer& answer : type->_answers) {
      if (answer.resolution) entries.superseded.push_back(std::move(answer.resolution));
    }
    type->_answers.clear();
  }
  entries.resolvedTypes.clear();
}

/// The bindings that can answer, best first. The order of registration plays no part, except that
/// of two bindings of one interface on one type the later holds.
std::vector<const Binding*> Dictionary::Candidates(const ZEMMetaClass* type,
                                                   const ZEMMetaClass* interface) {
  std::vector<const Binding*> candidates;
  for (const ZEMMetaClass* level = type; level; level = level->_base) {
    const auto& served = level->_namesake->_served;
    // Only the slice from `first` on is sorted, so nearer levels stay ahead. Reading _served
    // backwards puts later bindings first, and the stable sort keeps that order among equals: A1,
    // B, A2, with B's interface derived from A's, is read as A2, B, A1 and becomes A2, A1, B.
    const auto first = std::ssize(candidates);
    std::copy_if(served.rbegin(), served.rend(), std::back_inserter(candidates),
                 [&](const Binding* binding) { return binding->interface->IsAKindOf(interface); });
    std::ranges::stable_sort(
        candidates.begin() + first, candidates.end(), {}, [](const Binding* binding) {
          return std::tuple(Depth(binding->interface), NameOf(binding->interface));
        });
  }
  return candidates;
}

void Dictionary::AppendConditions(const ZEMMetaClass* type, const ZEMMetaClass* interface,
                                  std::vector<Predicate>& conditions) {
  for (const ZEMMetaClass* level = type; level; level = level->_base) {
    for (const Condition* condition : level->_namesake->_conditions) {
      if (condition->interface == interface) conditions.push_back(condition->predicate);
    }
  }
}

QueryAnswer& Dictionary::ResolveAnew(ZEMMetaClass* type, const ZEMMetaClass* interface) {
  // A metaclass is a constant to everyone but the dictionary.
  auto& number = const_cast<ZEMMetaClass*>(interface)->_queryNumber;
  // An interface is numbered at its first query, and the number is its index in a type's _answers.
  // With number 5 and two slots present, the list grows to 6. Growth may move the slots, so the
  // returned reference lasts only until then, while the Resolution stays put on the heap.
  if (number == ZEMMetaClass::kUnnumbered) number = NewQueryNumber();
  // Conditions and factories are not asked here, so nothing resolves meanwhile.
  std::unique_ptr<Resolution> resolution = NewResolution(type, interface);
  auto& known = type->_answers;
  if (known.empty()) TheEntries().resolvedTypes.push_back(type);
  if (known.size() <= number) known.resize(number + 1);

  QueryAnswer& answer = known[number];
  const Binding* binding = resolution->binding;
  if (interface->_kind != ENUMTypeOfClass::Interface) {
    answer.kind = interface == ZEMBaseUnknown::MetaObject() ? AnswerKind::Always
                  : resolution->isKindOf                    ? AnswerKind::Itself
                                                            : AnswerKind::None;
  } else if (!resolution->conditions.empty()) {
    answer.kind = AnswerKind::Conditional;
  } else if (!binding) {
    answer.kind = AnswerKind::None;
  } else {
    answer.kind = binding->key == 0 ? AnswerKind::Itself : AnswerKind::Face;
    answer.key = binding->key;
  }
  answer.resolution = std::move(resolution);
  return answer;
}

// Builds a chain of links to try in order. Asked for A, with a conditioned B derived from A ranked
// ahead of A itself, it gives B with the predicates of both, then A with its own alone, and ends
// there. Without candidates the first link has no binding.
std::unique_ptr<Resolution> Dictionary::NewResolution(const ZEMMetaClass* type,
                                                      const ZEMMetaClass* interface) {
  auto first = std::make_unique<Resolution>();
  if (interface->_kind != ENUMTypeOfClass::Interface) {
    first->isKindOf = type->IsAKindOf(interface);
    return first;
  }
  Resolution* resolution = nullptr;
  for (const Binding* binding : Candidates(type, interface)) {
    resolution =
        resolution ? (resolution->fallback = std::make_unique<Resolution>()).get() : first.get();
    resolution->binding = binding;
    if (binding->interface != interface) {
      AppendConditions(type, binding->interface, resolution->conditions);
    }
    // Taken before the predicates on the asked interface are added: those apply to the other
    // candidates too, so failing them leaves nothing to fall back to.
    const bool mayFallBack = !resolution->conditions.empty();
    AppendConditions(type, interface, resolution->conditions);
    if (!mayFallBack) break;
  }
  return first;
}

ZEMBaseUnknown* Dictionary::NewInstance(const ZEMMetaClass* meta) {
  return meta->_creator ? meta->_creator() : nullptr;
}

// Gives the component itself, or the extension kept on the object, made on first need. The creator
// takes no argument, so the object is passed aside in _objectOfNextFace. A class without a creator
// gives null, which is not kept, so the next call tries again.
ZEMBaseUnknown* Dictionary::Implementation(ZEMBaseUnknown* object, const ZEMMetaClass* meta) {
  if (meta->_kind == ENUMTypeOfClass::Component) {
    return object->IsInstanceOf(meta) ? object : nullptr;
  }
  if (ZEMBaseUnknown* extension = object->KeptFace(meta->_extensionKey)) return extension;
  const ScopedValue extended(ZEMBaseUnknown::_objectOfNextFace, object);
  ZEMBaseUnknown* extension = NewInstance(meta);
  if (extension) object->KeepFace(meta->_extensionKey, extension);
  return extension;
}

ZEMBaseUnknown* Dictionary::Adapter(const Binding& binding, ZEMBaseUnknown* object,
                                    ZEMBaseUnknown* extension,
                                    ZEMBaseUnknown* (*newAdapter)(ZEMBaseUnknown*)) {
  if (!extension) extension = Implementation(object, binding.implementation);
  if (!extension) return nullptr;
  // Looked up only after Implementation, whose creator may run code that keeps this very adapter;
  // checking earlier could make a second one.
  if (ZEMBaseUnknown* adapter = object->KeptFace(binding.key)) return adapter;
  const ScopedValue adapted(ZEMBaseUnknown::_objectOfNextFace, object);
  ZEMBaseUnknown* adapter = newAdapter(extension);
  object->KeepFace(binding.key, adapter);
  return adapter;
}

const Binding& ZEMFillDictionary(ZEMMetaClass* implementation, const ZEMMetaClass* interface,
                                 Factory factory, bool direct) {
  return Dictionary::Add(implementation, interface, factory, direct);
}

const Condition& ZEMFillDictionary(std::string_view lateType, const ZEMMetaClass* interface,
                                   Predicate predicate) {
  return Dictionary::Add(fct_FindMetaObject(lateType), interface, predicate);
}

// Matches the interface exactly, where Candidates also accepts derived ones, so a type bound only
// through a derived interface can answer a query and still be absent here.
std::vector<const ZEMMetaClass*> ListOfSupportedClass(const ZEMMetaClass* interface) {
  std::vector<const ZEMMetaClass*> types;
  for (const Binding& binding : TheEntries().bindings) {
    if (binding.interface != interface) continue;
    const auto& extended = binding.implementation->GetExtendedTypes();
    types.insert(types.end(), extended.begin(), extended.end());
  }
  std::ranges::sort(types, {}, NameOf);
  types.erase(std::unique(types.begin(), types.end()), types.end());
  return types;
}

bool MayAnswer(ZEMMetaClass* type, const ZEMMetaClass* interface) {
  if (interface->GetTypeOfClass() != ENUMTypeOfClass::Interface) return type->IsAKindOf(interface);
  // NewResolution fills the first link whenever there is a candidate, so its binding alone
  // decides. Classes are handled above because their resolutions carry no binding.
  return Dictionary::Resolve(type, interface).resolution->binding != nullptr;
}

ZEMBaseUnknown* Tie_Construct(const Binding& binding, ZEMBaseUnknown* object,
                              ZEMBaseUnknown* extension,
                              ZEMBaseUnknown* (*newAdapter)(ZEMBaseUnknown*)) {
  return object ? Dictionary::Adapter(binding, object->GetImpl(), extension, newAdapter) : nullptr;
}

ZEMBaseUnknown* ToCreateBOA(const Binding& binding, ZEMBaseUnknown* object,
                            ZEMBaseUnknown* extension) {
  if (extension || !object) return extension;
  return Dictionary::Implementation(object->GetImpl(), binding.implementation);
}

}  // namespace zenthra
