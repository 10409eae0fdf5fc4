// What each phase of a model's life costs. A name is WORKLOAD/PHASE/N, and one iteration is that
// phase for all N activities, without its set-up. docs/performance.md tells how to run them.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "assignments/ZEMQPFItemServices.h"
#include "bench/Model.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/clipboard/ZEMCCP_Actor.h"
#include "platform/documents/ZEMSession.h"
#include "platform/exchange/ZEMIExportTypeManager.h"
#include "platform/process_interfaces/ZEMIPcsExportMgr.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/products/ZEMIProduct.h"
#include "platform/products/ZEMPrdServices.h"
#include "platform/runtime/MappedMemory.h"
#include "platform/runtime/ZEMObject.h"

namespace zenthra::bench {
namespace {

/// One iteration of a benchmark: a new model, of which a phase times one step.
class Run {
 public:
  explicit Run(benchmark::State& state) : size(static_cast<int>(state.range(0))), _state(state) {}

  // Expects the benchmark's clock to be paused, lets it run for the step alone and pauses it
  // again. The step is also timed by a separate clock, which is all that an untimed run uses. Each
  // call replaces the duration that Seconds gives.
  template <class Step>
  void Time(Step step) {
    if (_timed) _state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    step();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    _seconds = seconds.count();
    if (!_timed) return;
    _state.PauseTiming();
    // Microseconds for one activity: a step of 0.05 s over 10,000 activities gives 5.
    Report("us_per_activity", _seconds * 1e6);
  }

  // Report divides by the size, Note stores the value as it is. Both overwrite the counter, so the
  // last iteration is the one shown.
  void Report(const char* counter, double total) { Note(counter, total / size); }
  void Note(const char* counter, double value) { _state.counters[counter] = value; }

  /// A model of the same size before this one, whose step only `Seconds` tells.
  Run Earlier() { return Run(_state, false); }

  /// How long the last step took.
  double Seconds() const { return _seconds; }

  const int size;
  Model model;

 private:
  // The benchmark's state is shared with the timed run, but Time leaves its clock and the time
  // counter alone when `timed` is false.
  Run(benchmark::State& state, bool timed) : Run(state) { _timed = timed; }

  benchmark::State& _state;
  bool _timed = true;
  double _seconds = 0;
};

/// A path whose file is removed with this object.
struct ScratchFile {
  // The process id keeps concurrent runs apart. Within one process the extension alone tells files
  // apart, so two that live at once need different ones.
  explicit ScratchFile(const std::string& extension)
      : path(std::filesystem::temp_directory_path() /
             ("zenthra_bench_" + std::to_string(getpid()) + "." + extension)) {}
  ~ScratchFile() { unlink(path.c_str()); }

  const std::string path;
};

/// The heap in use, and the memory that the platform maps for itself beside it.
double MemoryInUse() {
  // mallinfo2 counts the blocks that malloc maps on their own in hblkhd, apart from uordblks;
  // large allocations would be missed without it.
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd + MappedBytes());
}

// Made on the first call and shared by every later model of diamonds. The callers build their
// diamonds before the timed step, so the cost of making it is not measured.
ZEMIProduct_var Part() {
  static const ZEMIProduct_var part = [] {
    ZEMDocument_var document;
    ZEMDocumentServices::New("ZEMProduct", document);
    return PrdGiveDocRootProduct(document.get());
  }();
  return part;
}

// These three give the model's builders the signature that Execute, Retime and Remove take as a
// template argument.
void Plant(Run& run) { run.model.BuildPlant(run.size); }
void Chain(Run& run) { run.model.BuildChain(run.size); }
void Diamonds(Run& run) { run.model.BuildDiamonds(run.size, Part()); }

// Stations are physical activities too and are counted with their operations. The sum is exact
// only when the size is a multiple of kOperationsPerStation, as BuildPlant makes whole stations.
void CheckPlant(const Model& model, int size) {
  Require(model.CountDescendants() == size + size / Model::kOperationsPerStation, "the count");
}

// Lists count from 1, so children[run.size] is the last child. It must be the end of the chain
// however the chain was made, which also checks the order of the children.
void CheckChain(const ObjectList& children, const Run& run) {
  Require(children.Size() == run.size && children[run.size] == run.model.Last(), "the chain");
}

void Save(const Model& model, const ScratchFile& file) {
  Require(ZEMDocumentServices::SaveAs(model.Document(), file.path) == S_OK, "saving");
}

void BuildPlant(Run& run) {
  // Read when the empty model already exists, so the difference is the cost of the activities and
  // not of the document.
  const double before = MemoryInUse();
  run.Time([&] { Plant(run); });
  run.Report("bytes_per_activity", MemoryInUse() - before);
  CheckPlant(run.model, run.size);
}

void SavePlant(Run& run) {
  const ScratchFile file("ZEMProcess");
  Plant(run);
  run.Time([&] { Save(run.model, file); });
  run.Report("file_bytes_per_activity", static_cast<double>(std::filesystem::file_size(file.path)));
}

void LoadPlant(Run& run) {
  const ScratchFile file("ZEMProcess");
  {
    // The block closes the saved model before the load begins.
    Model saved;
    saved.BuildPlant(run.size);
    Save(saved, file);
  }
  // An empty optional puts off the construction, so that opening the document falls inside the
  // timed step.
  std::optional<Model> loaded;
  run.Time([&] { loaded.emplace(file.path); });
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): run.Time has made it.
  CheckPlant(*loaded, run.size);
}

