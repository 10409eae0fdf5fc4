/*
 * Interns attribute names as small numbers and finds or makes the keys that carry them.
 */
#include "platform/features/ZEMISpecAttrKey.h"

#include <deque>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/features/ZEMSpecObject.h"
#include "platform/runtime/Immortal.h"

namespace zenthra {
namespace {

struct Names {
  // The empty first entry makes real identifiers start at 1, which leaves 0 for none.
  std::deque<ZEMUnicodeString> byId{ZEMUnicodeString()};
  std::unordered_map<std::string_view, AttributeId> ids;
};

Names& TheNames() {
  static Immortal<Names> names;
  return *names;
}

}  // namespace

AttributeId InternAttribute(std::string_view name) {
  if (name.empty()) return 0;
  Names& names = TheNames();
  if (const auto found = names.ids.find(name); found != names.ids.end()) return found->second;
  const auto id = static_cast<AttributeId>(names.byId.size());
  // The map's key is a view of the stored name, not of the caller's text. It stays valid because a
  // deque does not move its elements as it grows.
  names.ids.emplace(names.byId.emplace_back(name).view(), id);
  return id;
}

const ZEMUnicodeString& AttributeName(AttributeId id) { return TheNames().byId.at(id); }

const ZEMISpecAttrKey* ZEMISpecAttrKey::ForAddedAttribute(std::string_view name,
                                                          AttributeType type) {
  static Immortal<std::map<std::pair<AttributeId, AttributeType>, ZEMISpecAttrKey>> keys;
  return &keys->try_emplace({InternAttribute(name), type}, name, type).first->second;
}

ZEMISpecAttrKey* ZEMSpecAttrKeyServices::Find(const ZEMISpecAttrAccess* access) {
  if (!access) return nullptr;
  // The access is only tested for null: the key comes from the start-up of the type that the
  // record names. A failed search leaves _key null, so the next call searches again.
  if (const ZEMSpecObject* startUp = FindBuiltInStartUp(std::string(_catalog) + ".feat", _type)) {
    _key = const_cast<ZEMISpecAttrKey*>(startUp->GetAttrKey(Attribute(_attribute)));
  }
  return _key;
}

}  // namespace zenthra
