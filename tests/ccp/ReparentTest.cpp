/*
 * Checks moves of activities and resources through the static calls of ZEMQPFReparentService:
 * which are refused, what becomes of flows, constraints and uses, and which notifications are
 * sent. The classes at the top play other applications; they are bound as extensions, so the
 * service reaches them through interfaces, and they share static lists with the tests. A refusal
 * shows in the result of a single move, or as a code that the service keeps until RefusalCodes
 * fetches it, so codes are fetched before the next request. The fixtures give four unlinked
 * activities under one root, and for resources also a cell and a robot with a tool.
 */
#include <functional>

#include "assignments/positions/ZEMQPFPositionServices.h"
#include "ccp/ZEMQPFReparentService.h"
#include "foundation/ZEMQPFActivityNotification.h"
#include "foundation/interfaces/ZEMIQPFActivityModificationEvents.h"
#include "foundation/interfaces/ZEMIQPFActivityRootFactory.h"
#include "foundation/interfaces/ZEMIQPFApplicationCCPExit.h"
#include "foundation/interfaces/ZEMIQPFPosition_Object.h"
#include "foundation/interfaces/ZEMIQPFReparentResourceAppExit.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/documents/DataManagement.h"
#include "platform/process_interfaces/ZEMIPcsPosition.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"
#include "platform/products/HOVIState.h"
#include "platform/runtime/Binding.h"
#include "tests/ccp/Processes.h"
#include "tests/support/Notifications.h"
#include "tests/support/Sandbox.h"

namespace zenthra {

/// A data-management system to which everything is new. Its log names what a test gives it.
class NewDataStore : public ZEMBaseUnknown {
  ZEM_COMPONENT(NewDataStore);

 public:
  // The document's extension is its own data object, so an identifier that the service sets can be
  // read back from the document.
  ZEMKQDMDataObject_var CreateDataObject(const ZEMBaseUnknown_var&) { return this; }
  ZEMString GetIdentifier() { return _identifier; }
  void SetIdentifier(const ZEMString& identifier) { _identifier = identifier; }
  std::vector<ZEMKQDMLogObject> GetLogEntries() { return log; }

  // Shared by all documents; a test that fills it must clear it, or later moves would treat
  // entries of the same name as new.
  static inline std::vector<ZEMKQDMLogObject> log;

 private:
  ZEMString _identifier;
};

ZEM_IMPLEMENT(NewDataStore, Extension, ZEMBaseUnknown, "ZEMProcess");
ZEM_TIE(ZEMKQDMDataObjectFactory, NewDataStore);
ZEM_TIE(ZEMKQDMDataObject, NewDataStore);
ZEM_TIE(ZEMIQPFLogActivity, NewDataStore);

/// Another application's data on a product. It notes the copies that it is told of.
class ToolData : public ZEMBaseUnknown {
  ZEM_COMPONENT(ToolData);

 public:
  HRESULT FixCopiedResource(const ZEMIProduct_var&, ZEMIProduct_var& copy) {
    moved.Append(copy);
    return S_OK;
  }
  HRESULT UpdateAfterPaste(ZEMBaseUnknown_var&, ZEMBaseUnknown_var& extended, const ZEMFormat*,
                           ZEMBaseUnknown_Associations&, ObjectList*) {
    relinked.Append(extended);
    return S_OK;
  }

  // The class is bound to QPFVersionSU, so a product gets this data by carrying an extension of
  // that type.
  static void AddTo(const ZEMIProduct_var& product) {
    FeatureOf(product).AddExtension(*FindBuiltInStartUp(kProcessCatalog, "QPFVersionSU"),
                                    ContainerOf(product));
  }

  static inline ObjectList moved;
  static inline ObjectList relinked;
};

ZEM_IMPLEMENT(ToolData, Extension, ZEMBaseUnknown, "QPFVersionSU");
ZEM_TIE(ZEMIQPFReparentResourceAppExit, ToolData);
ZEM_TIE(ZEMIQPFApplicationCCPExit, ToolData);

// Also the mark of a placing state: ToolData uses features of the same type, and those lack this
// attribute.
inline const Attribute kPlaced("Placed");

/// A named 3D state of another application, which places one product.
class PlacingState : public HOVIState {
  ZEM_COMPONENT(PlacingState);