void ExportPlant(Run& run) {
  const ScratchFile file("vexl");
  Plant(run);
  // The scratch file is a temporary and is removed at the end of this statement: the export runs
  // on a document that has been saved but whose file is gone.
  Save(run.model, ScratchFile("ZEMProcess"));
  run.Time([&] {
    const auto exporter = FindExportType("ZEMProcess", "vexl");
    Require(exporter->ExportData(&run.model.Document(), file.path) == S_OK, "the export");
  });
  // A rough check: the export must hold more than one byte for each activity.
  Require(std::filesystem::file_size(file.path) > static_cast<unsigned>(run.size), "its size");
}

void PastePlant(Run& run) {
  Plant(run);
  const Model target;
  // Times the copy and the paste together; the target document is made beforehand.
  run.Time([&] {
    ZEMCCP_Actor::Copy(run.model.Children());
    ZEMCCP_Actor::Paste({target.Root()});
  });
  CheckPlant(target, run.size);
}

// The ways of making a chain differ only in the member function, and all must pass the same check.
template <void (Model::*build)(int)>
void BuildChain(Run& run) {
  run.Time([&] { (run.model.*build)(run.size); });
  CheckChain(run.model.Children(), run);
}

void ListChain(Run& run) {
  Chain(run);
  ObjectList children;
  run.Time([&] { children = run.model.Children(); });
  CheckChain(children, run);
}

void ListUsedItems(Run& run) {
  Diamonds(run);
  ObjectList items;
  run.Time([&] { ZEMQPFItemServices::GetUsedItem(run.model.Last(), &items, "Item"); });
  // The item sits on the first activity and is reached from the last along both branches of each
  // diamond. With 3 diamonds there are 8 paths, yet the item must be listed once.
  Require(items.Size() == 1, "the used items");
}

int CountLinked(ObjectRef activity, bool next) {
  const ZEMIQPFFlowMgt_var flows = activity;
  return (next ? flows->GetNextActivities({}) : flows->GetPreviousActivities({})).Size();
}

void LinkToOne(Run& run) {
  // One activity more than the size, since the last is the target and does not link to itself.
  run.model.BuildStation(run.size + 1);
  run.Time([&] { run.model.LinkToLast(); });
  const ZEMIQPFFlowMgt_var last = run.model.Last();
  Require(CountLinked(last, false) == run.size, "the links");
  // Each link must have given the target a product input of its own.
  Require(last->GetProductInputs(nullptr).Size() == run.size, "the product inputs");
}

void LinkFromStart(Run& run) {
  run.model.BuildStation(run.size);
  run.Time([&] { run.model.LinkFromStart(); });
  const ObjectList starts = run.model.StationChildren(ZEMQPFUnicodes::Start);
  Require(CountLinked(starts.FirstOrEmpty(), true) == run.size, "the links");
  // All the links from the start share one feeder, whereas LinkToStop expects a delivery for each
  // link.
  Require(run.model.StationChildren(ZEMQPFUnicodes::Feeder).Size() == 1, "the feeder");
}

void LinkToStop(Run& run) {
  run.model.BuildStation(run.size);
  run.Time([&] { run.model.LinkToStop(); });
  const ObjectList stops = run.model.StationChildren(ZEMQPFUnicodes::Stop);
  Require(CountLinked(stops.FirstOrEmpty(), false) == run.size, "the links");
  Require(run.model.StationChildren(ZEMQPFUnicodes::Deliver).Size() == run.size, "the deliveries");
}

ZEMIProduct_var ItemsOf(const Model& model) {
  const ZEMIProduct_var ppr = PrdGetRefProductByNameInContainer(
      model.Document().FindContainer("ZEMQPFPPRCont"), "PPRProduct");
  return ppr->ListChildren()[1];
}

/// Products under the process's items, each the only component of the one before. Gives the
/// deepest.
ZEMIProduct_var Nest(const Model& model, int depth) {
  // Each product becomes the father of the next; a depth of 0 gives the items themselves.
  ZEMIProduct_var product = ItemsOf(model);
  for (int i = 0; i < depth; ++i) product = product->AddNewProduct("Part");
  return product;
}

