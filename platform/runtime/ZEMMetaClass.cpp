/*
 * Keeps one process-wide registry of metaclasses, found by name and, for interfaces, also by
 * identifier; the free functions are entries into it. A metaclass can start as a bare name from
 * FindOrAdd, and a later definition fills in that same object, so pointers taken earlier stay
 * good. Defining a class, giving a registered late type its base and extending a type each end by
 * dropping the dictionary's stored resolutions, which the change could have made stale.
 */
#include "platform/runtime/ZEMMetaClass.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

#include "platform/runtime/Immortal.h"
#include "platform/runtime/Resolution.h"

namespace zenthra {

class MetaClassRegistry {
 public:
  static MetaClassRegistry& Instance() {
    // Made on the first call, so definitions that run during static initialization of other files
    // find it ready.
    static Immortal<MetaClassRegistry> registry;
    return *registry;
  }

  ZEMMetaClass* Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
  }

  ZEMMetaClass* Find(const IID& id) const {
    const auto found = _interfaces.find(id);
    return found == _interfaces.end() ? nullptr : found->second;
  }

  ZEMMetaClass* FindOrAdd(std::string_view name) {
    if (ZEMMetaClass* known = Find(name)) return known;
    ZEMMetaClass* added = Add(name);
    // The key views the metaclass's own name, not the argument, whose characters may be gone after
    // the call.
    _byName.emplace(added->_name, added);
    return added;
  }

  ZEMMetaClass* DefineLateType(std::string_view name, ZEMMetaClass* base) {
    ZEMMetaClass* named = FindOrAdd(name);
    const bool isLateType = named->_kind == ENUMTypeOfClass::LateType;
    if (isLateType && named->_base == base) return named;
    // A late type that was only named so far takes the base, unless the base already derives from
    // it. With B on A, defining A on B would close a loop and the walks up `_base` would not end,
    // so that A becomes a namesake. A null `base` is not dereferenced here: a late type without a
    // base has returned above.
    if (isLateType && !named->_base && !base->IsAKindOf(named)) {
      named->_base = base;
      Dictionary::ForgetResolutions();
      return named;
    }
    // One namesake for each pair of registered metaclass and base, so repeating a definition gives
    // the same pointer. It stays out of `_byName`, where the name still leads to the first one.
    ZEMMetaClass*& namesake = _namesakes[{named, base}];
    if (!namesake) {
      namesake = Add(name);
      namesake->_base = base;
      // A type that merely has the name of a class must not pass for an instance of it.
      if (isLateType) namesake->_namesake = named;
    }
    return namesake;
  }

  ZEMMetaClass* DefineClass(std::string_view name, ENUMTypeOfClass kind, ZEMMetaClass* base,
                            ZEMMetaClass::Creator creator) {
    ZEMMetaClass* meta = Claim(name);
    meta->_kind = kind;
    meta->_base = base;
    meta->_creator = creator;
    // A component keeps key 0, since it is not carried as a face of another object.
    if (kind != ENUMTypeOfClass::Component) meta->_extensionKey = Dictionary::NewFaceKey();
    Dictionary::ForgetResolutions();
    return meta;
  }

  ZEMMetaClass* DefineInterface(std::string_view name, ZEMMetaClass* base, std::string_view id) {
    // The first definition wins: a repeated call changes neither base nor identifier.
    if (ZEMMetaClass* known = Find(name); known && known->_kind == ENUMTypeOfClass::Interface) {
      return known;
    }
    ZEMMetaClass* meta = Claim(name);
    meta->_kind = ENUMTypeOfClass::Interface;
    meta->_base = base;
    // Without a text, the identifier that the constructor derived from the name stays. It must be
    // final before the next lines use it as a map key.
    if (!id.empty()) meta->_id = IID::Parse(id);
    meta->_queryNumber = Dictionary::NewQueryNumber();
    _interfaces.emplace(meta->_id, meta);
    return meta;
  }

 private:
  ZEMMetaClass* Add(std::string_view name) {
    return _all.emplace_back(new ZEMMetaClass(name)).get();
  }

  /// The metaclass for a class or an interface, which takes its name from any defined type that
  /// happens to have it.
  ZEMMetaClass* Claim(std::string_view name) {
    // A name without a base is reused, so what was bound to it while it was only a name carries
    // over to the class. A type with a base only loses its entry by name; it lives on for those
    // who point to it.
    if (const ZEMMetaClass* known = Find(name); known && known->_base) _byName.erase(name);
    return FindOrAdd(name);
  }

  // Owns the metaclasses and only grows. Each is allocated separately, so growth does not move
  // them, and the name views used as keys in `_byName` hold.
  std::vector<std::unique_ptr<ZEMMetaClass>> _all;
  std::unordered_map<std::string_view, ZEMMetaClass*> _byName;
  std::map<IID, ZEMMetaClass*> _interfaces;
  std::map<std::pair<ZEMMetaClass*, ZEMMetaClass*>, ZEMMetaClass*> _namesakes;
};

ZEMMetaClass::ZEMMetaClass(std::string_view name) : _name(name), _id(IID::ForName(name)) {}

ZEMMetaClass::~ZEMMetaClass() = default;

// Compares names along the chain of bases without a lookup, so namesakes match too and an
// unregistered name is simply not found.
bool ZEMMetaClass::IsAKindOf(std::string_view name) const {
  for (const ZEMMetaClass* level = this; level; level = level->_base) {
    if (level->_name == name) return true;
  }
  return false;
}

void ZEMMetaClass::SetExtensionOf(ZEMMetaClass* lateType) {
  // A second entry for one late type would put the same bindings into its `_served` twice.
  if (!lateType || std::ranges::count(_extendedTypes, lateType) != 0) return;
  _extendedTypes.push_back(lateType);
  lateType->_served.insert(lateType->_served.end(), _implemented.begin(), _implemented.end());
  Dictionary::ForgetResolutions();
}

ZEMMetaClass* QueryMetaObject(std::string_view name) {
  return MetaClassRegistry::Instance().Find(name);
}

ZEMMetaClass* QueryMetaObject(const IID& id) { return MetaClassRegistry::Instance().Find(id); }

ZEMMetaClass* fct_FindMetaObject(std::string_view name) {
  return MetaClassRegistry::Instance().FindOrAdd(name);
}

ZEMMetaClass* DefineLateType(std::string_view name, ZEMMetaClass* base) {
  return MetaClassRegistry::Instance().DefineLateType(name, base);
}

ZEMMetaClass* fct_RetrieveMetaObject(std::string_view name, ENUMTypeOfClass kind,
                                     ZEMMetaClass* base,
                                     std::initializer_list<std::string_view> lateTypes,
                                     std::string_view framework, ZEMMetaClass::Creator creator) {
  ZEMMetaClass* meta = MetaClassRegistry::Instance().DefineClass(name, kind, base, creator);
  meta->SetFWname(framework);
  // A component extends nothing, whichever spelling of the null type it names.
  if (kind != ENUMTypeOfClass::Component) {
    // A late type that nobody has defined yet gets a bare metaclass here, so the class may be
    // defined before the types it extends.
    for (const std::string_view lateType : lateTypes) {
      meta->SetExtensionOf(fct_FindMetaObject(lateType));
    }
  }
  return meta;
}

ZEMMetaClass* DefineInterface(std::string_view name, ZEMMetaClass* base, std::string_view id) {
  return MetaClassRegistry::Instance().DefineInterface(name, base, id);
}

}  // namespace zenthra
