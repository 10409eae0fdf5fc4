// Private to the catalogs: how one is written down.

#pragma once

#include <initializer_list>
#include <string_view>
#include <unordered_map>

#include "platform/documents/ZEMDocument.h"

namespace zenthra {

class BuiltInCatalog {
 public:
  /// Some attributes of one type.
  struct Attributes {
    AttributeType type;
    std::initializer_list<std::string_view> names;
  };

  BuiltInCatalog(std::string_view name, std::string_view containerType);

  ZEMSpecObject& Define(std::string_view name, ZEMSpecObject* base,
                        std::initializer_list<Attributes> attributes = {});

  /// Gives a start-up a component, of which each of its instances will have an instance.
  ZEMSpecObject& AddComponent(ZEMSpecObject& father, std::string_view attribute,
                              ZEMSpecObject& startUp);

  const ZEMUnicodeString& Name() const { return _document->StorageName(); }
  ZEMIContainer& Container() const { return *_document->GetRootContainer(); }
  ZEMSpecObject* Find(std::string_view name) const;

 private:
  ZEMSpecObject& Add(const FeatureType& type, const ZEMUnicodeString& name,
                     ZEMSpecObject* reference);

  ZEMDocument_var _document;
  std::unordered_map<std::string_view, ZEMSpecObject*> _features;
};

/// All of them.
struct BuiltInCatalogs {
  BuiltInCatalogs();

  BuiltInCatalog process;
  BuiltInCatalog literals;
  BuiltInCatalog timeConstraints;
  BuiltInCatalog products;
  BuiltInCatalog pprProducts;
  BuiltInCatalog descriptions;
};

}  // namespace zenthra
