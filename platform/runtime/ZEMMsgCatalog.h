// Message catalogs: the texts that a user reads, by catalog and key.

#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/runtime/List.h"

namespace zenthra {

class ZEM_EXPORT ZEMMsgCatalog {
 public:
  /// In the text, "/p1" to "/p9" stand for the parameters.
  struct Message {
    std::string_view key;
    std::string_view text;
  };

  /// Adds messages to a catalog, which may be filled from several files. Meant for a constant at
  /// namespace scope.
  ZEMMsgCatalog(std::string_view catalog, std::initializer_list<Message> messages);

  /// The message with its parameters filled in, or `defaultText` when there is no such message.
  static ZEMUnicodeString BuildMessage(std::string_view catalog, std::string_view key,
                                       const TextList& parameters = {},
                                       const ZEMUnicodeString& defaultText = {});
};

}  // namespace zenthra
