// Random edits of two process documents, with wrong and stale arguments among them. An edit may be
// refused, also by a ZEMError, but it must leave the documents sound.
//
//   ZENTHRA_EDITOR_SEED    the first seed
//   ZENTHRA_EDITOR_SEEDS   how many seeds are run
//   ZENTHRA_EDITOR_STEPS   the number of edits for each
//   ZENTHRA_EDITOR_TRACE   when 1, each edit is printed before it is made

#include <array>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <random>

#include "ccp/ZEMQPFReparentService.h"
#include "flows/ZEMQPFLinkServices.h"
#include "platform/clipboard/ZEMCCP_Actor.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/runtime/ZEMError.h"
#include "simulation/DynamicActivities.h"
#include "tests/abuse/Soundness.h"
#include "tests/support/Products.h"
#include "tests/support/Sandbox.h"

namespace zenthra::test {
namespace {

constexpr const char* kPhysical = "PhysicalActivity";
constexpr const char16_t* kLive = u"live";
/// Beyond so many activities a document is pruned, which keeps the checks quick.
constexpr int kCrowd = 24;
constexpr unsigned kLongHistory = 5000;

unsigned Setting(const char* name, unsigned standard) {
  const char* text = std::getenv(name);
  return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : standard;
}

/// An object with its faces, which a caller may keep for longer than the object lasts.
struct Held {
  ZEMBaseUnknown_var object;
  ZEMIQPFAbstractActivity_var node = object;
  ZEMIQPFActivity_var activity = object;
  ZEMIQPFChildManagement_var tree = object;
  ZEMIQPFFlowMgt_var flows = object;
  ZEMIQPFProcessConstraintsMgt_var constraints = object;
  ZEMIQPFItemMgt_var items = object;
  ZEMIQPFResourceManagement_var resources = object;
  ZEMIQPFExecutionMgt_var executions = object;
  ZEMIQPFExecution_var execution = object;
  ZEMIQPFControlFlow_var controlFlow = object;
  ZEMIQPFProductFlow_var productFlow = object;
};

/// Where an argument comes from when it is a proper one.
enum class Kind {
  None,
  Node,
  Activity,
  Sibling,
  Successor,
  Root,
  Flow,
  Product,
  Execution,
  Foreign,
  Stray
};

struct Edit {
  const char* name;
  int weight;
  Kind first, second;
  std::function<void(Held& a, Held& b)> make;
};

class RandomEditor : public testing::TestWithParam<unsigned> {
 protected:
  RandomEditor() {
    const ZEMIProduct_var parts = SavedProduct("Parts"), tools = SavedProduct("Tools");
    for (_current = 0; _current < _documents.size(); ++_current) {
      ZEMDocumentServices::New("ZEMProcess", Document());
      Plan()->AddProducts(parts);
      Plan()->AddResources(tools);
      Save();
    }
  }

  ~RandomEditor() override {
    ZEMCCP_Actor::Clear();
    for (const auto& document : std::vector(ZEMSession::GetPtrSession()->Documents())) {
      ZEMDocumentServices::Remove(*document);
    }
  }

  /// Makes one edit, and says which.
  std::string Step() {
    _current = Below(_documents.size());
    if (Take(Plan()->GetAllRootActivities()).empty()) Plan()->CreateProcess("");
    const bool isCrowded = Members<ZEMIQPFAbstractActivity>(Document()).Size() > kCrowd;
    const Edit& edit = isCrowded ? _edits.front() : AnyEdit();
    Held a = Argument(edit.first, {});
    Held b = Argument(edit.second, a);
    const std::string text = std::string(edit.name) + "(" + Show(a) + ", " + Show(b) + ")";
    if (_traces) std::cerr << _current << ": " << text << '\n';
    try {
      edit.make(a, b);
    } catch (const ErrorPtr<ZEMError>& refusal) {
      if (_traces) std::cerr << "   refused: " << refusal.what() << '\n';
    }
    return text;
  }

  void EditAndCheck(unsigned steps) {
    for (unsigned step = 1; step <= steps && !HasFailure(); ++step) {
      SCOPED_TRACE("Seed " + std::to_string(GetParam()) + ", step " + std::to_string(step));
      SCOPED_TRACE(Step());
      Check();
    }
  }

