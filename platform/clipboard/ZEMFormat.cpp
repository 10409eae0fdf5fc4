/*
 * Keeps a process-wide list of the living formats, which constructors join and destructors leave,
 * and looks formats up in it by exact name. The platform's own six join during static
 * initialisation.
 */
#include "platform/clipboard/ZEMFormat.h"

#include <vector>

#include "platform/products/ProductFeature.h"
#include "platform/runtime/Immortal.h"

namespace zenthra {
namespace {

// Built on the first call, so static formats elsewhere can register whatever the order of
// initialisation.
std::vector<const ZEMFormat*>& Registry() {
  static Immortal<std::vector<const ZEMFormat*>> formats;
  return *formats;
}

const ZEMFormat kPlatformFormats[] = {
    ZEMFormat(kLinkFormat),  ZEMFormat(kDescriptionFormat), ZEMFormat(kSpecificationFormat),
    ZEMFormat("ZEMQPFCont"), ZEMFormat("QPFLibCont"),       ZEMFormat(kProductContainerType)};

}  // namespace

ZEMFormat::ZEMFormat(const char* name) : _name(name ? name : ""), _fullName(_name) {
  Registry().push_back(this);
}

ZEMFormat::~ZEMFormat() { std::erase(Registry(), this); }

const ZEMFormat* ZEMFormat::GetRegisteredFormat(std::string_view name) {
  // Compares the stored name and does not ask Match. Of two formats with one name, the earlier
  // registered is found.
  const auto found = std::ranges::find(Registry(), name, &ZEMFormat::_name);
  return found == Registry().end() ? nullptr : *found;
}

FormatList RegisteredFormats(std::initializer_list<std::string_view> names) {
  FormatList formats;
  for (const std::string_view name : names) {
    const ZEMFormat* format = ZEMFormat::GetRegisteredFormat(name);
    if (format && !formats.Contains(format)) formats.Append(format);
  }
  return formats;
}

}  // namespace zenthra