 public:
  // For a feature that is not a placing state the name is empty, and GetMovable below fails, so
  // ToolData's features place nothing.
  HRESULT GetName(ZEMUnicodeString& oName) override {
    oName = Placing() ? "Placing" : "";
    return S_OK;
  }
  HRESULT SetName(const ZEMUnicodeString&) override { return E_NOTIMPL; }
  HRESULT GetMovable(ZEMBaseUnknown_var& oMovable) override {
    oMovable = Placing() ? FeatureOf(this).GetSpecObject(kPlaced) : nullptr;
    return oMovable ? S_OK : E_FAIL;
  }
  HRESULT SetMovable(const ZEMBaseUnknown_var& movable) override {
    FeatureOf(this).SetSpecObject(kPlaced, movable);
    return S_OK;
  }
  HRESULT Reserved21() override { return E_NOTIMPL; }
  HRESULT Reserved22() override { return E_NOTIMPL; }
  HRESULT Reserved23(const ZEMBaseUnknown_var& product) override {
    told.Append(product);
    return S_OK;
  }
  HRESULT Reserved24() override { return E_NOTIMPL; }

  static ZEMSpecObject_var New(ObjectRef container, const ZEMBaseUnknown_var& product) {
    const auto state = FindBuiltInStartUp(kProcessCatalog, "QPFVersionSU")
                           ->Instanciate({}, As<ZEMIContainer>(container));
    state->AddAttribute("Placed", tk_external);
    state->SetSpecObject(kPlaced, product);
    return state;
  }

  static inline ObjectList told;

 private:
  bool Placing() { return FeatureOf(this).HasAttribute(kPlaced); }
};

ZEM_IMPLEMENT(PlacingState, DirectExtension, HOVIState, "QPFVersionSU");
ZEM_BOA(HOVIState, PlacingState);

}  // namespace zenthra

