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
#include <pugixml.hpp>
#include <random>
#include <set>

#include "ccp/ZEMQPFReparentService.h"
#include "flows/ZEMQPFLinkServices.h"
#include "platform/clipboard/ZEMCCP_Actor.h"
#include "platform/documents/DocumentFile.h"
#include "platform/exchange/ZEMIExportTypeManager.h"
#include "platform/exchange/ZEMIReporter.h"
#include "platform/process_interfaces/ZEMIQPFActivityTypeFactory.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/products/ZEMPrdServices.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/ZEMError.h"
#include "simulation/DynamicActivities.h"
#include "tests/abuse/Soundness.h"
#include "tests/support/Notifications.h"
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

  void Save() {
    ASSERT_EQ(ZEMDocumentServices::SaveAs(*Document(), Path()), S_OK);
    NoteSaved(Document());
  }

  void Reopen() {
    // The executions taken up after the load make again what a removed one held.
    _hasRemovedLive[_current] = false;
    ZEMDocumentServices::Remove(*Document());
    ASSERT_EQ(ZEMDocumentServices::OpenDocument(Path(), Document()), S_OK);
    ExpectAsItsFile(Document());
  }

  /// An execution held from an earlier step may lie in the other document, whose executions then
  /// lack the mirrors that lay in it.
  void NoteRemovedLive(const ZEMIQPFExecution_var& execution) {
    if (!execution) return;
    _hasRemovedLive[_current] = true;
    for (std::size_t index = 0; index < _documents.size(); ++index) {
      if (ZEMIContainer_var(execution)->GetDocument() == _documents[index].get()) {
        _hasRemovedLive[index] = true;
      }
    }
  }

  /// Those of the live executions, by the root of their process, but of the activities named.
  std::map<std::string, std::string> LiveTimes(const std::map<std::string, std::string>& omitted) {
    std::map<std::string, std::string> times;
    if (!HasComparableTimes()) return times;
    if (HasLoopOfTimes(ExecutionsIn(Document(), kLive))) return times;
    for (const auto& root : Answering<ZEMIQPFExecutionMgt>(RootsOf(Document()))) {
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
    for (const auto& root : Answering<ZEMIQPFExecutionMgt>(RootsOf(Document()))) {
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

  // Libraries: a library of types, and the process documents themselves, which a process may open
  // as libraries, its own included. Those that a process uses are closed, saved or not, and opened
  // again.

  std::string LibraryPath() const { return _directory.Path("Types.act"); }

  void OpenLibrary(const Held& root) {
    if (ZEMFileAccess(LibraryPath()) != 0) {
      ZEMDocument_var library;
      ZEMDocumentServices::New("act", library);
      const ZEMUnicodeString base = kPhysical;
      ZEMIQPFActivityTypeFactory_var(library->GetRootContainer())
          ->CreateActivityType("Drill", &base);
      ASSERT_EQ(ZEMDocumentServices::SaveAs(*library, LibraryPath()), S_OK);
    }
    const std::string others[] = {_directory.Path("0.ZEMProcess"), _directory.Path("1.ZEMProcess")};
    const std::string path = OneIn(2) ? LibraryPath() : others[Below(2)];
    ZEMIQPFActivityRoot_var(root.object)->GetLibrary(ZEMUnicodeString(path));
  }

  void CloseLibrary(const Held& root) {
    const ZEMIContainer* process =
        ZEMIQPFActivityRoot_var(root.object) ? ContainerOf(root.object) : nullptr;
    const TextList names = process ? process->ListCatalogNames() : TextList();
    if (names.empty()) return;
    const ZEMUnicodeString name = names[1 + Number(names.Size())];
    const ZEMDocument_var library = ZEMSession::GetPtrSession()->Find(name);
    if (!library || !library->HasFile()) return;
    if (OneIn(2)) {
      ASSERT_EQ(ZEMDocumentServices::Save(*library), S_OK);
      NoteSaved(library);
    } else if (const ZEMIQPFActivityTypeFactory_var types = library->GetRootContainer()) {
      const ZEMUnicodeString base = kPhysical;
      types->CreateActivityType("Bore", &base);
    }
    ZEMDocumentServices::Remove(*library);
    ZEMDocument_var reopened;
    ASSERT_EQ(ZEMDocumentServices::OpenDocument(std::string_view(name), reopened), S_OK);
    ExpectAsItsFile(reopened);
    std::ranges::replace(_documents, library, reopened);
  }

  void NoteSaved(const ZEMDocument_var& document) {
    _productsWhenSaved[document->StorageName().str()] = ProductsNow();
  }

  static bool IsAsItsFile(const ZEMDocument& document) {
    return document.HasFile() && WriteDocument(document) == ContentOf(document.StorageName().str());
  }

  /// What each product document holds: in memory while it is open, else in its file.
  std::string ProductsNow() const {
    std::string held;
    for (const char* name : {"Parts", "Tools"}) {
      const ZEMDocument_var products = OpenDocumentAt(ProductPath(name));
      held += products ? WriteDocument(*products) : ContentOf(ProductPath(name));
    }
    return held;
  }

  /// A document that has just been opened is saved: it is what its file holds, unless a document
  /// that it links to has changed since. A product document is one when it holds other products
  /// than when the process was saved, as after a new product was saved in it, or after a product
  /// was cut from it and it was closed unsaved: the load brings the instances in step with it.
  void ExpectAsItsFile(const ZEMDocument_var& document) {
    const std::string path = document->StorageName().str();
    const auto products = _productsWhenSaved.find(path);
    if (products != _productsWhenSaved.end() && products->second != ProductsNow()) return;
    for (const ZEMDocument_var& other : ZEMSession::GetPtrSession()->Documents()) {
      if (other->GetType() != "ZEMProcess" && !IsAsItsFile(*other)) return;
    }
    EXPECT_TRUE(IsAsItsFile(*document)) << path;
  }

  // Pastes after the source closed, and links that are refused.

  /// What a caller can read of the document, and how many features each of its containers holds.
  std::string Footprint() {
    std::string text = Describe(Document());
    std::vector<const ZEMIContainer*> pending{Document()->GetCompoundContainer()};
    while (!pending.empty()) {
      const ZEMIContainer* container = pending.back();
      pending.pop_back();
      text += std::to_string(container->CountFeatures()) + ' ';
      for (const auto& nested : container->Containers()) pending.push_back(nested.get());
    }
    return text;
  }

  /// Copies from this document, closes it with or without saving, pastes into the other, and opens
  /// this one again. What the paste could not re-link is reported, and no copy uses a dead product.
  void PasteAfterClosing(const Held& copied) {
    if (!copied.node || !ZEMCCP_Actor::Copy({copied.object})) return;
    if (OneIn(2)) Save();
    const std::size_t source = _current;
    ZEMDocumentServices::Remove(*Document());
    const ScopeExit reopen([&] {
      _current = source;
      ASSERT_EQ(ZEMDocumentServices::OpenDocument(Path(), Document()), S_OK);
    });
    _current = 1 - source;
    const ObjectList before = Members<ZEMIQPFActivity>(Document());
    const Held target{AnyOf(before)};
    if (!target.object) return;
    try {
      ZEMCCP_Actor::Paste({target.object}, OneOf({"QPF_IR", "QPFL_IR"}));
    } catch (const ErrorPtr<ZEMInternalError>& error) {
      EXPECT_THAT(error->GetMsgId(), testing::AnyOf("CCPReLinkError", "NoExternalReference"));
    }
    for (const auto& activity : Members<ZEMIQPFActivity>(Document())) {
      if (before.Contains(activity)) continue;
      ObjectList used = ItemsOf(activity);
      used.AppendAll(ResourcesOf(activity));
      for (const auto& product : used) {
        EXPECT_TRUE(IsAlive(product)) << NameOf(activity) << " uses a dead " << NameOf(product);
      }
    }
  }

  // User attributes that hold objects, and the product documents that the processes use.

  std::string ProductPath(const char* name) const {
    return _directory.Path(name + std::string(".ZEMProduct"));
  }

  /// Null while it is closed. Reading a link to it opens it again.
  static ZEMDocument_var OpenDocumentAt(const std::string& path) {
    for (const auto& document : ZEMSession::GetPtrSession()->Documents()) {
      if (document->StorageName() == path) return document;
    }
    return nullptr;
  }

  /// An activity or a product of either process document or of a product document, or anything held
  /// from before.
  ZEMBaseUnknown_var AnyObject() {
    if (OneIn(6)) return _earlier[Below(_earlier.size())].object;
    const ZEMDocument_var& process = _documents[OneIn(3) ? 1 - _current : _current];
    if (OneIn(2)) return AnyOf(Members<ZEMIQPFActivity>(process));
    const ZEMDocument_var products = OpenDocumentAt(ProductPath(OneOf({"Parts", "Tools"})));
    if (products && OneIn(2)) return AnyOf(PrdGiveDocRootProduct(products.get())->ListChildren());
    const ZEMIQPFProcessContainer_var plan = process->GetRootContainer();
    const ZEMIProduct_var top = AnyOf(Take(OneIn(2) ? plan->GetProducts() : plan->GetResources()));
    return top ? top->ListChildren().FirstOrEmpty() : ZEMBaseUnknown_var();
  }

  void SetObjectAttribute(const ZEMIQPFActivity_var& activity) {
    const TCKind kind =
        OneOf({tk_specobject, tk_component, tk_component, tk_list, tk_list, tk_external});
    const ZEMUnicodeString name = "Kind" + std::to_string(kind);
    if (!activity->HasAttribute(name)) activity->AddAttribute(name, kind, "");
    activity->SetAttributeValue(name, OneIn(8) ? CORBAAny() : CORBAAny(AnyObject()));
  }

  /// Closes a product document, saved or not, after a new product perhaps; or opens it again. The
  /// instances in the processes are then brought in step, as a host does, and as a load does.
  void CloseOrOpenProducts() {
    const std::string path = ProductPath(OneOf({"Parts", "Tools"}));
    if (const ZEMDocument_var products = OpenDocumentAt(path)) {
      if (OneIn(2)) PrdGiveDocRootProduct(products.get())->AddNewProduct("New");
      if (OneIn(2)) {
        ASSERT_EQ(ZEMDocumentServices::SaveAs(*products, path), S_OK);
      }
      ZEMDocumentServices::Remove(*products);
    } else {
      ZEMDocument_var reopened;
      ASSERT_EQ(ZEMDocumentServices::OpenDocument(path, reopened), S_OK);
    }
    for (const ZEMDocument_var& process : _documents) {
      for (const auto& container : process->GetCompoundContainer()->Containers()) {
        ZEMPrdPrivateServices::Compute(container);
      }
    }
  }

  /// The kinds of what the roots of both documents are told while the call runs.
  std::vector<std::string> HeardDuring(const std::function<void()>& call) {
    std::vector<std::string> heard;
    std::vector<std::pair<ZEMBaseUnknown_var, ZEMCallback>> listening;
    for (const ZEMDocument_var& document : _documents) {
      const ZEMIQPFProcessContainer_var plan = document->GetRootContainer();
      for (const auto& root : Take(plan->GetAllRootActivities())) {
        listening.emplace_back(root, Listen(root, [&](const ZEMQPFActivityNotification& told) {
                                 heard.push_back(KindOf(told));
                               }));
      }
    }
    const ScopeExit stop([&listening] {
      for (const auto& [root, callback] : listening) StopListening(root, callback);
    });
    call();
    return heard;
  }

  /// A link that the link services refuse leaves the document as it was, and tells nobody.
  void LinkOrRefuse(const Held& from, const Held& to) {
    const std::string before = Footprint();
    HRESULT result = S_OK;
    const std::vector<std::string> heard =
        HeardDuring([&] { result = ZEMQPFLinkServices::Link(from.flows, to.flows); });
    if (result == S_OK) return;
    EXPECT_THAT(heard, testing::ElementsAre()) << "refused with " << result;
    EXPECT_EQ(Footprint(), before) << "refused with " << result;
  }

  /// What the processes and the product documents hold.
  std::string Everything() const {
    std::string held = ProductsNow();
    for (const ZEMDocument_var& document : _documents) held += WriteDocument(*document);
    return held;
  }

  /// Cuts a product as a process shows it, alone or beside an activity. Such a cut is refused, and
  /// leaves every document as it was and tells nobody.
  void CutOrRefuse(const Held& beside, const Held& product) {
    const std::string before = Everything();
    bool isRefused = false;
    const std::vector<std::string> heard = HeardDuring([&] {
      try {
        ZEMCCP_Actor::Cut(OneIn(2) ? ObjectList{product.object}
                                   : ObjectList{beside.object, product.object});
      } catch (const ErrorPtr<ZEMInputError>& refusal) {
        EXPECT_EQ(refusal->GetMsgId(), "ShownFromElsewhere");
        isRefused = true;
      }
    });
    if (!isRefused) return;
    EXPECT_THAT(heard, testing::ElementsAre());
    EXPECT_TRUE(Everything() == before) << "changed by a refused cut";
  }

  /// Assigns a product of a product document itself, which may go unsaved.
  void AddProductAsResource(const ZEMIQPFResourceManagement_var& activity) {
    const ZEMDocument_var products = OpenDocumentAt(ProductPath(OneOf({"Parts", "Tools"})));
    if (!products) return;
    const ZEMBaseUnknown_var product = AnyOf(PrdGiveDocRootProduct(products.get())->ListChildren());
    activity->AddResource(product, ZEMIQPFResourceManagement::Process_Uses_Resource, true);
  }

  /// Texts that a file and an export must give back exactly, but for the zero that XML cannot hold.
  std::string AnyText() {
    return OneOf<std::string>({"Drill\r\nthen ream", "Bolt\rM8", " ", "\t both ends \n",
                               std::string("before\0after", 12), "Fr\xC3\xA4sen <&>"});
  }

  void SetText(const Held& a) {
    if (OneIn(2)) {
      a.node->SetLabel(AnyText());
    } else {
      a.node->SetDescription(AnyText());
    }
  }

  /// Every label that the exchange file holds is that of an activity of the document.
  void ExportExchangeFile() {
    const std::string path = _directory.Path("plan.vexl");
    const HRESULT result = FindExportType("ZEMProcess", "vexl")->ExportData(Document().get(), path);
    SessionReporter().Clear();
    if (FAILED(result)) return;
    pugi::xml_document file;
    ASSERT_TRUE(file.load_file(path.c_str()));
    std::multiset<std::string> labels;
    for (const ZEMIQPFAbstractActivity_var node : Members<ZEMIQPFAbstractActivity>(Document())) {
      std::string label = node->GetLabel().str();
      std::erase(label, '\0');
      labels.insert(label);
    }
    for (const pugi::xpath_node& found : file.select_nodes("//KRNFmiFunctionReference")) {
      const std::string name = found.node().attribute("name").value();
      EXPECT_EQ(found.node().child("PLM_ExternalID").text().get(), name);
      EXPECT_TRUE(labels.contains(name)) << testing::PrintToString(name);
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

          EDIT("PasteAfterClosing", 2, Node, None, PasteAfterClosing(a)),
          EDIT("LinkOrRefuse", 6, Node, Node, LinkOrRefuse(a, b)),
          EDIT("CutOrRefuse", 2, Activity, Product, CutOrRefuse(a, b)),

          EDIT("Execute", 4, Root, None,
               a.executions->CreateExecution(kLive, Out(b.execution), true, nullptr)),
          EDIT("RemoveExecution", 1, Root, Execution, NoteRemovedLive(b.execution);
               a.executions->RemoveExecution(b.execution.get())),
          EDIT("Step", 5, Execution, None, MoveFront(a.execution)),

          EDIT("OpenLibrary", 2, Root, None, OpenLibrary(a)),
          EDIT("CreateOfLibrary", 3, Activity, None, a.tree->CreateChild(OneOf({"Drill", "Bore"}))),
          EDIT("CloseLibrary", 1, Root, None, CloseLibrary(a)),
          EDIT("SetObjectAttribute", 4, Activity, None, SetObjectAttribute(a.activity)),
          EDIT("RemoveObjectAttribute", 1, Activity, None,
               a.activity->RemoveAttribute(OneOf({"Kind23", "Kind24", "Kind25", "Kind26"}))),
          EDIT("AddProductAsResource", 2, Activity, None, AddProductAsResource(a.resources)),
          EDIT("CloseOrOpenProducts", 1, None, None, CloseOrOpenProducts()),
          EDIT("SetText", 2, Node, None, SetText(a)),
          // An export takes as long as many edits.
          EDIT("ExportExchangeFile", 1, None, None, if (OneIn(4)) ExportExchangeFile()),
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
  /// What the product documents held when each document was last saved here.
  std::map<std::string, std::string> _productsWhenSaved;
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
