// The documents of a test: a new one, its root, one saved and opened again, and closing them all.

#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "platform/documents/ZEMSession.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"

namespace zenthra::test {

inline ZEMDocument_var NewDocument(std::string_view type = "ZEMProcess") {
  ZEMDocument_var document;
  EXPECT_EQ(ZEMDocumentServices::New(type, document), S_OK);
  return document;
}

/// The first root of a process document.
inline ZEMIQPFActivity_var RootActivityOf(const ZEMDocument_var& document) {
  return Take(ZEMIDocRoots_var(document)->GiveDocRoots())[1];
}

/// Saves the document under that path, closes it, and opens the file in its place.
inline void Reopen(ZEMDocument_var& ioDocument, const std::string& path) {
  ASSERT_EQ(ZEMDocumentServices::SaveAs(*ioDocument, path), S_OK);
  ZEMDocumentServices::Remove(*ioDocument);
  ASSERT_EQ(ZEMDocumentServices::OpenDocument(path, ioDocument), S_OK);
}

/// The last opened first.
inline void CloseAllDocuments() {
  const auto& open = ZEMSession::GetPtrSession()->Documents();
  while (!open.empty()) ZEMDocumentServices::Remove(*ZEMDocument_var(open.back()));
}

}  // namespace zenthra::test