namespace zenthra::test {
namespace {

using Service = ZEMQPFReparentService;
using enum Service::Refusal;

// Both lists run in step, one code for each refused activity. Fetching them empties the service's
// store, so a second call gives none.
std::vector<int> RefusalCodes() {
  ObjectList activities;
  ZEMRawCollint codes;
  Service::GetReparentActivityErrors(activities, codes);
  EXPECT_EQ(activities.Size(), codes.Size());
  return {codes.begin(), codes.end()};
}

/// Gives the codes of the refusals.
std::vector<int> Move(ObjectList activities, ZEMIQPFChildManagement_var parent) {
  // A refusal does not make the call fail: it gives S_OK and leaves a code. E_FAIL is for requests
  // that cannot be judged at all, such as a parent without a type.
  EXPECT_EQ(Service::ReparentActivityList(activities, parent), S_OK);
  return RefusalCodes();
}

HRESULT Insert(ZEMIQPFAbstractActivity_var activity, ZEMIQPFControlFlow_var flow) {
  return Service::ReparentActivityToFlow(activity, flow);
}

class Reparent : public testing::Test {
 protected:
  Process process;
  Activity a = Add(process.root, "A");
  Activity b = Add(process.root, "B");
  Activity c = Add(process.root, "C");
  Activity t = Add(process.root, "T");
};

TEST_F(Reparent, AFlowIntoAnActivityWithSeveralFathersTakesNothingIn) {
  a->LinkTo(b);
  // Gives b a second father, t, beside the root; the flow from a now ends in a shared activity,
  // and c is turned away.
  ASSERT_TRUE(ZEMIQPFChildManagement_var(t)->AddChild(b));
  EXPECT_EQ(Insert(c, FlowFrom(a)), E_FAIL);
  EXPECT_THAT(RefusalCodes(), ElementsAre(NotAuthorized));
  EXPECT_EQ(Next(a), ObjectList{b});
}

TEST_F(Reparent, AnActivityLeavesItsChainAndIsPutBack) {
  a->LinkTo(b);
  b->LinkTo(c);
  // The single move turns away an activity that has flows; the list version used below takes it
  // out of its chain.
  EXPECT_EQ(Service::ReparentActivity(b, t), S_FALSE);

  std::vector<int> kinds;
  const ZEMCallback callback = Listen(process.root, [&](const ZEMQPFActivityNotification& told) {
    kinds.push_back(told.GetNotificationKind());
  });
  EXPECT_THAT(Move({b}, t), ElementsAre());
  StopListening(process.root, callback);
  // Searched for as an unbroken run, because the flows that are rerouted may be announced before
  // and after it.
  const int ofTheMove[] = {QPFSonModified, QPFActivityModified, QPFActivityInserted};
  EXPECT_FALSE(std::ranges::search(kinds, ofTheMove).empty()) << testing::PrintToString(kinds);
  EXPECT_EQ(Children(t), ObjectList{b});
  EXPECT_EQ(Next(a), ObjectList{c});

  EXPECT_THAT(Move({t}, b), ElementsAre(ParentIsDescendant));
  EXPECT_THAT(Move({t}, t), ElementsAre(BreaksPrecedence));
  EXPECT_THAT(RefusalCodes(), ElementsAre());

  // Two product flows run beside the control flow from a to c; the insertion must lead both
  // through b, as the pairs {b, b} and {c, c} show.
  for (int count = 0; count < 2; ++count)
    a->CreateProductOutput({})->LinkTo(c->CreateProductInput({}));
  EXPECT_EQ(Insert(b, FlowFrom(a)), S_OK);
  EXPECT_EQ(Next(a), ObjectList{b});
  EXPECT_EQ(Next(b), ObjectList{c});
  EXPECT_EQ(Consumers(a), (ObjectList{b, b}));
  EXPECT_EQ(Consumers(b), (ObjectList{c, c}));
  EXPECT_THAT(Children(t), ElementsAre());
}

TEST_F(Reparent, AMoveIsAnnouncedBeforeAndAfter) {
  using Sent = std::tuple<int, ZEMBaseUnknown_var, ZEMBaseUnknown_var>;
  std::vector<Sent> sent;
  const ZEMCallback callback = Listen(process.root, [&](const ZEMQPFActivityNotification& told) {
    sent.emplace_back(told.GetNotificationKind(), told.GetFather(), told.GetSon());
  });
  ASSERT_EQ(Service::ReparentActivity(b, t), S_OK);
  // Read after the move, because it is the new entry that the last notification must name.
  const ZEMBaseUnknown_var entry = FeatureOf(b).GetCfgFather()[1];
  // The entry that goes is part of the move, and not announced apart.
  EXPECT_THAT(sent,
              ElementsAre(Sent{QPFSonModified, process.root, b}, Sent{QPFActivityModified, t, {}},
                          Sent{QPFActivityInserted, entry, {}}));

  // One that the data-management system has never seen is itself what is inserted.
  NewDataStore::log = {{FeatureOf(c).GetName(), ZEMKQDMLogObject::State::New}};
  // The log goes by name: only c is entered as new, so b gets 0.
  EXPECT_EQ(Service::IsNewQ9Object(c), 1);
  EXPECT_EQ(Service::IsNewQ9Object(b), 0);
  sent.clear();
  ASSERT_EQ(Service::ReparentActivity(c, t), S_OK);
  // Cleared before the checks that can end the test, as the log is static.
  NewDataStore::log.clear();
  StopListening(process.root, callback);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), (Sent{QPFActivityInserted, c, {}}));
}

