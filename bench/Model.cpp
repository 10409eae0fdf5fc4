/*
 * Builds process models of known shape for the benchmarks and checks what comes of them. Each
 * builder adds activities through Add, which tracks the first and the last one, and those for
 * plants, chains and diamonds also work out the cycle time that the whole must have. Execute keeps
 * the root of the execution, from which CheckCycleTime reads the actual value, so it has to come
 * first. The builders expect a new model, and the functions that link to a start, a stop or the
 * last activity need BuildStation before them.
 */
#include "bench/Model.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "flows/ZEMQPFLinkServices.h"
#include "foundation/ProcessWalks.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/documents/ZEMSession.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFExecution.h"
#include "platform/process_interfaces/ZEMIQPFExecutionMgt.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"

namespace zenthra::bench {
namespace {

Activity NewChild(const ZEMIQPFChildManagement_var& father) {
  return father->CreateChild("PhysicalActivity");
}

/// Does nothing when one of the two is missing, as at the ends of a row.
void Link(const ZEMIQPFFlowMgt_var& from, const Activity& to) {
  if (from && to) Require(from->LinkTo(to) == S_OK, "a link");
}

Activity FirstRootOf(const ZEMIDocRoots_var& document) { return Take(document->GiveDocRoots())[1]; }

}  // namespace

// Ends the whole process on a wrong result, so that no later phase is measured after it.
void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "Wrong result: %s\n", what);
  std::exit(EXIT_FAILURE);
}

Model::Model() {
  Require(ZEMDocumentServices::New("ZEMProcess", _document) == S_OK, "a new document");
  _root = FirstRootOf(_document);
}

Model::Model(const std::string& path) {
  Require(ZEMDocumentServices::OpenDocument(path, _document) == S_OK, "opening");
  _root = FirstRootOf(_document);
}

Model::~Model() {
  if (_document) Close();
}

// Clears the member while removing the document, so the destructor does not close it a second
// time. The document must still be open.
void Model::Close() { ZEMDocumentServices::Remove(*std::exchange(_document, nullptr)); }

Activity Model::Add(const Activity& father, double cycleTime) {
  _last = NewChild(father);
  _last->SetSpecifiedCycleTime(cycleTime);
  if (!_first) _first = _last;
  return _last;
}

void Model::BuildPlant(int activities) {
  Activity previous;
  // Reused by every station. Only entries below k are read, and the current station has already
  // replaced those.
  std::vector<Activity> operations(kOperationsPerStation);
  for (int made = 0; made < activities; made += kOperationsPerStation) {
    const Activity station = NewChild(_root);
    // Links the station before to this one and remembers this one for the next turn. For the first
    // station there is nothing before it, and Link does nothing.
    Link(std::exchange(previous, station), station);
    for (int k = 0; k < kOperationsPerStation; ++k) {
      operations[k] = Add(station, 1 + k % 9);
      // Cycle times run from 1 to 9 and start again. They simply add up, because each station is a
      // row and the stations follow one another; the links over 7 operations only skip along that
      // row and do not change the total.
      _cycleTime += 1 + k % 9;
      if (k >= 1) Link(operations[k - 1], operations[k]);
      if (k >= 7) Link(operations[k - 7], operations[k]);
    }
  }
}

void Model::BuildChain(int activities) {
  for (int i = 0; i < activities; ++i) {
    // Copied before Add, which moves _last on to the new activity.
    const Activity previous = _last;
    Link(previous, Add(_root, 1));
  }
  _cycleTime = activities;
}

void Model::BuildChainBackwards(int activities) {
  for (int i = 0; i < activities; ++i) {
    const Activity next = _last;
    Link(Add(_root, 1), next);
  }
  // The activity made last is the head of this chain. After the swap _first and _last follow the
  // links, as CheckChain and Retime expect.
  std::swap(_first, _last);
  _cycleTime = activities;
}

void Model::LinkChain(int activities) {
  for (int i = 0; i < activities; ++i) {
    const Activity previous = _last;
    const Activity next = Add(_root, 1);
    // Goes through the link services instead of LinkTo, and must itself pass over the first
    // activity, which has none before it.
    if (previous) Require(ZEMQPFLinkServices::Link(previous, next) == S_OK, "a link");
  }
  _cycleTime = activities;
}

