// Prints the length of the critical path of precedence networks in the ".sm" format of PSPLIB.
//
//   critical_path FILE...
//
// Each network is built as a process, and the length is the cycle time of its execution. Jobs may
// be numbered in any order. A network with a cycle has no length, and a malformed file is reported
// with the line at fault.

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
  int duration = -1;            ///< Negative until the table of durations gives it.
  std::vector<int> successors;  ///< Jobs are numbered from 1.
  int line = 0;                 ///< Where the job's precedences are given.
};

/// Indexed by the number of the job; the first is not used.
using Network = std::vector<Job>;

/// What is wrong with a file. Line 0 stands for the file as a whole.
struct Malformed {
  int line = 0;
  std::string what;
};

class Lines {
 public:
  explicit Lines(std::istream& file) : _file(file) {}

  bool Next(std::string& oLine) {
    if (!std::getline(_file, oLine)) return false;
    ++_number;
    return true;
  }
  int Number() const { return _number; }

 private:
  std::istream& _file;
  int _number = 0;
};

struct Row {
  int line = 0;
  std::vector<int> fields;
};

struct Table {
  int line = 0;  ///< Of the title.
  std::vector<Row> rows;
};

/// The rows of numbers between a title and the next line of stars. A line that does not begin with
/// a number is a heading, and is passed over.
Table ReadTable(Lines& lines, const std::string& title) {
  std::string line;
  do {
    if (!lines.Next(line)) throw Malformed{0, "has no table \"" + title + "\""};
  } while (!line.starts_with(title));
  Table table{lines.Number(), {}};
  while (lines.Next(line)) {
    if (line.starts_with('*')) return table;
    std::istringstream fields(line);
    Row row{lines.Number(), {}};
    for (int number; fields >> number;) row.fields.push_back(number);
    if (row.fields.empty()) continue;
    if (!fields.eof()) throw Malformed{row.line, "has a field that is no whole number"};
    table.rows.push_back(std::move(row));
  }
  throw Malformed{lines.Number(), "ends within the table \"" + title + "\""};
}

/// Gives the job that a row of either table describes. Each table describes each job once, in
/// its only mode: its second field is the number of modes in one table and the mode in the other.
Job& JobOf(const Row& row, Network& network, std::vector<bool>& described) {
  const int count = static_cast<int>(network.size()) - 1;
  if (row.fields.size() < 3) throw Malformed{row.line, "has fewer than three fields"};
  const int job = row.fields[0];
  if (job < 1 || job > count) {
    throw Malformed{row.line, "names job " + std::to_string(job) + " of a network of " +
                                  std::to_string(count) + " jobs"};
  }
  if (described[job]) throw Malformed{row.line, "describes job " + std::to_string(job) + " again"};
  if (row.fields[1] != 1) throw Malformed{row.line, "is not of a single-mode network"};
  described[job] = true;
  return network[job];
}

Network ReadNetwork(std::istream& file) {
  Lines lines(file);
  const Table precedences = ReadTable(lines, "PRECEDENCE RELATIONS");
  const Table durations = ReadTable(lines, "REQUESTS/DURATIONS");
  if (precedences.rows.empty()) throw Malformed{precedences.line, "begins a table of no jobs"};

  Network network(precedences.rows.size() + 1);
  std::vector<bool> described(network.size());
  for (const Row& row : precedences.rows) {
    Job& job = JobOf(row, network, described);
    job.line = row.line;
    const std::vector<int> successors(row.fields.begin() + 3, row.fields.end());
    if (row.fields[2] != std::ssize(successors)) {
      throw Malformed{row.line, "gives " + std::to_string(row.fields[2]) +
                                    " successors, and lists " + std::to_string(successors.size())};
    }
    std::vector<bool> named(network.size());
    for (const int successor : successors) {
      if (successor < 1 || successor >= std::ssize(network)) {
        throw Malformed{row.line,
                        "names successor " + std::to_string(successor) + ", which is no job"};
      }
      if (named[successor]) {
        throw Malformed{row.line, "names successor " + std::to_string(successor) + " twice"};
      }
      named[successor] = true;
    }
    job.successors = successors;
  }

  described.assign(network.size(), false);
  for (const Row& row : durations.rows) {
    Job& job = JobOf(row, network, described);
    job.duration = row.fields[2];
    if (job.duration < 0) throw Malformed{row.line, "gives a negative duration"};
  }
  for (int job = 1; job < std::ssize(network); ++job) {
    if (network[job].duration < 0) {
      throw Malformed{network[job].line, "gives job " + std::to_string(job) + " no duration"};
    }
  }
  return network;
}