TEST_F(Reparent, TheProcessLeftHearsAllOfAMoveAndTheOneJoinedItsEnd) {
  const ZEMBaseUnknown_var other =
      ZEMIQPFActivityRootFactory_var(ContainerOf(process.root))->CreateActivityRoot({}, nullptr);
  const Activity u = Add(other, "U");
  const ZEMIQPFChildManagement_var plant =
      FindBuiltInStartUp(kProcessCatalog, "OrgProcess")->Instanciate({}, ContainerOf(process.root));
  // The first two are plain processes in one document, the third is organisational; each has its
  // own listener and its own list.
  const ZEMBaseUnknown_var roots[] = {process.root, other, plant};
  std::vector<int> heard[std::size(roots)];
  std::vector<ZEMCallback> callbacks;
  for (std::size_t at = 0; at < std::size(roots); ++at) {
    // Binds to the element and not to at, which changes as the loop runs.
    callbacks.push_back(Listen(roots[at], [&kinds = heard[at]](const auto& told) {
      kinds.push_back(told.GetNotificationKind());
    }));
  }
  const std::vector<int> all{QPFSonModified, QPFActivityModified, QPFActivityInserted};
  const std::vector<int> end{QPFActivityModified, QPFActivityInserted};
  const std::vector<int> none;
  // The rows build on each other: b goes from the root to t, then to u, then to plant, and the
  // last row starts from there with a new child of b. The activity is a function because that
  // child may only be made when its row comes up.
  const struct {
    const char* what;
    std::function<Activity()> activity;
    ZEMBaseUnknown_var parent;
    std::vector<int> heard[std::size(roots)];
  } moves[] = {
      {"within a process", [&] { return b; }, t, {all, none, none}},
      {"to another process", [&] { return b; }, u, {all, end, none}},
      {"under an organisational process", [&] { return b; }, plant, {none, all, end}},
      {"from beneath one", [&] { return Add(b, "Below"); }, t, {end, none, all}},
  };
  for (const auto& move : moves) {
    const Activity activity = move.activity();
    // Cleared after activity(), since creating Below may be announced too and is not part of the
    // move.
    for (auto& kinds : heard) kinds.clear();
    ASSERT_EQ(Service::ReparentActivity(activity, move.parent), S_OK) << move.what;
    EXPECT_EQ(Father(activity), move.parent) << move.what;
    EXPECT_THAT(heard, ElementsAre(move.heard[0], move.heard[1], move.heard[2])) << move.what;
  }
  for (std::size_t at = 0; at < std::size(roots); ++at) StopListening(roots[at], callbacks[at]);
}

TEST_F(Reparent, AnUncheckedMoveIgnoresFlowsAndIdentifiesTheNewEntry) {
  a->LinkTo(b);
  const ZEMUnicodeString identifier = "4711";
  // Unlike ReparentActivity, this call accepts a although it has a flow to b. The identifier ends
  // up in the data object of the document, which is NewDataStore.
  EXPECT_EQ(Service::HFReparentActivity(a, t, 0, &identifier), S_OK);
  EXPECT_EQ(Father(a), t);
  EXPECT_EQ(As<ZEMKQDMDataObject>(process.document)->GetIdentifier(), "4711");
}

TEST_F(Reparent, TheTypeOfTheParentMustAuthorizeTheActivity) {
  ZEMDocument_var document;
  ZEMDocumentServices::New("act", document);
  const ZEMIContainer_var library = document->GetRootContainer();
  const auto cell =
      ZEMIQPFContainer_var(library)->GetActivityType("")->CreateSubType("Cell", library);
  cell->SetAuthorizedChild("Drill");
  // The new type takes over its parent's permissions, so PhysicalActivity has to be withdrawn for
  // a to be refused.
  cell->RemoveAuthorizedChild("PhysicalActivity");
  const auto parent =
      As<ZEMIQPFChildManagement>(t)->AddChild(FeatureOf(cell).Instanciate({}, ContainerOf(t)));

  EXPECT_THAT(Move({a}, parent), ElementsAre(NotAuthorized));
  // With no type there is nothing to ask for permission, and the whole request fails instead of
  // giving a code.
  FeatureOf(parent).SetSpecObject(Keys::GetKeyPhysicalActivityActivityType, nullptr);
  ObjectList activities{a};
  ZEMIQPFChildManagement_var untyped = parent;
  EXPECT_EQ(Service::ReparentActivityList(activities, untyped), E_FAIL);
  EXPECT_EQ(Father(a), process.root);
  FeatureOf(parent).SetSpecObject(Keys::GetKeyPhysicalActivityActivityType, cell);
  Clipboard::Copy({a});
  EXPECT_THAT(Clipboard::Paste({parent}), ElementsAre());
  EXPECT_THAT(Children(parent), ElementsAre());
}