// Climbs from the deepest product until a part number other than \"Part\" ends the nest. For a
// size of 3 it sees 0, 1 and 1 components on the way up, then stops with a depth of 3.
void CheckNesting(ZEMIProduct_var product, const Run& run) {
  int depth = 0;
  for (; product && product->GetPartNumber() == "Part"; product = product->GetFatherProduct()) {
    Require(product->GetChildrenCount() == (depth == 0 ? 0 : 1), "the components");
    ++depth;
  }
  Require(depth == run.size, "the depth");
}

void BuildNesting(Run& run) {
  ZEMIProduct_var deepest;
  run.Time([&] { deepest = Nest(run.model, run.size); });
  CheckNesting(deepest, run);
}

void ExportNesting(Run& run) {
  const ScratchFile file("vexl");
  Nest(run.model, run.size);
  run.Time([&] {
    const auto exporter = FindExportType("ZEMProcess", "vexl");
    Require(exporter->ExportData(&run.model.Document(), file.path) == S_OK, "the export");
  });
  Require(std::filesystem::file_size(file.path) > static_cast<unsigned>(run.size), "its size");
}

/// The deepest product below `top`, by the first component of each.
ZEMIProduct_var DeepestBelow(ZEMIProduct_var top) {
  while (top->GetChildrenCount() > 0) top = top->ListChildren()[1];
  return top;
}

void ExportNestingToProducts(Run& run) {
  Nest(run.model, run.size);
  const ZEMIPcsExportMgr_var manager = ZEMInstantiateComponent("ZEMPcsExportMgr");
  manager->SetProcessDocument(&run.model.Document());
  // The name also matters to the check: the root of the exported products is called \"Exported\",
  // not \"Part\", so CheckNesting stops there and does not count it.
  for (const ZEMPcsContext context : {ZEMPcsContext::PPR, ZEMPcsContext::Products}) {
    manager->SetPartNumber(context, "Exported");
  }
  manager->SetExportContext(ZEMPcsContext::PPR);
  bool reserved = false;
  run.Time([&] { Require(manager->Run(reserved, nullptr, false) == S_OK, "the export"); });
  ZEMDocument* products = nullptr;
  manager->GetProductDocument(ZEMPcsContext::Products, products);
  Require(products != nullptr, "the document of products");
  CheckNesting(DeepestBelow(PrdGiveDocRootProduct(products)), run);
  // The exported documents are not part of the run's model, so they are removed here and do not
  // stay open for the next iteration. A context that has no document is skipped.
  for (const ZEMPcsContext context :
       {ZEMPcsContext::Products, ZEMPcsContext::Resources, ZEMPcsContext::PPR}) {
    ZEMDocument* exported = nullptr;
    if (manager->GetProductDocument(context, exported) == S_OK)
      ZEMDocumentServices::Remove(*exported);
  }
}

void SaveNesting(Run& run) {
  const ScratchFile file("ZEMProcess");
  Nest(run.model, run.size);
  run.Time([&] { Save(run.model, file); });
  // Reads the file back to check what was saved; this is outside the timed step.
  const Model loaded(file.path);
  CheckNesting(DeepestBelow(ItemsOf(loaded)), run);
}

void LoadNesting(Run& run) {
  const ScratchFile file("ZEMProcess");
  {
    // Closed at the end of the block, as in LoadPlant, before the file is opened again.
    const Model saved;
    Nest(saved, run.size);
    Save(saved, file);
  }
  std::optional<Model> loaded;
  run.Time([&] { loaded.emplace(file.path); });
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): run.Time has made it.
  CheckNesting(DeepestBelow(ItemsOf(*loaded)), run);
}

void CloseNesting(Run& run) {
  const ZEMIProduct_var deepest = Nest(run.model, run.size);
  run.Time([&] { run.model.Close(); });
  // The handle is kept across the closing to show that even the deepest product has gone with its
  // document.
  Require(!IsAlive(deepest), "the closing");
}

template <void (*build)(Run&)>
void Execute(Run& run) {
  build(run);
  run.Time([&] { run.model.Execute(); });
  run.model.CheckCycleTime();
}

// The first execution is part of the set-up. The check afterwards reads that same execution, so it
// passes only if the new cycle time has reached it.
template <void (*build)(Run&)>
void Retime(Run& run) {
  build(run);
  run.model.Execute();
  run.Time([&] { run.model.Retime(); });
  run.model.CheckCycleTime();
}

