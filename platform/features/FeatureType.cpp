/*
 * Creates feature types and keeps them, with their keys, in containers that do not move their
 * elements, so that plain pointers to them stay good.
 */
#include "platform/features/FeatureType.h"

#include <deque>
#include <map>
#include <string>

#include "platform/features/ZEMSpecObject.h"
#include "platform/runtime/Immortal.h"

namespace zenthra {

FeatureType::FeatureType(std::string_view name, const FeatureType* base, bool isBuiltIn)
    : _name(name),
      _lateType(DefineLateType(name, base ? base->_lateType : ZEMSpecObject::MetaObject())),
      _base(base),
      _builtInStartUp(base ? base->_builtInStartUp : nullptr),
      _keys(base ? base->_keys : std::make_shared<KeyTable>()),
      _isBuiltIn(isBuiltIn) {
  // A built-in type gets its own copy, so that what it declares does not show up in its base. A
  // derived library type shares its base's table and sees later declarations too.
  if (isBuiltIn) _keys = std::make_shared<KeyTable>(*_keys);
}

FeatureType& FeatureType::NewBuiltIn(std::string_view name, const FeatureType* base) {
  static Immortal<std::deque<FeatureType>> types;
  return types->emplace_back(FeatureType(name, base, true));
}

const FeatureType& FeatureType::SubType(std::string_view name) const {
  static Immortal<std::map<std::pair<const FeatureType*, std::string>, FeatureType>> types;
  // Asking again for the same name under the same base gives the type made first.
  return types->try_emplace({this, std::string(name)}, FeatureType(name, this, false))
      .first->second;
}

void FeatureType::Declare(std::string_view attribute, AttributeType type) {
  static Immortal<std::deque<ZEMISpecAttrKey>> keys;
  const ZEMISpecAttrKey& key = keys->emplace_back(attribute, type);
  // Identifiers are shared by all types, so the table has gaps: identifier 9 in a table of 5 grows
  // it to 10 and leaves 5 to 8 null.
  if (_keys->size() <= key.GetId()) _keys->resize(key.GetId() + 1);
  (*_keys)[key.GetId()] = &key;
}

}  // namespace zenthra