TEST_F(Reparent, AnActivityNeverGoesIntoItself) {
  const Activity shared = Add(a, "Shared");
  // Shared now lies under both a and b, so a search upwards from Below must follow every father to
  // meet a.
  As<ZEMIQPFChildManagement>(b)->AddChild(shared);
  EXPECT_EQ(Service::ReparentActivity(a, a), S_FALSE);
  EXPECT_EQ(Service::ReparentActivity(a, Add(shared, "Below")), S_FALSE);
  EXPECT_EQ(Father(a), process.root);
}

TEST_F(Reparent, ARefusedMoveKeepsAllFlows) {
  a->LinkTo(b);
  const Process other;
  const Activity first = Add(other.root, "First");
  const ZEMBaseUnknown_var second = first->CreateNextActivity("PhysicalActivity");

  EXPECT_THAT(Move({a}, other.root), ElementsAre(CannotBeMoved));
  EXPECT_EQ(Insert(a, FlowFrom(first)), S_FALSE);
  EXPECT_THAT(RefusalCodes(), ElementsAre(CannotBeMoved));
  EXPECT_EQ(Next(first), ObjectList{second});

  // Between a and b, c would come before b, for which it waits.
  MakeWait(c, b, Start_Constraint);
  EXPECT_EQ(Insert(c, FlowFrom(a)), E_FAIL);
  // Now a waits for t, so t cannot follow a. Two requests were refused, but one code is there to
  // fetch.
  MakeWait(a, t, End_Constraint);
  EXPECT_EQ(Insert(t, FlowFrom(a)), E_FAIL);
  EXPECT_THAT(RefusalCodes(), ElementsAre(BreaksPrecedence));
  EXPECT_EQ(Next(a), ObjectList{b});
}

TEST_F(Reparent, NothingThatTheParentWaitsForMayGoUnderIt) {
  const Activity inA = Add(a, "InA");
  const Activity inB = Add(b, "InB");
  MakeWait(t, b);
  // The wait runs through children: t waits for b, whose child InB waits for InA in a. So a has to
  // come before t and cannot be part of it, nor of InT beneath it.
  MakeWait(inB, inA, Start_Constraint);
  EXPECT_THAT(Move({a}, Add(t, "InT")), ElementsAre(BreaksPrecedence));
  // Only the exact value TRUE lifts the start and end constraints; these two leave them in force.
  for (const char* notExactly : {"true", "1"}) {
    const ScopedEnvironment allConstraints("DISABLE_START_END_CONSTRAINTS", notExactly);
    EXPECT_THAT(Move({a}, t), ElementsAre(BreaksPrecedence)) << notExactly;
  }
  {
    // Without the start constraint between InB and InA nothing ties t to a. This case comes last
    // because it really moves a.
    const ScopedEnvironment onlyPrecedence("DISABLE_START_END_CONSTRAINTS", "TRUE");
    EXPECT_THAT(Move({a}, t), ElementsAre());
  }
}

TEST_F(Reparent, NothingThatWaitsForTheParentThroughOthersMayGoUnderIt) {
  MakeWait(Add(a, "InA"), b);
  MakeWait(b, t);
  // InA waits for b and b for t, so a is refused. The refusal does not hold up the rest of the
  // list: c still moves.
  EXPECT_THAT(Move({a, c}, t), ElementsAre(BreaksPrecedence));
  EXPECT_EQ(Children(t), ObjectList{c});
}

