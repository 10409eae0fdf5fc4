// Writes the first inputs of the fuzz targets, from what the project's own writers write.
//
//   fuzz_seeds FILES CORPUS
//
// FILES holds documents, such as the gearbox example saves. CORPUS gets a folder for each target.
// The documents are joined by two processes that break the model in ways that files have.

#include <cstdio>
#include <filesystem>

#include "foundation/ActivityTree.h"
#include "fuzz/Fuzzing.h"
#include "platform/documents/DocumentFile.h"
#include "platform/documents/ZEMSession.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFExecution.h"
#include "platform/process_interfaces/ZEMIQPFExecutionMgt.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/settings/SettingsRepository.h"
#include "simulation/DynamicActivities.h"

namespace zenthra {
namespace {

namespace fs = std::filesystem;

/// The body of a document, without the envelope that the target adds again.
std::string BodyOf(const std::string& content) {
  constexpr std::size_t kHeaderSize = document_file::kMagic.size() + 1;
  constexpr std::size_t kChecksumSize = 8;
  return content.substr(kHeaderSize, content.size() - kHeaderSize - kChecksumSize);
}

void SeedDocuments(const fs::path& files, const fs::path& seeds) {
  for (const fs::directory_entry& entry : fs::directory_iterator(files)) {
    const std::string content = fuzz::ReadWhole(entry.path());
    if (content.starts_with(document_file::kMagic)) {
      fuzz::WriteWhole(seeds / entry.path().filename(), BodyOf(content));
    }
  }
}

/// A process with two children, the first before the second and with a child of its own, and an
/// execution of it; damaged so.
template <class Damage>
void SeedProcess(const fs::path& seed, Damage damage) {
  ZEMDocument_var document;
  fuzz::Require(SUCCEEDED(ZEMDocumentServices::New("ZEMProcess", document)), "a process is made");
  const ZEMIQPFChildManagement_var root = Take(ZEMIDocRoots_var(document)->GiveDocRoots())[1];
  const ZEMIQPFFlowMgt_var first = root->CreateChild("PhysicalActivity");
  const ZEMIQPFFlowMgt_var second = root->CreateChild("PhysicalActivity");
  first->LinkTo(second.get());
  ZEMIQPFChildManagement_var(first)->CreateChild("PhysicalActivity");
  ZEMIQPFExecution_var execution;
  ZEMIQPFExecutionMgt_var(root)->CreateExecution(u"run", Out(execution), true, nullptr);
  damage(FeatureOf(root), FeatureOf(first), FeatureOf(second));
  fuzz::WriteWhole(seed, BodyOf(WriteDocument(*document)));
  ZEMDocumentServices::Remove(*document);
}

void SeedDamagedProcesses(const fs::path& seeds) {
  // The entry that shows the first child shows the process itself.
  SeedProcess(seeds / "shown-under-itself", [](ZEMSpecObject& root, ZEMSpecObject& first, auto&) {
    FeatureOf(first.GetCfgFather()[1]).SetSpecObject(kRelatedTo, &root);
  });
  // The begin relation of the second child's dynamic activity has lost its edge.
  SeedProcess(seeds / "relation-without-activity", [](auto&, auto&, ZEMSpecObject& second) {
    const auto dynamic = Take(GetDynamicActivities(As<ZEMIQPFAbstractActivity>(&second), u"run"));
    FeatureOf(dynamic[1]).Unset(Keys::GetKeyDynamicActivityBeginRel);
  });
}

/// One file with a value of each kind and a lock.
void SeedSettings(const fs::path& seeds) {
  fuzz::Scratch::Get();
  SettingsRepository& repository = SettingsRepository::Named("Seed");
  fs::create_directories(fs::path(repository.GetPath()).parent_path());
  fuzz::Require(SUCCEEDED(repository.Load()), "new settings load");
  repository.Write("UniqueCheck", 1);
  repository.Write("ListOfLibraries", "a.act;;/b/c.act;;");
  repository.Write("CustomVBScript", "an \"odd\"\\ path\n");
  repository.SetLocked("UniqueCheck", true);
  fuzz::Require(SUCCEEDED(repository.Save()), "the settings save");
  fs::copy_file(repository.GetPath(), seeds / "settings", fs::copy_options::overwrite_existing);
}

/// The library's formulas, and a body of each kind that docs/expressions.md shows.
void SeedFormulas(const fs::path& seeds) {
  const char* bodies[] = {"a1", "a1 + a2", "a3==\"Executee\" and a4==\"Start\"",
                          "if a1 > 10 then 2 else 1", "not (a2 <= 1e-3) or -(a1 * a2) / 2 != a1"};
  int number = 0;
  for (const char* body : bodies) fuzz::WriteWhole(seeds / std::to_string(++number), body);
}

}  // namespace
}  // namespace zenthra

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FILES CORPUS\n", argv[0]);
    return 2;
  }
  const fs::path corpus = argv[2];
  for (const char* target : {"document", "settings", "formula"}) {
    fs::create_directories(corpus / target);
  }
  zenthra::SeedDocuments(argv[1], corpus / "document");
  zenthra::SeedDamagedProcesses(corpus / "document");
  zenthra::SeedSettings(corpus / "settings");
  zenthra::SeedFormulas(corpus / "formula");
  return 0;
}
