// The type of a feature: its name, its late type and its attributes. A type lives for ever.

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/features/ZEMISpecAttrKey.h"

namespace zenthra {

class FeatureType {
 public:
  /// A type of a built-in catalog. `base` may be null.
  static FeatureType& NewBuiltIn(std::string_view name, const FeatureType* base);

  /// The type that a library derives from this one. It declares no attributes of its own.
  const FeatureType& SubType(std::string_view name) const;

  void Declare(std::string_view attribute, AttributeType type);
  void SetBuiltInStartUp(ZEMSpecObject* startUp) { _builtInStartUp = startUp; }

  const ZEMUnicodeString& Name() const { return _name; }
  ZEMMetaClass* LateType() const { return _lateType; }
  const FeatureType* Base() const { return _base; }
  bool IsBuiltIn() const { return _isBuiltIn; }

  /// The start-up of the nearest built-in type.
  ZEMSpecObject* BuiltInStartUp() const { return _builtInStartUp; }

  const ZEMISpecAttrKey* FindKey(AttributeId id) const {
    return id < _keys->size() ? (*_keys)[id] : nullptr;
  }

 private:
  using KeyTable = std::vector<const ZEMISpecAttrKey*>;

  FeatureType(std::string_view name, const FeatureType* base, bool isBuiltIn);

  ZEMUnicodeString _name;
  ZEMMetaClass* _lateType;
  const FeatureType* _base;
  ZEMSpecObject* _builtInStartUp;
  std::shared_ptr<KeyTable> _keys;  ///< By attribute, those of the bases included.
  bool _isBuiltIn;
};

}  // namespace zenthra