TEST(ReparentOrganised, ASubtreeChangesItsProcessAsAWhole) {
  const Process plant("OrgProcess");
  const auto create = [&](const char* type) {
    return ZEMBaseUnknown_var(As<ZEMIQPFChildManagement>(plant.root)->CreateChild(type));
  };
  const ZEMBaseUnknown_var shop = create("OrgProcess");
  const ZEMBaseUnknown_var first = create("PhysicalActivity");
  const ZEMBaseUnknown_var second = create("PhysicalActivity");
  const Activity station = Add(first, "Station");
  const Activity step = Add(station, "Step");

  EXPECT_THAT(Move({station}, second), ElementsAre());
  // Inside a physical process FatherOf gives that process, not the activity just above: step lies
  // under station, but belongs to second.
  EXPECT_EQ(second, FatherOf(step));
  // Nothing of station may still belong to its old process, or it would be deleted with it.
  RemoveObject(first);

  EXPECT_EQ(Service::ReparentActivity(shop, second), S_FALSE);
  EXPECT_THAT(Move({shop}, second), ElementsAre(OrgProcessUnderPhysical));
  EXPECT_THAT(Move({station}, shop), ElementsAre());
  EXPECT_EQ(shop, FatherOf(station));
  // Under an organisational process station becomes a process itself, so step now belongs to it,
  // and it has a start and a stop of its own.
  EXPECT_EQ(station, FatherOf(step));
  EXPECT_EQ(Children(station, "Start").Size() + Children(station, "Stop").Size(), 2);
  EXPECT_THAT(Children(second), ElementsAre());

  EXPECT_EQ(Service::ReparentActivityUnderOrgProcess(step, Process("OrgProcess").root), E_FAIL);
  EXPECT_EQ(Service::ReparentActivityUnderOrgProcess(step, shop), S_OK);
  EXPECT_EQ(shop, FatherOf(step));
}

/// "From>To" for each control flow and "From~To" for each product flow between the activities of a
/// document, by label; an end in another document is marked so.
std::vector<std::string> FlowsIn(const ZEMDocument_var& document) {
  // The mark shows an end that lies in another document, which is how a flow leading back to the
  // source would appear.
  const auto name = [&](const ZEMIQPFAbstractActivity_var& end) {
    const bool isHere = ZEMSpecGetObjectDocument(end) == document.get();
    return Label(end).str() + (isHere ? "" : " elsewhere");
  };
  std::vector<std::string> flows;
  const ZEMIQPFProcessContainer_var plan = document->GetRootContainer();
  for (const ZEMIQPFChildManagement_var root : Take(plan->GetAllRootActivities())) {
    ObjectList below = Take(GetAllDescendance(root.get(), u"PhysicalActivity"));
    below.Append(root);
    for (const Activity& activity : Answering<ZEMIQPFFlowMgt>(below)) {
      for (const auto& next : Next(activity)) {
        flows.push_back(name(activity) + ">" + name(next));
      }
      for (const auto& consumer : Consumers(activity)) {
        flows.push_back(name(activity) + "~" + name(consumer));
      }
    }
  }
  std::ranges::sort(flows);
  return flows;
}

TEST(ReparentOrganised, AnActivityThatBecomesAProcessLeavesItsChainClosedBehindIt) {
  using Request = std::function<HRESULT(const Activity&, ObjectRef)>;
  const std::pair<const char*, Request> requests[] = {
      {"under an organisational process",
       [](const Activity& activity, ObjectRef parent) {
         return Service::ReparentActivityUnderOrgProcess(activity, parent);
       }},
      {"unchecked", [](const Activity& activity, ObjectRef parent) {
         return Service::HFReparentActivity(activity, parent, 0, nullptr);
       }}};
  for (const auto& [name, request] : requests) {
    SCOPED_TRACE(name);
    const Process plant("OrgProcess"), elsewhere;
    const Activity line = As<ZEMIQPFChildManagement>(plant.root)->CreateChild("PhysicalActivity");
    const Activity before = Add(line, "Before"), leaving = Add(line, "Leaving");
    const Activity after = Add(line, "After");
    before->LinkTo(leaving);
    leaving->LinkTo(after);
    leaving->LinkProductTo(after);

    ASSERT_EQ(request(leaving, plant.root), S_OK);
    // From Before>Leaving>After only Before>After is left. The product flow from Leaving to After
    // is gone without a replacement, as Before had none into Leaving.
    EXPECT_THAT(Next(before), ElementsAre(after));
    EXPECT_THAT(Next(leaving), ElementsAre());
    EXPECT_THAT(Consumers(leaving), ElementsAre());
    EXPECT_THAT(leaving->GetPreviousActivities(""), ElementsAre());

    // What the line holds is copied with it; none of it may lead back to the activity that left.
    Clipboard::Copy({line});
    ASSERT_EQ(Clipboard::Paste({elsewhere.root}).Size(), 1);
    EXPECT_THAT(FlowsIn(plant.document), ElementsAre("Before>After"));
    const std::vector<std::string> pasted = FlowsIn(elsewhere.document);
    // One flow is expected, whatever the labels of its ends, but both must lie in the pasted
    // document.
    EXPECT_THAT(pasted, ElementsAre(testing::Not(testing::HasSubstr("elsewhere"))));

    const TemporaryDirectory directory;
    // The flows are read before the loop closes the documents, and compared with those of each
    // file opened again.
    for (const auto& [document, flows] : {std::pair(plant.document, FlowsIn(plant.document)),
                                          std::pair(elsewhere.document, pasted)}) {
      const std::string path = directory.Path(std::to_string(document->GetId()) + ".ZEMProcess");
      ASSERT_EQ(ZEMDocumentServices::SaveAs(*document, path), S_OK);
      ZEMDocumentServices::Remove(*document);
      ZEMDocument_var reopened;
      ASSERT_EQ(ZEMDocumentServices::OpenDocument(path, reopened), S_OK);
      EXPECT_EQ(FlowsIn(reopened), flows);
    }
  }
}

