// Prints the length of the critical path of precedence networks in the ".sm" format of PSPLIB.
//
//   critical_path FILE...
//
// Each network is built as a process, and the length is the cycle time of its execution.

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/documents/ZEMSession.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFDynamicActivity.h"
#include "platform/process_interfaces/ZEMIQPFExecution.h"
#include "platform/process_interfaces/ZEMIQPFExecutionMgt.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/runtime/ScopeExit.h"

namespace zenthra {
namespace {

struct Job {
  int duration = 0;
  std::vector<int> successors;  ///< Jobs are numbered from 1.
};

using Network = std::vector<Job>;
using Row = std::vector<int>;

/// The rows of numbers between a title and the next line of stars. Headings are passed over. Empty
/// when the table is missing or has no end.
std::vector<Row> ReadTable(std::istream& file, std::string_view title) {
  std::string line;
  while (std::getline(file, line) && !line.starts_with(title)) continue;
  std::vector<Row> rows;
  while (std::getline(file, line)) {
    if (line.starts_with('*')) return rows;
    std::istringstream fields(line);
    Row row;
    for (int number; fields >> number;) row.push_back(number);
    if (!row.empty()) rows.push_back(std::move(row));
  }
  return {};
}

std::optional<Network> ReadNetwork(std::istream& file) {
  // A row of either table begins with the job and its mode. The third field is the number of the
  // successors that follow in one, and the duration in the other.
  const std::vector<Row> precedences = ReadTable(file, "PRECEDENCE RELATIONS");
  const std::vector<Row> durations = ReadTable(file, "REQUESTS/DURATIONS");
  if (precedences.empty() || precedences.size() != durations.size()) return std::nullopt;
  Network network;
  for (int job = 1; job <= std::ssize(precedences); ++job) {
    const Row& precedence = precedences[job - 1];
    const Row& duration = durations[job - 1];
    if (precedence.size() < 3 || duration.size() < 3 || precedence[0] != job ||
        duration[0] != job || precedence[2] != std::ssize(precedence) - 3 || duration[2] < 0) {
      return std::nullopt;
    }
    network.push_back({duration[2], Row(precedence.begin() + 3, precedence.end())});
    // A successor has a greater number than its job, which rules out cycles.
    for (const int successor : network.back().successors) {
      if (successor <= job || successor > std::ssize(precedences)) return std::nullopt;
    }
  }
  return network;
}

std::optional<double> CriticalPath(const Network& network) {
  ZEMDocument_var document;
  if (FAILED(ZEMDocumentServices::New("ZEMProcess", document))) return std::nullopt;
  const ScopeExit close([&] { ZEMDocumentServices::Remove(*document); });
  const ZEMIQPFChildManagement_var root = Take(ZEMIDocRoots_var(document)->GiveDocRoots())[1];

  List<ZEMIQPFActivity_var> activities;
  for (const Job& job : network) {
    const ZEMIQPFActivity_var activity = root->CreateChild("PhysicalActivity");
    activity->SetSpecifiedCycleTime(job.duration);
    activities.Append(activity);
  }
  for (int job = 1; job <= activities.Size(); ++job) {
    const ZEMIQPFFlowMgt_var flows = activities[job];
    for (const int successor : network[job - 1].successors) {
      if (FAILED(flows->LinkTo(activities[successor]))) return std::nullopt;
    }
  }

  ZEMIQPFExecution_var execution;
  ZEMIQPFExecutionMgt_var(root)->CreateExecution(u"critical path", Out(execution), true, nullptr);
  if (!execution) return std::nullopt;
  ZEMIQPFActivityRoot_var dynamicRoot;
  execution->GetRootDynamicActivity(Out(dynamicRoot));
  return ZEMIQPFDynamicActivity_var(dynamicRoot)->GetCycleTimeValue();
}

bool Report(const std::filesystem::path& path) {
  std::ifstream file(path);
  const std::optional<Network> network = ReadNetwork(file);
  const std::optional<double> length = network ? CriticalPath(*network) : std::nullopt;
  if (length) {
    std::cout << path.filename().string() << ' '
              << std::setprecision(std::numeric_limits<double>::digits10) << *length << '\n';
  } else {
    std::cerr << "critical_path: " << path.string() << ": "
              << (!file.is_open() ? "cannot be opened"
                  : !network      ? "is not a single-mode PSPLIB network"
                                  : "cannot be built as a process")
              << '\n';
  }
  return length.has_value();
}

}  // namespace
}  // namespace zenthra

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: critical_path FILE...\n";
    return 2;
  }
  bool allRead = true;
  for (int i = 1; i < argc; ++i) allRead &= zenthra::Report(argv[i]);
  return allRead ? 0 : 1;
}
