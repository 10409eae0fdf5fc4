/*
 * Holds the message texts of the whole process in one map. Constructing a catalog only writes to
 * that map, and BuildMessage looks a text up there and has Fill put in the parameters.
 */
#include "platform/runtime/ZEMMsgCatalog.h"

#include <map>
#include <string>
#include <utility>

#include "platform/runtime/Immortal.h"

namespace zenthra {
namespace {

using CatalogAndKey = std::pair<std::string, std::string>;

std::map<CatalogAndKey, std::string>& Texts() {
  static Immortal<std::map<CatalogAndKey, std::string>> texts;
  return *texts;
}

std::string Fill(std::string_view text, const TextList& parameters) {
  std::string filled;
  while (!text.empty()) {
    // Exactly one digit counts: with "A" as first parameter, "/p12" gives "A2", while "/p0" stays
    // as written. A placeholder beyond the last parameter vanishes, and inserted text is not
    // scanned again.
    if (text.size() > 2 && text.starts_with("/p") && text[2] >= '1' && text[2] <= '9') {
      const int position = text[2] - '0';
      if (position <= parameters.Size()) filled += parameters[position].view();
      text.remove_prefix(3);
    } else {
      filled += text.front();
      text.remove_prefix(1);
    }
  }
  return filled;
}

}  // namespace

ZEMMsgCatalog::ZEMMsgCatalog(std::string_view catalog, std::initializer_list<Message> messages) {
  for (const Message& message : messages) {
    // A later message with the same catalog and key replaces the earlier one.
    Texts()[CatalogAndKey(catalog, message.key)] = message.text;
  }
}

ZEMUnicodeString ZEMMsgCatalog::BuildMessage(std::string_view catalog, std::string_view key,
                                             const TextList& parameters,
                                             const ZEMUnicodeString& defaultText) {
  const auto found = Texts().find(CatalogAndKey(catalog, key));
  // The default text is returned as it is, with no placeholders filled.
  return found == Texts().end() ? defaultText : Fill(found->second, parameters);
}

}  // namespace zenthra
