// Opens what a document file may hold. The input is the body, which is framed as the writer frames
// it, so that it reaches the reader past the checksum. A document that opens must bear what a user
// does with it, refusing what it cannot do with an error, and then save and open again. Not always
// as the same bytes: opening a damaged process may use up identifiers.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/ProcessWalks.h"
#include "fuzz/Fuzzing.h"
#include "platform/clipboard/ZEMCCP_Actor.h"
#include "platform/documents/DocumentFile.h"
#include "platform/documents/ZEMSession.h"
#include "platform/exchange/ZEMIExportTypeManager.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFExecution.h"
#include "platform/process_interfaces/ZEMIQPFExecutionMgt.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/runtime/ZEMError.h"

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

/// A request may be refused by an error; a broken invariant ends the run as a finding.
template <class Request>
void Ask(Request request) {
  try {
    request();
  } catch (const ErrorPtr<ZEMError>&) {
  }
}

/// Enough to reach what a small document holds, and few enough to keep each input quick.
constexpr int kMostActivities = 40;
constexpr int kMostSteps = 12;

ObjectList ActivitiesOf(ZEMDocument& document) {
  const ZEMIDocRoots_var roots = &document;
  const ObjectList tops = roots ? Take(roots->GiveDocRoots()) : ObjectList();
  ObjectList activities = tops;
  for (const ZEMIQPFChildManagement_var& top : Answering<ZEMIQPFChildManagement>(tops)) {
    activities.AppendAll(Take(GetAllDescendance(top.get(), u"Activity")));
    if (activities.Size() > kMostActivities) break;
  }
  return activities;
}

void Execute(const ZEMIQPFExecutionMgt_var& root) {
  ZEMIQPFExecution_var execution;
  Ask([&] { root->CreateExecution(u"fuzz", Out(execution), true, nullptr); });
  if (!execution) return;
  using Run = ZEMIQPFExecution;
  for (int step = 0; step < kMostSteps; ++step) {
    for (const auto move : {&Run::StepInto, &Run::StepNext, &Run::StepOut, &Run::StepBack}) {
      Ask([&] { std::invoke(move, execution.operator->()); });
    }
  }
  Ask([&] { execution->Reset(); });
}

/// Lists, executes and steps, retimes, copies and pastes, and exports, as a user would.
void UseAsAUserWould(ZEMDocument& document, const std::string& exportPath) {
  const ObjectList activities = ActivitiesOf(document);
  int count = 0;
  for (const ZEMBaseUnknown_var& activity : activities) {
    if (++count > kMostActivities) break;
    if (auto* tree = As<ZEMIQPFChildManagement>(activity)) {
      Ask([&] { Take(tree->GetChildren({})); });
    }
    if (auto* flows = As<ZEMIQPFFlowMgt>(activity)) {
      Ask([&] { flows->GetNextActivities({}); });
      Ask([&] { flows->GetPreviousActivities({}); });
    }
    if (auto* node = As<ZEMIQPFAbstractActivity>(activity)) {
      Ask([&] { node->GetFatherActivity(); });
      Ask([&] { node->GetLabel(); });
    }
  }
  for (const ZEMIQPFAbstractActivity_var& node : Answering<ZEMIQPFAbstractActivity>(activities)) {
    if (!node->GetFatherActivity()) Execute(node.get());
  }
  count = 0;
  for (const ZEMIQPFActivity_var& activity : Answering<ZEMIQPFActivity>(activities)) {
    if (++count > kMostActivities) break;
    Ask([&] { activity->SetSpecifiedCycleTime(2.5); });
    Ask([&] { activity->SetSpecifiedBeginning(0.5); });
  }
  if (activities.Size() >= 2) {
    Ask([&] {
      if (ZEMCCP_Actor::Copy({activities[activities.Size()]})) {
        ZEMCCP_Actor::Paste({activities[1]}, "QPF_IR");
      }
    });
    ZEMCCP_Actor::Clear();
  }
  if (const ZEMIExportTypeManager_var exporter = FindExportType("ZEMProcess", "vexl")) {
    Ask([&] { exporter->ExportData(&document, exportPath); });
  }
}

/// What the file saves as once opened and used, or nothing when it does not open.
std::string Resaved(const std::string& path, std::string_view content) {
  fuzz::WriteWhole(path, content);
  ZEMDocument_var document;
  std::string saved;
  if (SUCCEEDED(ZEMDocumentServices::OpenDocument(path, document))) {
    if (document->IsAKindOf("ZEMProcess")) UseAsAUserWould(*document, path + ".vexl");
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