  void Check() {
    for (_current = 0; _current < _documents.size(); ++_current) {
      ASSERT_NO_FATAL_FAILURE(ExpectSoundStructure(Document()));
      CheckTimes();
    }
  }

 private:
  std::size_t Below(std::size_t bound) { return _random() % bound; }
  int Number(int bound) { return static_cast<int>(Below(bound)); }
  bool OneIn(std::size_t cases) { return Below(cases) == 0; }

  template <class T>
  T OneOf(std::initializer_list<T> choices) {
    return choices.begin()[Below(choices.size())];
  }
  ZEMBaseUnknown_var AnyOf(const ObjectList& list) {
    return list.empty() ? ZEMBaseUnknown_var() : list[1 + Number(list.Size())];
  }

  const Edit& AnyEdit() {
    constexpr int kGreatestWeight = 12;
    for (;;) {
      const Edit& edit = _edits[Below(_edits.size())];
      if (Number(kGreatestWeight) < edit.weight) return edit;
    }
  }

  ZEMDocument_var& Document() { return _documents[_current]; }
  ZEMIQPFProcessContainer_var Plan() { return Document()->GetRootContainer(); }
  std::string Path() const { return _directory.Path(std::to_string(_current) + ".ZEMProcess"); }

  std::string Show(const Held& held) const {
    const ZEMIContainer* container = ContainerOf(held.object);
    const bool isForeign = container && container->GetDocument() != _documents[_current].get();
    return (isForeign ? "foreign " : "") + NameOf(held.object);
  }

  ZEMIProduct_var SavedProduct(const std::string& name) const {
    const ZEMIProduct_var product = NewProduct(name, {"One", "Two", "Three"});
    ZEMDocumentServices::SaveAs(*ZEMSpecGetObjectDocument(product),
                                _directory.Path(name + ".ZEMProduct"));
    return product;
  }

  static ZEMIQPFExecution_var LiveExecution(const ZEMIQPFExecutionMgt_var& root) {
    return root ? Adopt(root->FindExecution(kLive)) : ZEMIQPFExecution_var();
  }

  /// Unless a loop leaves them to the order of evaluation.
  bool HasComparableTimes() {
    return !HasCycle(Members<ZEMIQPFAbstractActivity>(Document()), Successors);
  }

  void CheckTimes() {
    if (HasComparableTimes()) ExpectFreshTimes(Document(), kLive, _hasRemovedLive[_current]);
  }

  ObjectList Candidates(Kind kind, const Held& first) {
    switch (kind) {
      case Kind::None:
        return {};
      case Kind::Node:
        return Members<ZEMIQPFAbstractActivity>(Document());
      case Kind::Activity:
        return Members<ZEMIQPFActivity>(Document());
      case Kind::Sibling:
        return ChildrenOf(first.node ? first.node->GetFatherActivity() : ZEMIQPFActivity_var());
      case Kind::Successor:
        return Successors(first.object);
      case Kind::Root:
        return Take(Plan()->GetAllRootActivities());
      case Kind::Flow:
        return OneIn(4) ? Members<ZEMIQPFProductFlow>(Document())
                        : Members<ZEMIQPFControlFlow>(Document());
      case Kind::Product: {
        const ZEMIProduct_var top =
            AnyOf(Take(OneIn(2) ? Plan()->GetProducts() : Plan()->GetResources()));
        return top ? top->ListChildren() : ObjectList();
      }
      case Kind::Execution:
        return {LiveExecution(AnyOf(Candidates(Kind::Root, first)))};
      case Kind::Foreign:
        return OfOtherProcesses(first);
      case Kind::Stray:
        return StrayFrom(first);
    }
    return {};
  }

  /// Mostly a proper one. Else an earlier argument, which may be of another kind, of the other
  /// document, removed or closed; or the first argument again; or nothing.
  Held Argument(Kind kind, const Held& first) {
    if (kind == Kind::None) return {};
    if (OneIn(8)) return _earlier[Below(_earlier.size())];
    if (OneIn(30)) return first;
    const Held held{AnyOf(Candidates(kind, first))};
    if (held.object && OneIn(3)) _earlier[Below(_earlier.size())] = held;
    return held;
  }

