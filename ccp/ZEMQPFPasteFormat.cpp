#include "ccp/ZEMQPFPasteFormat.h"

#include <deque>

#include "foundation/ZEMQPFErrors.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/runtime/Immortal.h"
#include "platform/runtime/ZEMMsgCatalog.h"

namespace zenthra {
namespace {

using enum ZEMQPFPasteFormat::Option;

constexpr std::pair<std::string_view, int> kOptions[] = {{kKeepItems, Items},
                                                         {kKeepResources, Resources},
                                                         {kImportInContext, InContext},
                                                         {kCopyWithLink, WithLink}};

struct Definition {
  const char* name;
  int options;
  const char* text;
};

constexpr Definition kDefinitions[] = {
    {ZEMQPFStrings::QPFProcessCont, 0, "Simple paste"},
    {"QPF_I", Items, "Paste with Items"},
    {"QPF_R", Resources, "Paste with Resources"},
    {"QPF_IR", Items | Resources, "Paste with Items and Resources"},
    {"QPFI_I", InContext | Items, "Paste with Items and entire hierarchy"},
    {"QPFI_R", InContext | Resources, "Paste with Resources and entire hierarchy"},
    {"QPFI_IR", InContext | Items | Resources,
     "Paste with Items and Resources and entire hierarchy"},
    {"QPFL", WithLink, "Simple paste with link"},
    {"QPFL_I", WithLink | Items, "Paste with link with Items"},
    {"QPFL_R", WithLink | Resources, "Paste with link with Resources"},
    {"QPFL_IR", WithLink | Items | Resources, "Paste with link with Items and Resources"},
    {"QPFIL_I", WithLink | InContext | Items, "Paste with link with Items and entire hierarchy"},
    {"QPFIL_R", WithLink | InContext | Resources,
     "Paste with link with Resources and entire hierarchy"},
    {"QPFIL_IR", WithLink | InContext | Items | Resources,
     "Paste with link with Items and Resources and entire hierarchy"},
};

bool RegisterFormats() {
  static Immortal<std::deque<ZEMQPFPasteFormat>> formats;
  for (const auto& [name, options, text] : kDefinitions) {
    // The two simple pastes stand alone; every other counts as the first of them.
    const bool isSimple = (options & ~WithLink) == 0;
    formats->emplace_back(name, text, isSimple ? nullptr : &formats->front(), options);
  }
  return true;
}

[[maybe_unused]] const bool kRegistered = RegisterFormats();

}  // namespace

ZEMQPFPasteFormat::ZEMQPFPasteFormat(const char* name, const ZEMUnicodeString& defaultText,
                                     const ZEMFormat* parent, int options)
    : ZEMFormat(name), _parent(parent), _options(options) {
  const std::string key = std::string("CCPFormats.") + Name();
  SetFullName(ZEMMsgCatalog::BuildMessage(kStringsCatalog, key, {}, defaultText));
}

int ZEMQPFPasteFormat::Match(const char* name) const {
  if (!name) return 0;
  for (const auto& [option, bit] : kOptions) {
    if (option == name) return (_options & bit) != 0;
  }
  return ZEMFormat::Match(name) || Matches(_parent, name);
}

}  // namespace zenthra
