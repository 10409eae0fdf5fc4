// Opens what a document file may hold. The input is the body, which is framed as the writer frames
// it, so that it reaches the reader past the checksum. A document that opens must save, and then
// open again. Not always as the same bytes: opening a damaged process may use up identifiers.

#include <cstdint>
#include <vector>

#include "fuzz/Fuzzing.h"
#include "platform/documents/DocumentFile.h"
#include "platform/documents/ZEMSession.h"

namespace zenthra {
namespace {

std::string Framed(std::string_view body) {
  std::string content(document_file::kMagic);
  content += document_file::kVersion;
  content += body;
  document_file::Seal(content);
  return content;
}

/// Also those that a link loaded.
void CloseEveryDocument() {
  const std::vector<ZEMDocument_var> open = ZEMSession::GetPtrSession()->Documents();
  for (const ZEMDocument_var& document : open) ZEMDocumentServices::Remove(*document);
}

/// What the file saves as once opened, or nothing when it does not open.
std::string Resaved(const std::string& path, std::string_view content) {
  fuzz::WriteWhole(path, content);
  ZEMDocument_var document;
  std::string saved;
  if (SUCCEEDED(ZEMDocumentServices::OpenDocument(path, document))) {
    saved = WriteDocument(*document);
  }
  CloseEveryDocument();
  return saved;
}

}  // namespace
}  // namespace zenthra

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zenthra;
  static const std::string path = fuzz::Scratch::Get().Path("fuzzed.ZEMProcess");
  const std::string saved = Resaved(path, Framed(fuzz::AsText(data, size)));
  if (!saved.empty()) {
    fuzz::Require(!Resaved(path, saved).empty(), "a saved document opens again");
  }
  return 0;
}