  const char* AnyType() {
    if (!OneIn(4)) return kPhysical;
    return OneOf({"Start", "Stop", "AndIn", "AndOut", "OrIn", "Switch", "Feeder", "Deliver",
                  "OrgProcess", "ControlFlow", "Unknown", ""});
  }

  std::string AnyFormat() { return OneOf({"", "", "QPF_IR", "QPF_IR", "Unknown"}); }

  void Save() { ASSERT_EQ(ZEMDocumentServices::SaveAs(*Document(), Path()), S_OK); }

  void Reopen() {
    // The executions taken up after the load make again what a removed one held.
    _hasRemovedLive[_current] = false;
    ZEMDocumentServices::Remove(*Document());
    ASSERT_EQ(ZEMDocumentServices::OpenDocument(Path(), Document()), S_OK);
  }

  /// Those of the live executions, by the root of their process, but of the activities named.
  std::map<std::string, std::string> LiveTimes(const std::map<std::string, std::string>& omitted) {
    std::map<std::string, std::string> times;
    if (!HasComparableTimes()) return times;
    if (HasLoopOfTimes(ExecutionsIn(Document(), kLive))) return times;
    for (const auto& root : Answering<ZEMIQPFExecutionMgt>(Take(Plan()->GetAllRootActivities()))) {
      if (LiveExecution(root)) {
        times[NameOf(root)] = TimesIn(
            kLive, root, [&](ObjectRef activity) { return !omitted.contains(NameOf(activity)); });
      }
    }
    return times;
  }

  /// The activities that a live execution shows from another process and that have no mirror in
  /// the live execution of their own, as when that one has been removed; each with its root.
  std::map<std::string, std::string> WithoutMirrors() {
    std::map<std::string, std::string> unmirrored;
    for (const auto& root : Answering<ZEMIQPFExecutionMgt>(Take(Plan()->GetAllRootActivities()))) {
      if (!LiveExecution(root)) continue;
      ObjectList pending = ChildrenOf(root);
      while (!pending.empty()) {
        const ZEMIQPFAbstractActivity_var activity = pending[pending.Size()];
        pending.RemovePosition(pending.Size());
        pending.AppendAll(ChildrenOf(activity));
        if (activity && ContainerOf(activity) != ContainerOf(root) &&
            Take(GetDynamicActivities(activity.get(), kLive)).empty()) {
          unmirrored[NameOf(activity)] = NameOf(activity->GetActivityRoot());
        }
      }
    }
    return unmirrored;
  }

  void SaveAndReopen() {
    const std::string before = Describe(Document());
    // What lacks a mirror that the load makes is compared apart.
    const std::map<std::string, std::string> withoutMirrors = WithoutMirrors(),
                                             times = LiveTimes(withoutMirrors);
    Save();
    Reopen();
    EXPECT_EQ(Describe(Document()), before);
    std::map<std::string, std::string> timesNow = LiveTimes(withoutMirrors);
    // Taken up after the load, an execution makes the mirrors that it lacks, and in another
    // process the execution that holds them: one made so is checked against a fresh one.
    const std::map<std::string, std::string> stillWithout = WithoutMirrors();
    for (const auto& [activity, root] : withoutMirrors) {
      if (!stillWithout.contains(activity) && !times.contains(root)) timesNow.erase(root);
    }
    EXPECT_EQ(timesNow, times);
  }

  void MoveFront(const ZEMIQPFExecution_var& execution) {
    using Run = ZEMIQPFExecution;
    for (int moves = 1 + Number(6); moves > 0; --moves) {
      const auto move =
          OneOf({&Run::Reset, &Run::StepNext, &Run::StepNext, &Run::StepInto, &Run::StepOut,
                 &Run::StepBack, &Run::StepBackInto, &Run::StepBackOut});
      std::invoke(move, execution.operator->());
    }
  }

  // Processes of one document that show each other's activities: the live executions keep the
  // mirrors of those in the executions of their own processes, and in step with the edits of all.

