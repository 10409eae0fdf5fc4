// Pasting into another document, whose products the copies must come to name.

#include "assignments/positions/ZEMQPFPositionServices.h"
#include "ccp/ZEMEQPFCCPLinkResolver.h"
#include "ccp/ZEMProcessCopyServices.h"
#include "ccp/ZEMQPFPasteFormat.h"
#include "foundation/ZEMPrivateProcessUtilities.h"
#include "foundation/interfaces/ZEMIPcsPositionMgt.h"
#include "foundation/interfaces/ZEMIQPFCCPPostAction.h"
#include "foundation/interfaces/ZEMIQPFPosition_Object.h"
#include "platform/clipboard/ZEMICutAndPastable.h"
#include "platform/frame/Dialogs.h"
#include "platform/frame/ZEMRecord.h"
#include "platform/process_interfaces/ZEMIPcsPosition.h"
#include "platform/process_interfaces/ZEMIQPF3DStateCondition.h"
#include "platform/process_interfaces/ZEMIQPFActivity3DContext.h"
#include "platform/process_interfaces/ZEMIQPFActivitySpecification.h"
#include "platform/process_interfaces/ZEMIQPFTreeTabSettingAtt2.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/ZEMObject.h"
#include "tests/ccp/Processes.h"
#include "tests/support/Sandbox.h"

namespace zenthra {

// Bound below to PhysicalActivity, so a paste can find it on the activities it makes. The results
// are static because the tests never hold the instance that is called.
class CountingPostAction : public ZEMBaseUnknown {
  ZEM_COMPONENT(CountingPostAction);

 public:
  HRESULT ExecuteAfterPaste(ZEMBaseUnknown_Associations&, const ZEMFormat*, ObjectList*) {
    ++calls;
    // Asked while the paste still runs, since the formats offered then differ from those offered
    // once it is over.
    offered = ZEMICutAndPastable_var(ContainerOf(this))->ListPasteFormats();
    return S_OK;
  }

  static inline int calls = 0;
  /// What the container of the activity offers while the paste runs.
  static inline FormatList offered;
};

ZEM_IMPLEMENT(CountingPostAction, Extension, ZEMBaseUnknown, "PhysicalActivity");
ZEM_TIE(ZEMIQPFCCPPostAction, CountingPostAction);

/// Another library's helper. It takes part only when a test gives it flags.
class GuestHelper : public ZEMBaseUnknown {
  ZEM_COMPONENT(GuestHelper);

 public:
  HRESULT BeginSolve(ZEMIQPFCCPLinkResolver*, ZEMDocument*) { return S_OK; }
  HRESULT GetSolverFlags(unsigned char* oFlags) {
    *oFlags = flags;
    return S_OK;
  }
  HRESULT GetSolution(ZEMIQPFCCPLinkResolver*, ZEMBaseUnknown*, unsigned char, unsigned char,
                      ZEMDocument* target, ZEMBaseUnknown** oCandidate, unsigned char* oScore) {
    // Score 0 plays a helper that fails, which the resolver must survive.
    if (score == 0) ZEMError::Throw(MakeError<ZEMInternalError>("Broken", ""));
    *oScore = score;
    // The candidate is the target document itself. No product search would give that, so a test
    // can tell the guest's answer from the resolver's own.
    return QueryInto(target, oCandidate);
  }
  HRESULT ReportErrors(ZEMIQPFCCPLinkResolver*) { return S_FALSE; }

  // Disabled by default, so that the other pastes of this program are resolved as if the helper
  // were absent.
  static inline unsigned char flags = ZEMIQPFCCPSolverHelper::kDisabled;
  static inline unsigned char score = 0;
};

ZEM_IMPLEMENT(GuestHelper, Extension, ZEMBaseUnknown, "GuestHelperType");
ZEM_TIE(ZEMIQPFCCPSolverHelper, GuestHelper);

}  // namespace zenthra

namespace zenthra::test {
namespace {

// Two documents: the source has activity A and a Car with one Wheel as items, the target only an
// empty process. Nothing is assigned to A yet; that is left to the tests.
class Relink : public testing::Test {
 protected:
  /// The key and the parameter of what a paste throws.
  std::vector<std::string> Thrown(const char* format) {
    // An empty vector means that the paste went through. Other kinds of exception are not caught
    // here and fail the test.
    try {
      Clipboard::Paste({target.root}, format);
    } catch (const ErrorPtr<ZEMInternalError>& error) {
      return {error->GetMsgId(), error->GetNLSRequestParams()[1].str()};
    }
    return {};
  }

