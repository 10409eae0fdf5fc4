/*
 * Lets exporters read, write and reorder elements without seeing pugixml. Values and element texts
 * pass through XmlText on their way into the tree, which drops what XML cannot carry, while names
 * go in as they come. The services at the end write through SetAttributeValue and AddChild, so the
 * same filtering holds for them.
 */
#include "platform/exchange/ZEMLightXmlElement.h"

#include <algorithm>
#include <pugixml.hpp>
#include <string>

namespace zenthra {
namespace {

bool IsHighSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xD800; }
bool IsLowSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xDC00; }

/// For a unit that is not half of a pair.
bool IsForbidden(char16_t unit) {
  if (unit < u' ') return unit != u'\t' && unit != u'\n' && unit != u'\r';
  // A surrogate that stands alone encodes no character, so it is dropped like the other forbidden
  // units.
  return unit >= 0xFFFE || IsHighSurrogate(unit) || IsLowSurrogate(unit);
}

/// Valid UTF-8 without the characters that XML forbids even when they are escaped.
std::string XmlText(std::string_view text) {
  const auto isPlain = [](char byte) { return byte >= ' ' && byte <= '~'; };
  // Printable ASCII needs no filtering. One tab or accented letter sends the whole text the long
  // way, where both are kept.
  if (std::ranges::all_of(text, isPlain)) return std::string(text);
  const std::u16string wide = ZEMUnicodeString(text).ToWide();
  std::u16string kept;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    // At the last unit, wide[i + 1] reads the string's terminating null, which is no low
    // surrogate, so this needs no bounds check.
    if (IsHighSurrogate(wide[i]) && IsLowSurrogate(wide[i + 1])) {
      // The extra step skips the low half, which has been copied already: a pair at 4 and 5 is
      // kept whole, and the loop goes on at 6.
      kept += wide.substr(i++, 2);
    } else if (!IsForbidden(wide[i])) {
      kept += wide[i];
    }
  }
  return ZEMUnicodeString(kept).str();
}

}  // namespace

ZEMUnicodeString ZEMLightXmlElement::GetAttributeValue(const char* name) const {
  return pugi::xml_node(_node).attribute(name).value();
}

void ZEMLightXmlElement::SetAttributeValue(const char* name, std::string_view value) const {
  pugi::xml_node node(_node);
  pugi::xml_attribute attribute = node.attribute(name);
  // pugixml gives a null handle for a missing attribute, and setting a value on that does nothing.
  if (!attribute) attribute = node.append_attribute(name);
  attribute.set_value(XmlText(value).c_str());
}

ZEMLightXmlElement ZEMLightXmlElement::AddChild(const char* name, std::string_view text) const {
  const pugi::xml_node child = pugi::xml_node(_node).append_child(name);
  // Without text the element stays empty, ready for children.
  if (!text.empty()) child.text().set(XmlText(text).c_str());
  return ZEMLightXmlElement(child.internal_object());
}

void ZEMLightXmlElement::MoveChildToFront(ZEMLightXmlElement child) const {
  pugi::xml_node(_node).prepend_move(pugi::xml_node(child._node));
}

ZEMLightXmlElement ZEMVexlLightGeneratorServices::CreateVexlNodeWithAttribute(
    ZEMLightXmlElement parent, const char* name, const char* attribute, std::string_view value) {
  const ZEMLightXmlElement child = parent.AddChild(name);
  child.SetAttributeValue(attribute, value);
  return child;
}

void ZEMVexlLightGeneratorServices::CreateVexlEntityType(ZEMLightXmlElement element,
                                                         std::string_view name, unsigned id) {
  element.SetAttributeValue("id", std::to_string(id));
  element.SetAttributeValue("name", name);
}

void ZEMVexlLightGeneratorServices::CreateVexlInstanceType(ZEMLightXmlElement element,
                                                           std::string_view name, unsigned fatherId,
                                                           std::string_view instanceOf,
                                                           unsigned id) {
  CreateVexlEntityType(element, name, id);
  element.AddChild(IS_AGGREGATED_BY_S, std::to_string(fatherId));
  element.AddChild("InstanceOf", instanceOf);
}

}  // namespace zenthra