/// The jobs of a cycle, from one of them round to it again, or none. What cannot be put in order
/// lies on a cycle or after one, and has a predecessor that cannot be put in order either: going
/// back along them comes round.
std::vector<int> FindCycle(const Network& network) {
  const int count = static_cast<int>(network.size()) - 1;
  std::vector<int> waitingFor(network.size());
  std::vector<std::vector<int>> predecessors(network.size());
  for (int job = 1; job <= count; ++job) {
    for (const int successor : network[job].successors) {
      ++waitingFor[successor];
      predecessors[successor].push_back(job);
    }
  }
  std::vector<int> ready;
  for (int job = 1; job <= count; ++job) {
    if (waitingFor[job] == 0) ready.push_back(job);
  }
  int ordered = 0;
  while (!ready.empty()) {
    const int job = ready.back();
    ready.pop_back();
    ++ordered;
    for (const int successor : network[job].successors) {
      if (--waitingFor[successor] == 0) ready.push_back(successor);
    }
  }
  if (ordered == count) return {};

  int job = 1;
  while (waitingFor[job] == 0) ++job;
  std::vector<int> positions(network.size());  // In the walk, from 1.
  std::vector<int> walk;
  while (positions[job] == 0) {
    walk.push_back(job);
    positions[job] = static_cast<int>(walk.size());
    for (const int predecessor : predecessors[job]) {
      if (waitingFor[predecessor] > 0) {
        job = predecessor;
        break;
      }
    }
  }
  std::vector<int> cycle{job};
  cycle.insert(cycle.end(), walk.rbegin(), walk.rend() - positions[job]);
  cycle.push_back(job);
  return cycle;
}

std::optional<double> CriticalPath(const Network& network) {
  ZEMDocument_var document;
  if (FAILED(ZEMDocumentServices::New("ZEMProcess", document))) return std::nullopt;
  const ScopeExit close([&] { ZEMDocumentServices::Remove(*document); });
  const ZEMIQPFChildManagement_var root = Take(ZEMIDocRoots_var(document)->GiveDocRoots())[1];

  List<ZEMIQPFActivity_var> activities;
  for (int job = 1; job < std::ssize(network); ++job) {
    const ZEMIQPFActivity_var activity = root->CreateChild("PhysicalActivity");
    activity->SetSpecifiedCycleTime(network[job].duration);
    activities.Append(activity);
  }
  for (int job = 1; job <= activities.Size(); ++job) {
    const ZEMIQPFFlowMgt_var flows = activities[job];
    for (const int successor : network[job].successors) {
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

bool Fail(const std::filesystem::path& path, int line, const std::string& what) {
  std::cerr << "critical_path: " << path.string();
  if (line > 0) std::cerr << ':' << line;
  std::cerr << ": " << what << '\n';
  return false;
}

bool Report(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file.is_open()) return Fail(path, 0, "cannot be opened");
  Network network;
  try {
    network = ReadNetwork(file);
  } catch (const Malformed& fault) {
    return Fail(path, fault.line, fault.what);
  }
  if (const std::vector<int> cycle = FindCycle(network); !cycle.empty()) {
    std::string jobs;
    for (const int job : cycle) jobs += (jobs.empty() ? "" : " -> ") + std::to_string(job);
    return Fail(path, 0, "has a cycle: " + jobs);
  }
  const std::optional<double> length = CriticalPath(network);
  if (!length) return Fail(path, 0, "cannot be built as a process");
  std::cout << path.filename().string() << ' '
            << std::setprecision(std::numeric_limits<double>::digits10) << *length << '\n';
  return true;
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