/// The phase on the fourth plant of a process that has made and dropped three, as a host does that
/// opens one plan after another: it should cost what it cost on the first (`to_first`). Memory
/// that the earlier plants gave back must not scatter the next one.
template <void (*phase)(Run&)>
void Used(Run& run) {
  constexpr int kEarlierPlants = 3;
  double first = 0;
  for (int i = 0; i < kEarlierPlants; ++i) {
    // Each earlier run ends with its turn of the loop, so its model is closed before the next is
    // built.
    Run earlier = run.Earlier();
    phase(earlier);
    if (i == 0) first = earlier.Seconds();
  }
  phase(run);
  // A plain ratio, not divided by the size: 0.5 s on the first plant and 0.6 s on the fourth give
  // 1.2.
  run.Note("to_first", run.Seconds() / first);
}

// Only the children of the root are removed one by one; the count of 0 checks that everything
// below them went too.
template <void (*build)(Run&)>
void Remove(Run& run) {
  build(run);
  run.Time([&] { run.model.RemoveChildren(); });
  Require(run.model.CountDescendants() == 0, "the count");
}

// The names are more than labels: RegisterPhases picks the sizes by their prefix and by the suffix
// \"_used\".
constexpr std::pair<std::string_view, void (*)(Run&)> kPhases[] = {
    {"plant/build", BuildPlant},
    {"plant/save", SavePlant},
    {"plant/load", LoadPlant},
    {"plant/execute", Execute<Plant>},
    {"plant/retime", Retime<Plant>},
    {"plant/export", ExportPlant},
    {"plant/paste", PastePlant},
    {"plant/remove", Remove<Plant>},
    {"plant/save_used", Used<SavePlant>},
    {"plant/execute_used", Used<Execute<Plant>>},
    {"plant/retime_used", Used<Retime<Plant>>},
    {"chain/build", BuildChain<&Model::BuildChain>},
    {"chain/build_backwards", BuildChain<&Model::BuildChainBackwards>},
    {"chain/link", BuildChain<&Model::LinkChain>},
    {"chain/children", ListChain},
    {"chain/execute", Execute<Chain>},
    {"chain/retime", Retime<Chain>},
    {"chain/remove", Remove<Chain>},
    {"diamonds/execute", Execute<Diamonds>},
    {"diamonds/retime", Retime<Diamonds>},
    {"diamonds/used_items", ListUsedItems},
    {"links/to_one", LinkToOne},
    {"links/from_start", LinkFromStart},
    {"links/to_stop", LinkToStop},
    {"nesting/build", BuildNesting},
    {"nesting/export", ExportNesting},
    {"nesting/export_products", ExportNestingToProducts},
    {"nesting/save", SaveNesting},
    {"nesting/load", LoadNesting},
    {"nesting/close", CloseNesting},
};

// The clock is paused while the run is made and until the inner block has destroyed it, so neither
// building nor closing a model counts. Phases rely on this, as Time resumes a paused clock. It
// runs again before KeepRunning is asked for the next iteration.
void Measure(benchmark::State& state, void (*phase)(Run&)) {
  while (state.KeepRunning()) {
    state.PauseTiming();
    {
      Run run(state);
      phase(run);
    }
    state.ResumeTiming();
  }
}

void RegisterPhases() {
  for (const auto& [name, phase] : kPhases) {
    // data() needs a terminating null, which the names have because they are string literals.
    auto* sizes = benchmark::RegisterBenchmark(name.data(), Measure, phase);
    sizes->Unit(benchmark::kMillisecond);
    // A product holds an occurrence of everything below it: N deep, they are about N * N / 2. Each
    // depth is checked, at 1,000 by .ci/run; twice the depth should take four times as long.
    if (name.starts_with("nesting/")) {
      sizes->Arg(1'000)->Arg(2'000);
      continue;
    }
    // Links to or from one activity grew quadratically once: the smaller size shows the growth.
    if (name.starts_with("links/")) sizes->Arg(1'000);
    sizes->Arg(10'000)->Arg(100'000);
    // Only plants go up to a million, and not those that build three others first.
    if (name.starts_with("plant/") && !name.ends_with("_used")) sizes->Arg(1'000'000);
  }
}

}  // namespace
}  // namespace zenthra::bench

int main(int argc, char** argv) {
  // One iteration each unless more are asked for: a set-up can take far longer than its phase.
  char once[] = "--benchmark_min_time=0";
  std::vector<char*> arguments(argv, argv + argc);
  // Placed before the caller's arguments, so that the same option on the command line is read
  // later and wins.
  arguments.insert(arguments.begin() + 1, once);
  int count = static_cast<int>(arguments.size());
  // Takes out the options it knows and lowers the count; whatever then remains after the program's
  // name is reported as unrecognised.
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return EXIT_FAILURE;

  zenthra::bench::RegisterPhases();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