TEST(ReparentOrganised, ANodeNeverGoesWhereItCouldNotBeListed) {
  const Process plant("OrgProcess");
  const ZEMBaseUnknown_var line =
      As<ZEMIQPFChildManagement>(plant.root)->CreateChild("PhysicalActivity");
  Add(line, "Step");
  const ZEMIQPFAbstractActivity_var start = Children(line, "Start")[1];

  // Even the unchecked move refuses a start node here, with S_FALSE, and leaves it where it was.
  EXPECT_EQ(Service::HFReparentActivity(start, plant.root, 0, nullptr), S_FALSE);
  EXPECT_EQ(start->GetFatherActivity(), line);
  EXPECT_EQ(Children(line, "Start"), ObjectList{start});
  EXPECT_EQ(Children(plant.root), ObjectList{line});
}

class ReparentResource : public Reparent {
 protected:
  // The service takes two fathers and fails if they differ, so both are the same here.
  HRESULT MoveUnder(const ZEMIProduct_var& resource, const ZEMIProduct_var& father) const {
    return Service::ReparentResource(resource, father, father, process.contexts);
  }

  ZEMIProduct_var cell = process.AddResource(NewProduct("Cell"));
  ZEMIProduct_var robot = process.AddResource(NewProduct("Robot", {"Tool"}));
  ZEMIProduct_var tool = robot->ListChildren()[1];
};

