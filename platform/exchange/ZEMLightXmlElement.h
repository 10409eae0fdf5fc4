// The elements of an exchange file.

#pragma once

#include <string_view>

#include "platform/runtime/ZEMUnicodeString.h"

namespace pugi {
struct xml_node_struct;
}

namespace zenthra {

inline constexpr const char* XSI_TYPE_S = "xsi:type";
/// The attribute of a section that holds the identifier of its top reference.
inline constexpr const char* ROOT_S = "root";
inline constexpr const char* PRODUCT_STRUCTURE_S = "ProductStructure";
inline constexpr const char* IS_AGGREGATED_BY_S = "AggregatedBy";

/// Points at an element, which lives as long as the export manager that it came from. Names must be
/// XML names. Values may be any text: what XML cannot hold is left out.
class ZEM_EXPORT ZEMLightXmlElement {
 public:
  explicit ZEMLightXmlElement(pugi::xml_node_struct* node) : _node(node) {}

  /// The empty text for a missing attribute.
  ZEMUnicodeString GetAttributeValue(const char* name) const;
  /// Replaces an attribute of the same name.
  void SetAttributeValue(const char* name, std::string_view value) const;

  ZEMLightXmlElement AddChild(const char* name, std::string_view text = {}) const;
  void MoveChildToFront(ZEMLightXmlElement child) const;

 private:
  pugi::xml_node_struct* _node;
};

/// The shapes that the elements of all sections have in common.
class ZEM_EXPORT ZEMVexlLightGeneratorServices {
 public:
  ZEMVexlLightGeneratorServices() = delete;

  static ZEMLightXmlElement CreateVexlNodeWithAttribute(ZEMLightXmlElement parent, const char* name,
                                                        const char* attribute,
                                                        std::string_view value);

  static void CreateVexlEntityType(ZEMLightXmlElement element, std::string_view name, unsigned id);
  /// A reference is an entity that instances can name.
  static void CreateVexlReferenceType(ZEMLightXmlElement element, std::string_view name,
                                      unsigned id) {
    CreateVexlEntityType(element, name, id);
  }
  static void CreateVexlInstanceType(ZEMLightXmlElement element, std::string_view name,
                                     unsigned fatherId, std::string_view instanceOf, unsigned id);
};

}  // namespace zenthra