  /// The activities of the document that belong to another process than the first argument.
  ObjectList OfOtherProcesses(const Held& first) {
    const auto* own = first.node ? As<ZEMSpecObject>(first.node->GetActivityRoot()) : nullptr;
    ObjectList others;
    for (const ZEMIQPFAbstractActivity_var node : Members<ZEMIQPFAbstractActivity>(Document())) {
      if (As<ZEMSpecObject>(node->GetActivityRoot()) != own) others.Append(node);
    }
    return others;
  }

  /// The activities of the first argument's container that another process has taken in.
  ObjectList StrayFrom(const Held& first) {
    ObjectList strays;
    for (const ZEMIQPFAbstractActivity_var node : OfOtherProcesses(first)) {
      if (ContainerOf(node) == ContainerOf(first.node)) strays.Append(node);
    }
    return strays;
  }

  /// A new process, with a child to show elsewhere.
  void CreateProcessBeside() {
    const ZEMIQPFChildManagement_var root = Plan()->CreateProcess("");
    if (root) root->CreateChild(kPhysical);
  }

  /// The first is the one that prunes.
  std::vector<Edit> Edits() {
    using enum Kind;
    using Links = ZEMQPFLinkServices;
    using Reparent = ZEMQPFReparentService;
    using Clipboard = ZEMCCP_Actor;
    using Use = ZEMIQPFResourceManagement::ZEMQPFResourceLinkType;
#define EDIT(name, weight, first, second, call)                                                    \
  Edit {                                                                                           \
    name, weight, first, second, [&]([[maybe_unused]] Held& a, [[maybe_unused]] Held& b) { call; } \
  }
    return {
      EDIT("Remove", 3, Node, None, if (a.node) RemoveObject(a.object)),
          EDIT("RemoveFlow", 2, Flow, None,
               if (a.controlFlow || a.productFlow) RemoveObject(a.object)),
          EDIT("RemoveAllChildren", 1, Activity, None, a.tree->RemoveAllChildren()),
          EDIT("CreateProcess", 1, None, None, Plan()->CreateProcess(AnyType())),
          EDIT("CreateChild", 12, Activity, None, a.tree->CreateChild(AnyType())),
          EDIT("CreateTopChild", 8, Root, None, a.tree->CreateChild(AnyType())),
          EDIT("CreateNext", 6, Node, None, a.flows->CreateNextActivity(AnyType())),
          EDIT("CreatePrevious", 3, Node, None, a.flows->CreatePreviousActivity(AnyType())),
          EDIT("AddChild", 1, Activity, Node, a.tree->AddChild(b.object)),
          EDIT("SetCycleTime", 12, Activity, None,
               a.activity->SetSpecifiedCycleTime(Number(10) - 1)),
          EDIT("SetBeginning", 4, Activity, None, a.activity->SetSpecifiedBeginning(Number(5) - 1)),
          EDIT("SetLabel", 1, Node, None, a.node->SetLabel(OneOf({"", "Drill", "<\"&\n"}))),

          EDIT("Link", 10, Node, Sibling, Links::Link(a.flows, b.flows)),
          EDIT("LinkTo", 4, Node, Sibling, a.flows->LinkTo(b.object)),
          EDIT("LinkProductTo", 2, Node, Sibling, a.flows->LinkProductTo(b.flows)),
          EDIT("InsertOnControlFlow", 2, Node, Flow, a.flows->InsertOnControlFlow(b.controlFlow)),
          EDIT("InsertOnProductFlow", 2, Node, Flow, a.flows->InsertOnProductFlow(b.productFlow)),
          EDIT("InsertSwitchAfter", 1, Node, None, Links::InsertSwitchAfter(a.flows, b.flows)),
          EDIT("InsertOrInBefore", 1, Node, None, Links::InsertOrInBefore(a.flows, b.flows)),
          EDIT("Unlink", 4, Node, Successor, a.flows->RemoveControlFlowsWith(b.flows)),
          EDIT("UnlinkProducts", 2, Node, Successor, a.flows->RemoveProductFlowsWith(b.flows)),
          EDIT("UnlinkAll", 2, Node, None, a.flows->RemoveAllControlFlows()),
          EDIT("UnlinkAllProducts", 1, Node, None, a.flows->RemoveAllProductFlows()),

          EDIT("AddItem", 4, Activity, Product, a.items->AddItem(b.object)),
          EDIT("RemoveItem", 2, Activity, Product,
               a.items->RemoveItem(b.object, ZEMIQPFItemMgt::AnyAssignment)),
          EDIT("AddResource", 4, Activity, Product,
               a.resources->AddResource(b.object, Use(Number(6)), true)),
          EDIT("RemoveResource", 2, Activity, Product,
               a.resources->RemoveResource(b.object, Use(Number(6)))),
          EDIT("Constrain", 4, Activity, Activity,
               a.constraints->AddConstraint(b.node.get(), Number(5))),
          EDIT("Unconstrain", 2, Activity, Activity,
               a.constraints->RemoveConstraint(b.node.get(), Number(5))),

          EDIT("Reparent", 3, Node, Activity, Reparent::ReparentActivity(a.node, b.tree)),
          EDIT("ReparentList", 4, Node, Activity, ObjectList list{a.object};
               Reparent::ReparentActivityList(list, b.tree)),
          EDIT("ReparentToFlow", 3, Node, Flow,
               Reparent::ReparentActivityToFlow(a.node, b.controlFlow)),
          EDIT("ReparentUnderOrg", 1, Activity, Root,
               Reparent::ReparentActivityUnderOrgProcess(a.node, b.tree)),
          EDIT("Copy", 2, Node, None, Clipboard::Copy({a.object})),
          EDIT("CopyTwo", 2, Node, Sibling, Clipboard::Copy({a.object, b.object})),
          EDIT("Cut", 2, Node, Sibling, Clipboard::Cut({a.object, b.object})),
          EDIT("Paste", 5, Activity, None, Clipboard::Paste({a.object}, AnyFormat())),
          EDIT("Drag", 2, Node, Activity, Clipboard::Drag({a.object}, {b.object}, AnyFormat())),

          EDIT("Execute", 4, Root, None,
               a.executions->CreateExecution(kLive, Out(b.execution), true, nullptr)),
          EDIT("RemoveExecution", 1, Root, Execution,
               _hasRemovedLive[_current] = _hasRemovedLive[_current] || b.execution;
               a.executions->RemoveExecution(b.execution.get())),
          EDIT("Step", 5, Execution, None, MoveFront(a.execution)),

          EDIT("CreateProcessBeside", 1, None, None, CreateProcessBeside()),
          EDIT("ShowForeign", 4, Activity, Foreign, a.tree->AddChild(b.object)),
          EDIT("TakeInForeign", 2, Root, Foreign, a.tree->AddChild(b.object)),
          EDIT("TakeBack", 2, Root, Stray, a.tree->AddChild(b.object)),

          EDIT("Save", 1, None, None, Save()),
          EDIT("SaveAndReopen", 2, None, None, SaveAndReopen()),
          EDIT("Revert", 1, None, None, Reopen()),
    };
#undef EDIT
  }

  std::mt19937 _random{GetParam()};
  const bool _traces = Setting("ZENTHRA_EDITOR_TRACE", 0) != 0;
  TemporaryDirectory _directory;
  std::array<ZEMDocument_var, 2> _documents;
  std::size_t _current = 0;
  std::array<Held, 32> _earlier;
  /// Whether a live execution of the document has been removed since it was opened.
  std::array<bool, 2> _hasRemovedLive{};
  const std::vector<Edit> _edits = Edits();
};

TEST_P(RandomEditor, LeavesTheDocumentsSound) {
  EditAndCheck(Setting("ZENTHRA_EDITOR_STEPS", 500));
}

auto Seeds() {
  const unsigned first = Setting("ZENTHRA_EDITOR_SEED", 1);
  return testing::Range(first, first + Setting("ZENTHRA_EDITOR_SEEDS", 4));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditor, Seeds(), testing::PrintToStringParamName());

/// Some faults take thousands of edits to show. These seeds found some.
class LongHistory : public RandomEditor {};

TEST_P(LongHistory, LeavesTheDocumentsSound) { EditAndCheck(kLongHistory); }

INSTANTIATE_TEST_SUITE_P(Seeds, LongHistory, testing::Values(500733u, 500822u),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace zenthra::test