TEST_F(ReparentResource, AllUsesGoOverToTheCopy) {
  // The uses are spread out: the same process, another one, an organisational one, an attached
  // item and a position. All have to be found from the resource that moves.
  const Activity elsewhere = Add(process.contexts->CreateProcess(""), "Elsewhere");
  const Activity organised = Add(Add(process.contexts->CreateProcess("OrgProcess"), "Line"), "Cut");
  Use(a, robot, LinkType::Process_Runs_On_Resource);
  Use(elsewhere, tool);
  Use(organised, tool, LinkType::Process_Runs_On_Resource);
  Assign(b, tool, ZEMIQPFItemMgt::Attach);
  Handle<ZEMIQPFPosition_Object> created;
  ZEMQPFPositionServices::CreateEmptyPositionObject(process.document.get(), Out(created));
  const ZEMIPcsPosition_var position = created;
  position->SetComponent(tool.get());
  ZEMIMovable_var(cell)->SetAbsPosition(Placement(90, 5, 0, 0));
  ZEMIMovable_var(robot)->SetAbsPosition(Placement(0, 1, 2, 3));
  cell->AddNewProduct("Robot");  // It has the robot's instance name.

  ASSERT_EQ(MoveUnder(robot, cell), S_OK);

  // Child 1 is the Robot added above, so the copy is 2.
  const ZEMIProduct_var copy = cell->ListChildren()[2];
  const ObjectList copiedTool = copy->ListChildren();
  EXPECT_EQ(Resources(a, LinkType::Process_Runs_On_Resource), ObjectList{copy});
  EXPECT_EQ(Resources(elsewhere), copiedTool);
  EXPECT_EQ(Resources(organised, LinkType::Process_Runs_On_Resource), copiedTool);
  EXPECT_EQ(Items(b, ZEMIQPFItemMgt::Attach), copiedTool);
  ZEMBaseUnknown_var component;
  position->GetComponent(Out(component));
  EXPECT_EQ(component, copiedTool[1]);
  // The place in space is kept, although the cell is turned and shifted: the copy's position
  // relative to it must be worked out anew.
  EXPECT_THAT(ZEMIMovable_var(copy)->GetAbsPosition(), IsPlacement(0, 1, 2, 3));
  EXPECT_EQ(Take(process.contexts->GetResources()), ObjectList{cell});
  EXPECT_EQ(MoveUnder(copy, cell), S_FALSE);

  ASSERT_EQ(MoveUnder(copiedTool[1], cell), S_OK);
  EXPECT_THAT(copy->ListChildren(), ElementsAre());
  // The tool comes third, after the added Robot and the copy, and the use follows it a second
  // time.
  EXPECT_EQ(Resources(elsewhere), ObjectList{cell->ListChildren()[3]});
}

TEST_F(ReparentResource, NamedStatesPlaceTheCopies) {
  const ZEMSpecObject_var ofRobot = PlacingState::New(ContainerOf(process.root), robot);
  const ZEMSpecObject_var ofTool = PlacingState::New(ContainerOf(process.root), tool);
  ASSERT_EQ(MoveUnder(robot, cell), S_OK);

  const ZEMIProduct_var copy = cell->ListChildren()[1];
  const ZEMBaseUnknown_var copiedTool = copy->ListChildren()[1];
  EXPECT_EQ(ofRobot->GetSpecObject(kPlaced), copy);
  EXPECT_EQ(ofTool->GetSpecObject(kPlaced), copiedTool);
  EXPECT_THAT(PlacingState::told, testing::UnorderedElementsAre(copy, copiedTool));
}

TEST_F(ReparentResource, TheDataOfOtherApplicationsIsToldOfNewResources) {
  const Process other;
  // Made from the same reference product, so the paste reuses this robot. The data sits on its
  // tool, and is told although the activity names only the robot.
  const ZEMIProduct_var otherTool =
      other.AddResource(robot->GetReferenceProduct())->ListChildren()[1];
  ToolData::AddTo(otherTool);
  Use(a, robot);
  Clipboard::Copy({a});
  Clipboard::Paste({other.root}, "QPF_R");
  EXPECT_EQ(ToolData::relinked, ObjectList{otherTool});

  ToolData::AddTo(robot);
  ToolData::AddTo(tool);
  MoveUnder(robot, cell);
  EXPECT_EQ(ToolData::moved, cell->ListAllChildren());
}

TEST_F(ReparentResource, ARefusedMoveChangesNeitherTheTreeNorTheClipboard) {
  Use(a, robot);
  Clipboard::Copy({a});
  const ZEMIProduct_var other = process.AddResource(NewProduct("Other"));
  EXPECT_EQ(MoveUnder(robot, robot), E_FAIL);
  EXPECT_EQ(MoveUnder(robot, tool), E_FAIL);
  EXPECT_EQ(Service::ReparentResource(robot, cell, other, process.contexts), E_FAIL);
  EXPECT_THAT(InstanceNames(robot->GetFatherProduct()->ListAllChildren()),
              ElementsAre("Cell.1", "Robot.1", "Tool.1", "Other.1"));
  // The clipboard was filled before the refused moves and still names robot; the paste shows that
  // they did not empty it.
  EXPECT_EQ(Resources(Clipboard::Paste({t})[1]), ObjectList{robot});
}

}  // namespace
}  // namespace zenthra::test
