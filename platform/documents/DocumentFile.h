// The file of a document.
//
//   "ZENTHRA\n", the version (one byte), the body, and a checksum of all that (eight bytes)
//
// Numbers in the body are variable-length; a name is spelled out once and then given by number. The
// body lists the containers, then their features, then each feature's values, with every edge left
// open. Last, each feature names the edges that arrive at it, in their order, and the remaining
// edges name their targets in other documents. Saving what was just loaded gives the same bytes.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/documents/ZEMDocument.h"

namespace zenthra {

namespace document_file {

inline constexpr std::string_view kMagic = "ZENTHRA\n";
inline constexpr char kVersion = 1;

enum class Tag { Integer, Real, Text, Edge, Edges, Texts, Reals, AddedKeys };

enum FeatureFlag { kStartUp = 1, kReferenceIsStartUp = 2, kUpToDate = 4 };

/// Appends the checksum that ends a file.
ZEM_EXPORT void Seal(std::string& ioContent);

}  // namespace document_file

ZEM_EXPORT std::string WriteDocument(const ZEMDocument& document);

/// A document that is in no session and not yet initialised; or none, and the reason. Nothing in
/// the content is trusted.
ZEM_EXPORT ZEMDocument_var ReadDocument(std::string_view content,
                                        const ZEMUnicodeString& storageName, std::string& oReason);

}  // namespace zenthra