  // Declared before what is built from them: a needs source.root, car needs source and carModel,
  // wheel needs car.
  Process source;
  Process target;
  Activity a = Add(source.root, "A");
  ZEMIProduct_var carModel = NewProduct("Car", {"Wheel"});
  ZEMIProduct_var car = source.AddItem(carModel);
  ZEMIProduct_var wheel = car->ListChildren()[1];
};

TEST_F(Relink, AProductIsBroughtInOnceAndThenReusedWithOneWarning) {
  // Registered by address below, so frame and editor must both be unregistered before this test
  // ends and they are destroyed.
  ZEMApplicationFrame frame;
  ZEMFrmEditor editor(target.document);
  ZEMApplicationFrame::SetFrame(&frame);
  ZEMFrmEditor::SetCurrentEditor(&editor);
  std::vector<std::string> dialogs;
  SetHostObserver([&](const HostRequest& request) {
    if (request.name == "ZEMDlgNotify") dialogs.push_back(request.text.str());
  });
  Assign(a, car);
  Assign(a, wheel);
  Clipboard::Copy({a});
  // count is how many top products the target should hold. The copy must name the last of them and
  // its first child, in the order of assignment.
  const auto pasteAndExpectUnder = [&](int count) {
    const ZEMBaseUnknown_var copy = Clipboard::Paste({target.root}, "QPF_I")[1];
    const ObjectList products = Take(target.contexts->GetProducts());
    ASSERT_EQ(products.Size(), count);
    const ZEMIProduct_var top = products[count];
    EXPECT_EQ(Items(copy), (ObjectList{top, top->ListChildren()[1]}));
  };

  pasteAndExpectUnder(1);
  EXPECT_THAT(dialogs, ElementsAre());
  // The second paste finds the car that is already there, reuses it and warns once.
  pasteAndExpectUnder(1);
  EXPECT_THAT(dialogs, ElementsAre(testing::MatchesRegex("Paste Warning\n.*not copied: Car.1")));
  {
    // A session that is being recorded may be kept quiet, by any value.
    ZEMRecord::GetMain()->SetMode(ZEMRecord::Mode::Capture);
    const ScopedEnvironment quiet("KRZ_DISABLE_CCP_WARNING", "0");
    pasteAndExpectUnder(1);
    ZEMRecord::GetMain()->SetMode(ZEMRecord::Mode::Off);
  }
  // With capture off and the variable gone, the warning is back. Of four pastes only the second
  // and this one showed a dialog, hence 2.
  pasteAndExpectUnder(1);
  EXPECT_EQ(dialogs.size(), 2);
  ZEMIQPFTreeTabSettingAtt2_var(ZEMInstantiateComponent("ZEMQPFTreeTabSettingCtrl"))
      ->SetPasteSameInstance(1);
  pasteAndExpectUnder(2);

  // The setting outlives the control it was made through, so it has to be put back for later
  // tests.
  ZEMIQPFTreeTabSettingAtt2_var(ZEMInstantiateComponent("ZEMQPFTreeTabSettingCtrl"))
      ->SetPasteSameInstance(0);
  SetHostObserver({});
  ZEMFrmEditor::SetCurrentEditor(nullptr);
  ZEMApplicationFrame::SetFrame(nullptr);
}

TEST_F(Relink, ALinkThatCannotBeResolvedIsReportedAfterThePaste) {
  const ZEMIProduct_var loose = ZEMIAsmPiecesFactory_var(ContainerOf(car))->CreateProduct("P1");
  As<ZEMIQPFItemMgt>(a)->AddItem(loose);
  Clipboard::Copy({a});

  EXPECT_THAT(Thrown("QPF_I"), ElementsAre("CCPReLinkError",
                                           "\nNo match were found in the current document for :\n"
                                           "  => P1 used by Activity (unknown) as an item.\n"));
  // The error comes after the copy is made: it stays in the target and still names the product of
  // the source.
  EXPECT_EQ(Items(Children(target.root)[1]), ObjectList{loose});
  // Even a paste that throws must leave the stage here and take its resolver off the target
  // document.
  EXPECT_EQ(ZEMPrivateProcessUtilities::ccp_stage, kPastingFiltered);
  EXPECT_FALSE(ZEMEQPFCCPLinkResolver::GetResolver(target.document.get()));
  EXPECT_THAT(Thrown("QPFI_I"), ElementsAre());
}

TEST_F(Relink, AProductThatOnlyTheSourceHasCannotBeBroughtIn) {
  As<ZEMIQPFItemMgt>(a)->AddItem(car->GetFatherProduct()->AddNewProduct("Local"));
  Clipboard::Copy({a});
  EXPECT_THAT(Thrown("QPF_I"), ElementsAre("NoExternalReference", testing::EndsWith("=> Local")));
}

// Runs six rounds, three ways of closing the source times two formats. Only a source that was
// saved can still give its products to the paste; from an unsaved one the links are lost and
// reported.
TEST_F(Relink, APasteAfterTheSourceClosedKeepsNothingOfIt) {
  const TemporaryDirectory directory;
  enum Closing { Unsaved, Saved, Reopened };
  for (const Closing closing : {Unsaved, Saved, Reopened}) {
    for (const char* format : {"QPF_IR", "QPFL_IR"}) {
      SCOPED_TRACE(testing::Message() << format << ", closed " << closing);
      // Hides the fixture's source, because each round closes its own. carModel is shared and
      // stays open.
      Process source;
      const Activity step = Add(source.root, "Step");
      const ZEMIProduct_var item = source.AddItem(carModel)->ListChildren()[1];
      Assign(step, item);
      Produce(step, item);
      Use(step, source.AddResource(NewProduct("Robot")));
      const std::string sourceFile = directory.Path("S.ZEMProcess");
      if (closing != Unsaved) {
        ASSERT_EQ(ZEMDocumentServices::SaveAs(*source.document, sourceFile), S_OK);
      }
      // Read before the document is removed; it is needed for the expected message and for the
      // search in the saved target.
      const std::string sourceName = source.document->StorageName().str();
      Clipboard::Copy({step});
      ZEMDocumentServices::Remove(*source.document);
      ZEMDocument_var reopened;
      if (closing == Reopened) {
        ASSERT_EQ(ZEMDocumentServices::OpenDocument(sourceFile, reopened), S_OK);
      }

      Process target;
      const auto pasted = [&] {
        try {
          const ObjectList copies = Clipboard::Paste({target.root}, format);
          EXPECT_EQ(copies.Size(), 1);
        } catch (const ErrorPtr<ZEMInternalError>& error) {
          return std::string(error->GetMsgId()) + error->GetNLSRequestParams()[1].str();
        }
        return std::string();
      };
      if (closing == Unsaved) {
        EXPECT_EQ(pasted(),
                  "CCPReLinkError\nNo match were found in the current document for :\n"
                  "  => a product of " +
                      sourceName +
                      " (closed) used by Activity "
                      "(unknown) as an item,\n  => a product of " +
                      sourceName + " (closed) used by Activity (unknown) as a resource.\n");
      } else {
        EXPECT_EQ(pasted(), "");
      }
      // Used twice, on the target in memory and on the same document read back from its file, so
      // that a link lost or kept only on saving shows too.
      const auto check = [&](const ZEMIQPFProcessContainer_var& contexts) {
        const ZEMBaseUnknown_var copy = Children(Last(Take(contexts->GetAllRootActivities())))[1];
        const int kept = closing == Unsaved ? 0 : 1;
        const ObjectList tops = Take(contexts->GetProducts());
        ASSERT_EQ(tops.Size(), kept);
        EXPECT_EQ(Items(copy, ZEMIQPFItemMgt::AnyAssignment),
                  kept ? ZEMIProduct_var(tops[1])->ListChildren() : ObjectList());
        EXPECT_EQ(FeatureOf(copy).GetListSize(Keys::GetKeyActivityActivitySpecs), kept);
        EXPECT_EQ(Resources(copy), Take(contexts->GetResources()));
        EXPECT_EQ(Resources(copy).Size(), kept);
        // A lost item must be gone from the outputs as well: with no items FirstOrEmpty gives an
        // empty handle, which the default item has to equal.
        for (const auto& output : Activity(copy)->GetProductOutputs({})) {
          EXPECT_EQ(ZEMIQPFProductIO_var(output)->GetDefaultItem(), Items(copy).FirstOrEmpty());
        }
        EXPECT_THAT(ZEMSpecGetObjectDocument(copy)->ListLinkedFeatures(*ContainerOf(copy)),
                    ElementsAre());
      };
      check(target.contexts);
      const std::string targetFile = directory.Path("T.ZEMProcess");
      ASSERT_EQ(ZEMDocumentServices::SaveAs(*target.document, targetFile), S_OK);
      EXPECT_EQ(ContentOf(targetFile).find(sourceName), std::string::npos);
      ZEMDocumentServices::Remove(*target.document);
      ZEMDocument_var loaded;
      ASSERT_EQ(ZEMDocumentServices::OpenDocument(targetFile, loaded), S_OK);
      check(loaded->GetRootContainer());
      ZEMDocumentServices::Remove(*loaded);
      // The source may be in the session again, reopened by the test or for the paste. Without
      // this the next round would save a new source to the path of an open document.
      if (const auto again = ZEMSession::GetPtrSession()->Find(sourceName)) {
        ZEMDocumentServices::Remove(*again);
      }
    }
  }
}

TEST_F(Relink, OutputsAreRelinkedContextsDroppedAndPostActionsRun) {
  Produce(a, wheel);
  Assign(a, car);
  Use(a, source.AddResource(NewProduct("Robot")));
  As<ZEMIQPFActivity3DContext>(a)->Add3DContext(car.get());
  CountingPostAction::calls = 0;
  Clipboard::Copy({a});
  // Post actions are expected only when the paste goes to another document, so this one must leave
  // the count at 0.
  Clipboard::Paste({source.root}, "QPF_IR");
  EXPECT_EQ(CountingPostAction::calls, 0);

  const Activity copy = Clipboard::Paste({target.root}, "QPF_IR")[1];
  EXPECT_EQ(CountingPostAction::calls, 2);
  const ZEMFormat* withLink = ZEMFormat::GetRegisteredFormat("QPFL");
  EXPECT_TRUE(CountingPostAction::offered.Contains(withLink));
  EXPECT_FALSE(Clipboard::ListPasteFormats(target.root).Contains(withLink));
  // The 3D context named a product of the source; had it been copied, a link to that document
  // would remain.
  EXPECT_THAT(target.document->ListLinkedFeatures(*ContainerOf(copy)), ElementsAre());
  const ZEMIProduct_var made =
      ZEMIQPFProductIO_var(copy->GetProductOutputs({})[1])->GetDefaultItem();
  // The output's wheel must sit in the same car that the copy has as its item, not in a second
  // instance.
  EXPECT_EQ(made->GetFatherProduct(), Items(copy)[1]);
}

TEST_F(Relink, PlacementsInAnotherDocumentStayBehind) {
  const auto positionIn = [](const Process& process) {
    Handle<ZEMIQPFPosition_Object> position;
    ZEMQPFPositionServices::CreateEmptyPositionObject(process.document.get(), Out(position));
    return ZEMIPcsPosition_var(position);
  };
  const auto placementsOf = [](ObjectRef activity) {
    auto* states = As<ZEMIQPF3DStateCondition>(activity);
    ObjectList begin;
    ObjectList end;
    states->GetStates(begin, states->kBegin);
    states->GetStates(end, states->kEnd);
    int positions = 0;
    As<ZEMIPcsPositionMgt>(activity)->GetNumberOfPositions(&positions);
    return std::tuple(begin.Size(), end, positions);
  };
  const ZEMIQPF3DStateCondition_var states = a;
  states->AddState(positionIn(source).get(), states->kBegin);
  const ZEMIPcsPosition_var arrival = positionIn(target);
  states->AddState(arrival.get(), states->kEnd);
  ZEMIPcsPositionMgt_var(a)->AddPosition(positionIn(source).get());
  const auto before = placementsOf(a);
  Clipboard::Copy({a});

  // Each list goes or stays as a whole, as its first element lies in the copy's document or not.
  EXPECT_EQ(placementsOf(Clipboard::Paste({source.root})[1]), std::tuple(1, ObjectList(), 1));
  // Here the begin state and the position lie in the other document and go, and the arrival stays;
  // within the source it is the other way round.
  EXPECT_EQ(placementsOf(Clipboard::Paste({target.root})[1]),
            std::tuple(0, ObjectList{arrival}, 0));
  EXPECT_EQ(placementsOf(a), before);
}

TEST_F(Relink, HelpersAreAskedByClassAndOrderAndTheBestScoreWins) {
  using Helper = ZEMIQPFCCPSolverHelper;
  const ZEMIProduct_var counterpart = target.AddItem(carModel);
  const ZEMBaseUnknown_var guests = target.document;
  // Flags join a class with an order number. With order 40 the guest needs 33, with order 10 the
  // 32 is enough: at equal scores the helper asked first keeps the win. An exclusive helper wins
  // even with 1, one marked never loses with 99. A fallback counts only when the finders have
  // nothing, as for the activity a, and not in mode 1; a reporter gives no solution.
  const struct {
    int flags, score, mode;
    ZEMBaseUnknown_var linked, expected;
  } cases[] = {
      {Helper::kFinder | 40, 33, 0, car, guests},
      {Helper::kFinder | 40, 32, 0, car, counterpart},
      {Helper::kFinder | 10, 32, 0, car, guests},
      {Helper::kFinder | 10, 0, 0, car, counterpart},  // It throws.
      {Helper::kFinder | Helper::kExclusive, 1, 0, car, guests},
      {Helper::kFinder | Helper::kNever, 99, 0, car, counterpart},
      {Helper::kFallback | 1, 99, 0, car, counterpart},
      {Helper::kFallback | 1, 99, 0, a, guests},
      {Helper::kFallback | 1, 99, 1, a, nullptr},
      {Helper::kReporter | 1, 99, 0, a, nullptr},
  };
  for (const auto& [flags, score, mode, linked, expected] : cases) {
    GuestHelper::flags = flags;
    GuestHelper::score = score;
    const auto resolver = Make<ZEMEQPFCCPLinkResolver>(target.document.get());
    resolver->SetMode(mode);
    ZEMBaseUnknown_var solution;
    resolver->SolveLink(linked.get(), QPFItemLink, target.document.get(), Out(solution));
    EXPECT_EQ(solution, expected) << "flags " << flags << ", score " << score << ", mode " << mode;
  }
  // The flags are static; left as they are, the guest would join in the pastes of later tests.
  GuestHelper::flags = Helper::kDisabled;
}

TEST_F(Relink, OnlyTheTopOfAMatchMayHaveAnotherName) {
  using enum ZEMProcessCopyServices::MatchScope;
  ZEMIProduct_var other = target.AddItem(carModel);
  const ZEMIProduct_var otherWheel = other->ListChildren()[1];
  const auto find = [&](const ZEMIProduct_var& product, ZEMProcessCopyServices::MatchScope scope) {
    ZEMIProduct_var match;
    ZEMProcessCopyServices::FindMatchingProduct(product.get(), other, nullptr, Out(match), scope,
                                                0);
    return match;
  };
  const auto findInTarget = [&](ZEMQPFLinkKind kind) {
    ZEMIProduct_var match;
    FindMatchingProductInTargetProcess(wheel.get(), source.document.get(), kind,
                                       target.document.get(), Out(match));
    return match;
  };
  EXPECT_EQ(find(wheel, SameNames), otherWheel);
  EXPECT_EQ(findInTarget(QPFItemLink), otherWheel);
  // The car was added as an item, so a resource link must not find it.
  EXPECT_FALSE(findInTarget(QPFResourceLink));

  other->SetInstanceName("Spare");
  EXPECT_FALSE(find(car, SameNames));
  // The wheel's own name still fits, but its path runs through the renamed top.
  EXPECT_FALSE(find(wheel, SameNames));
  EXPECT_EQ(find(car, TopMayDiffer), other);
  EXPECT_EQ(find(wheel, TopMayDiffer), otherWheel);
}

class EveryFormat : public testing::TestWithParam<bool> {};

TEST_P(EveryFormat, KeepsWhatItsOptionsSayAndLeavesTheSourceAlone) {
  const bool acrossDocuments = GetParam();
  const TemporaryDirectory directory;
  const auto save = [&](ObjectRef object, const std::string& file) {
    ZEMDocument& document = *ZEMSpecGetObjectDocument(object);
    ASSERT_EQ(ZEMDocumentServices::SaveAs(document, directory.Path(file)), S_OK);
  };
  const ZEMIProduct_var part = NewProduct("Part");
  const ZEMIProduct_var robot = NewProduct("Robot");
  save(part, "part.ZEMProduct");
  save(robot, "robot.ZEMProduct");

  for (const std::string name :
       {"QPFProcessCont", "QPF_I", "QPF_R", "QPF_IR", "QPFI_I", "QPFI_R", "QPFI_IR", "QPFL",
        "QPFL_I", "QPFL_R", "QPFL_IR", "QPFIL_I", "QPFIL_R", "QPFIL_IR"}) {
    SCOPED_TRACE(name);
    // Only letters after the underscore tell what is kept: QPFI_R gives _R, resources without
    // items. A name with no underscore gives npos, which min turns into the length, so substr
    // returns an empty string instead of throwing.
    const std::string suffix = name.substr(std::min(name.find('_'), name.size()));
    const bool keepsItems = suffix.find('I') != std::string::npos;
    const bool keepsResources = suffix.find('R') != std::string::npos;
    const bool isLinked = name.find('L') != std::string::npos;

    const Process source;
    // Within one document target is a second set of handles to the source's document, not a new
    // process.
    const Process target = acrossDocuments ? Process() : source;
    const Activity a = Add(source.root, "A");
    const Activity step = Add(a, "Step");
    Assign(step, source.AddItem(part));
    Use(step, source.AddResource(robot), LinkType::Process_Runs_On_Resource);
    const Activity holder = Add(target.root, "Holder");
    save(source.root, name + ".source.ZEMProcess");

    Clipboard::Copy({a});
    ASSERT_EQ(Clipboard::Paste({holder}, name).Size(), 1);

    EXPECT_EQ(Children(a), ObjectList{step});
    EXPECT_EQ(Items(step), Take(source.contexts->GetProducts()));
    EXPECT_EQ(Resources(step), Take(source.contexts->GetResources()));
    if (acrossDocuments) {
      // Saving again must give the same bytes, which shows that the paste changed nothing in the
      // source. Within one document the copy itself would change the file.
      const std::string before = ContentOf(source.document->StorageName().str());
      ZEMDocumentServices::Save(*source.document);
      EXPECT_TRUE(ContentOf(source.document->StorageName().str()) == before);
    }

    const auto check = [&](const ZEMIQPFProcessContainer_var& contexts) {
      const ObjectList tops = Children(Last(Take(contexts->GetAllRootActivities())));
      // The holder is the last child of the last root: alone across documents, after A within one.
      // Below it come the copy of A and then that of Step.
      const ZEMBaseUnknown_var copy = Children(Children(Last(tops))[1])[1];
      EXPECT_EQ(Items(copy), keepsItems ? Take(contexts->GetProducts()) : ObjectList());
      EXPECT_EQ(Items(copy).Size(), keepsItems);
      const ObjectList resources = Resources(copy, LinkType::Process_Runs_On_Resource);
      EXPECT_EQ(resources, keepsResources ? Take(contexts->GetResources()) : ObjectList());
      EXPECT_EQ(resources.Size(), keepsResources);
      // For formats without L the attribute has no object, for which Label gives an empty string.
      EXPECT_EQ(Label(FeatureOf(copy).GetSpecObject(Keys::GetKeyActivityCopyPasteSource)),
                isLinked ? "Step" : "");
    };
    check(target.contexts);
    save(target.root, name + ".ZEMProcess");
    // Closed first, so that the second check reads the file and not the document still in the
    // session.
    ZEMDocumentServices::Remove(*target.document);
    ZEMDocument_var loaded;
    ASSERT_EQ(ZEMDocumentServices::OpenDocument(directory.Path(name + ".ZEMProcess"), loaded),
              S_OK);
    check(loaded->GetRootContainer());
  }
}

INSTANTIATE_TEST_SUITE_P(WithinAndAcrossDocuments, EveryFormat, testing::Bool());

}  // namespace
}  // namespace zenthra::test