// One activity with the item, then a fork into two branches and a join for every three activities.
// The branches run side by side, so a diamond adds the longer one and the join, 2 + 1 = 3. For 9
// activities there are 3 diamonds and the cycle time is 1 + 3 * 3 = 10.
void Model::BuildDiamonds(int activities, const ZEMBaseUnknown_var& item) {
  ZEMIQPFItemMgt_var(Add(_root, 1))->AddItem(item);
  _cycleTime = 1;
  for (int i = 0; i < activities / 3; ++i) {
    const Activity fork = _last;
    const Activity branches[] = {Add(_root, 1), Add(_root, 2)};
    const Activity join = Add(_root, 1);
    for (const Activity& branch : branches) {
      Link(fork, branch);
      Link(branch, join);
    }
    _cycleTime += 3;
  }
}

// Does not set the expected cycle time, so CheckCycleTime is not meant for a model with such a
// station.
void Model::BuildStation(int activities) {
  _station = NewChild(_root);
  const ZEMIQPFFlowMgt_var connectors = _station;
  connectors->CreateControlInput();
  connectors->CreateControlOutput();
  for (int i = 0; i < activities; ++i) Add(_station, 1);
}

void Model::LinkToLast() {
  for (const Activity activity : StationChildren(ZEMQPFUnicodes::PhysicalActivity)) {
    if (activity != _last) Require(ZEMQPFLinkServices::Link(activity, _last) == S_OK, "a link");
  }
}

void Model::LinkFromStart() {
  const ZEMIQPFFlowMgt_var start = StationChildren(ZEMQPFUnicodes::Start).FirstOrEmpty();
  for (const Activity activity : StationChildren(ZEMQPFUnicodes::PhysicalActivity)) {
    Require(ZEMQPFLinkServices::Link(start, activity) == S_OK, "a link");
  }
}

void Model::LinkToStop() {
  const ZEMIQPFFlowMgt_var stop = StationChildren(ZEMQPFUnicodes::Stop).FirstOrEmpty();
  for (const Activity activity : StationChildren(ZEMQPFUnicodes::PhysicalActivity)) {
    Require(ZEMQPFLinkServices::Link(activity, stop) == S_OK, "a link");
  }
}

ObjectList Model::StationChildren(const ZEMUnicodeString& type) const {
  return Take(ZEMIQPFChildManagement_var(_station)->GetChildren(type));
}

void Model::Execute() {
  ZEMIQPFExecution_var execution;
  // Stored as the source of the cycle times; running again replaces the earlier one.
  ZEMIQPFExecutionMgt_var(_root)->CreateExecution(u"Run", Out(execution), true, nullptr);
  Require(static_cast<bool>(execution), "an execution");
  ZEMIQPFActivityRoot_var root;
  execution->GetRootDynamicActivity(Out(root));
  _times = root;
}

void Model::Retime() {
  // The first activity lies on the longest path of a plant, a chain or diamonds, so one more unit
  // there lengthens the whole by one: a chain of 10,000 then takes 10,001.
  _first->SetSpecifiedCycleTime(_first->GetSpecifiedCycleTime() + 1);
  _cycleTime += 1;
}

void Model::RemoveChildren() {
  // The list is fetched once and lives through the loop, so removing a child does not disturb the
  // iteration.
  for (const LifeCycleObject_var child : Children()) child->remove(0);
}

ObjectList Model::Children() const {
  return Take(ZEMIQPFChildManagement_var(_root)->GetChildren("PhysicalActivity"));
}

// Counts the physical activities at every level below the root, whereas Children gives the direct
// ones.
int Model::CountDescendants() const {
  return Take(GetAllDescendance(ZEMIQPFChildManagement_var(_root).get(), u"PhysicalActivity"))
      .Size();
}

void Model::CheckCycleTime() const {
  // An exact comparison works because all the cycle times are small whole numbers, whose sums a
  // double holds without rounding.
  Require(_times->GetCycleTimeValue() == _cycleTime, "the cycle time");
}

}  // namespace zenthra::bench
