// Copying and pasting within one document.

#include "ccp/ZEMQPFPasteFormat.h"
#include "foundation/ZEMPrivateProcessUtilities.h"
#include "platform/catalogs/ZEMICatalogDescription.h"
#include "platform/clipboard/Clip.h"
#include "platform/clipboard/ObjectCCP_SPEC.h"
#include "platform/clipboard/ZEMICutAndPastable.h"
#include "platform/frame/ZEMPathElement.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"
#include "platform/process_interfaces/ZEMIQPFExecution.h"
#include "platform/process_interfaces/ZEMIQPFExecutionMgt.h"
#include "platform/process_interfaces/ZEMIQPFPastable.h"
#include "platform/process_interfaces/ZEMIQPFProcessIdentifier.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/HostObserver.h"
#include "platform/runtime/ZEMObject.h"
#include "tests/ccp/Processes.h"
#include "tests/support/Sandbox.h"

namespace zenthra {

/// An activity described as "unique" refuses to be pasted.
class UniqueActivity : public ZEMBaseUnknown {
  ZEM_COMPONENT(UniqueActivity);

 public:
  // Refuses by returning 0. Activities with another description get 1, so the extension leaves
  // them pastable although it is tied to every PhysicalActivity in the program.
  int IsPastable(const ZEMIQPFAbstractActivity_var& activity) {
    return activity->GetDescription() != "unique";
  }
};

ZEM_IMPLEMENT(UniqueActivity, Extension, ZEMBaseUnknown, "PhysicalActivity");
ZEM_TIE(ZEMIQPFPastable, UniqueActivity);

/// An activity has the paste of another application take part, when a test names one.
class HandingOver : public ZEMBaseUnknown {
  ZEM_COMPONENT(HandingOver);

 public:
  ZEMBaseUnknown_var SearchObject(const IID&) { return handler; }

  // Shared by all activities and kept between tests, so a test that sets it has to set it back to
  // null. While it is empty, an activity names no other handler.
  static inline ZEMBaseUnknown_var handler;
};

ZEM_IMPLEMENT(HandingOver, Extension, ZEMBaseUnknown, "PhysicalActivity");
ZEM_TIE(ZEMISearchObject, HandingOver);

/// Another application's handler, which only notes what it is handed.
class PasteRecorder : public ObjectCCP_SPEC {
  ZEM_COMPONENT(PasteRecorder);

 public:
  ObjectList Paste(ObjectList& ioObjects, ObjectList*, const ZEMFormat*) override {
    // The empty result means that nothing counts as pasted by this handler; what it received can
    // be seen only in the static list, which grows with each call and is not emptied.
    handed.AppendAll(ioObjects);
    return {};
  }

  static inline ObjectList handed;
};

ZEM_IMPLEMENT(PasteRecorder, Extension, ZEMBaseUnknown, "PasteRecorder");
ZEM_TIE(ZEMICutAndPastable, PasteRecorder);

}  // namespace zenthra

namespace zenthra::test {
namespace {

std::vector<std::string> Names(const FormatList& formats) {
  std::vector<std::string> names;
  for (const ZEMFormat* format : formats) names.push_back(format->Name());
  return names;
}

// Three siblings below one root. Target has no children at first, so whatever appears below it
// came from a paste.
class Paste : public testing::Test {
 protected:
  Process process;
  Activity a = Add(process.root, "Drill");
  Activity b = Add(process.root, "Deburr");
  Activity target = Add(process.root, "Target");
};

TEST_F(Paste, AFormatMatchesItsOptionsAndItsParent) {
  const ZEMFormat* format = ZEMFormat::GetRegisteredFormat("QPFL_IR");
  for (const char* name : {kKeepItems, kKeepResources, kCopyWithLink, "QPFProcessCont"}) {
    // QPFL_IR answers to both keep options, to the link option and to its parent format. Plain
    // QPFL is a different format, which neither matches it nor has that parent.
    EXPECT_TRUE(Matches(format, name)) << name;
  }
  EXPECT_FALSE(Matches(format, kImportInContext));
  EXPECT_FALSE(Matches(format, "QPFL"));
  EXPECT_FALSE(Matches(ZEMFormat::GetRegisteredFormat("QPFL"), "QPFProcessCont"));
  EXPECT_EQ(format->GetFullName(), "Paste with link with Items and Resources");
}

TEST_F(Paste, TheFormatsOfferedDependOnWhereTheCopyCameFrom) {
  Clipboard::Copy({a});
  EXPECT_EQ(ZEMPrivateProcessUtilities::ccp_stage, kIdle);
  EXPECT_THAT(Names(Clipboard::ListPasteFormats(target)),
              ElementsAre("QPF_IR", "QPFProcessCont", "QPF_I", "QPF_R", "ZEMDescriptionFormat",
                          "ZEMQPFCont", "ZEMIA_SPEC"));
  // Copying to another process offers three more formats, those starting with QPFI, and puts
  // QPFProcessCont first. The temporary process lives until the end of the whole expression, long
  // enough to be asked.
  EXPECT_THAT(Names(Clipboard::ListPasteFormats(Process().root)),
              ElementsAre("QPFProcessCont", "QPF_I", "QPF_R", "QPF_IR", "QPFI_I", "QPFI_R",
                          "QPFI_IR", "ZEMDescriptionFormat", "ZEMQPFCont", "ZEMIA_SPEC"));
}

TEST_F(Paste, LinkedActivitiesArriveLinkedAndNewlyIdentified) {
  const Activity outside = Add(process.root, "Outside");
  const Activity inner = Add(a, "Inner");
  inner->LinkTo(Add(a, "Second"));
  a->LinkTo(b);
  // Outside is not part of the selection, so the copy of this flow would lack an end. Of the chain
  // Drill, Deburr, Outside only the first flow may arrive, which gives the count of 1 below.
  b->LinkTo(outside);
  a->LinkProductTo(b);

  Clipboard::Copy({a, b});
  const ObjectList pasted = Clipboard::Paste({Make<ZEMPathElement>(target)}, "QPFProcessCont");

  const ObjectList copies = Children(target, "");
  // The result can list flows behind the activities, so only its first two entries are compared
  // with the children.
  ASSERT_EQ(copies, (ObjectList{pasted[1], pasted[2]}));
  EXPECT_EQ(CountControlFlows(target), 1);
  EXPECT_EQ(Next(copies[1]), ObjectList{copies[2]});
  EXPECT_EQ(Consumers(copies[1]), ObjectList{copies[2]});
  EXPECT_THAT(Next(copies[2]), ElementsAre());
  const ObjectList inside = Children(copies[1]);
  ASSERT_EQ(inside.Size(), 2);
  EXPECT_EQ(Next(inside[1]), ObjectList{inside[2]});
  // Even an activity nested in a pasted one names the process root as its father, not the activity
  // that shows it.
  EXPECT_EQ(process.root, FatherOf(inside[1]));

  EXPECT_NE(Label(copies[1]), "Drill");
  // The label and the stored identifier have to be renewed together, or the copy would still be
  // known by the name of its source.
  EXPECT_EQ(FeatureOf(copies[1]).GetString(Keys::GetKeyActivityprocessid), Label(copies[1]));
  EXPECT_EQ(ZEMPrivateProcessUtilities::ccp_stage, kIdle);
}

TEST_F(Paste, AFlowIsNotPastedWithoutBothItsEnds) {
  a->LinkTo(b);
  Clipboard::Copy({a, FlowFrom(a)});
  EXPECT_EQ(b->GetPreviousActivities(""), ObjectList{a});
  // One object arrives, the activity. Were the flow pasted as well, it could hang on the original
  // b, so the predecessors of b are compared before and after.
  EXPECT_EQ(Clipboard::Paste({target}).Size(), 1);
  EXPECT_EQ(b->GetPreviousActivities(""), ObjectList{a});
}

// A container of another kind, an execution here, copies a flow alone when a host selects the two.
// Pasted, its ends would lie in the source or nowhere, and no activity could hold it.
TEST_F(Paste, AFlowCopiedWithoutItsEndsIsNotPastedWhateverCopiedIt) {
  a->LinkTo(b);
  ZEMIQPFExecution_var run;
  ASSERT_EQ(ZEMIQPFExecutionMgt_var(process.root)->CreateExecution(u"run", Out(run), true, nullptr),
            S_OK);
  const Process other;
  // Counts the members of the container rather than the children of an activity, so a flow that no
  // activity holds is found too.
  const auto flowsIn = [](const Process& one) {
    return ContainerOf(one.root)->ListMembers(ZEMIQPFControlFlow::MetaObject()).Size();
  };

  ASSERT_TRUE(Clipboard::Copy({run, FlowFrom(a)}));
  EXPECT_THAT(Clipboard::Paste({Add(other.root, "There")}), ElementsAre());
  EXPECT_EQ(flowsIn(other), 0);
  EXPECT_THAT(Clipboard::Paste({target}), ElementsAre());
  // The one flow left is the original between a and b. After the cut below it is gone as well, and
  // the paste must not bring it back.
  EXPECT_EQ(flowsIn(process), 1);

  ASSERT_TRUE(Clipboard::Cut({run, FlowFrom(a)}));
  EXPECT_THAT(Clipboard::Paste({target}), ElementsAre());
  EXPECT_EQ(flowsIn(process), 0);
  EXPECT_THAT(Next(a), ElementsAre());
}

TEST_F(Paste, CopiesWaitForEachOtherAndNotForTheirSources) {
  // Here b waits for a, so the list asked of a names b. The copy of a must name the copy of b, and
  // the original must still name only the original.
  MakeWait(b, a);
  Clipboard::Copy({a, b});
  const ObjectList copies = Clipboard::Paste({target});
  const auto waitingFor = [](const ZEMIQPFActivity_var& activity) {
    ObjectList waiting;
    GetMustSucceedActList(activity, &waiting);
    return waiting;
  };
  EXPECT_EQ(waitingFor(copies[1]), ObjectList{copies[2]});
  EXPECT_EQ(waitingFor(a), ObjectList{b});
}

TEST_F(Paste, AnInputKeepsItsProductOnlyWhenItsSupplierIsCopiedToo) {
  const ZEMIProduct_var part = process.AddItem(NewProduct("Part"));
  Produce(a, part)->LinkTo(b->CreateProductInput({}));
  const auto itemOfPastedConsumer = [&](const ObjectList& selection) {
    Clipboard::Copy(selection);
    // The consumer b stands first in both selections, so its copy is the first object pasted.
    const Activity consumer = Clipboard::Paste({target}, "QPF_I")[1];
    return ZEMIQPFProductIO_var(consumer->GetProductInputs({})[1])->GetItem();
  };
  // Copied alone, b keeps its input but the input has no item. With a selected too, the input
  // still refers to the same part.
  EXPECT_FALSE(itemOfPastedConsumer({b}));
  EXPECT_EQ(itemOfPastedConsumer({b, a}), part);
}

TEST_F(Paste, AnOutputThatIsDroppedWithItsItemTakesItsFlowsAndItsDeliverNodeAlong) {
  const ZEMIProduct_var part = process.AddItem(NewProduct("Part"));
  Add(a, "Inner");
  Produce(a, part)->LinkTo(b->CreateProductInput({}));
  Clipboard::Copy({a, b});
  // QPF_R keeps resources and drops items, so the output that stood for the part goes. The input
  // of b remains, but without a flow, and two activities are all that is pasted.
  const ObjectList pasted = Clipboard::Paste({target}, "QPF_R");

  ASSERT_EQ(pasted.Size(), 2);
  EXPECT_THAT(Activity(pasted[1])->GetProductOutputs({}), ElementsAre());
  EXPECT_THAT(Children(pasted[1], "Deliver"), ElementsAre());
  const ZEMIQPFProductIO_var input = Activity(pasted[2])->GetProductInputs({})[1];
  // Filtering must work on what is pasted, not on the clipboard: a later paste that keeps items
  // still finds the product flow.
  EXPECT_THAT(Take(input->GetProductFlows()), ElementsAre());
  EXPECT_EQ(Consumers(Clipboard::Paste({target}, "QPF_I")[1]).Size(), 1)
      << "still in the clipboard";
}

TEST_F(Paste, WhatRefusesToBePastedIsLeftOutUnlessResourcesAreKept) {
  ZEMIQPFActivity_var(Add(a, "Inner"))->SetDescription("unique");
  ZEMIQPFActivity_var(b)->SetDescription("unique");
  a->LinkTo(b);
  a->LinkProductTo(b);
  Clipboard::Copy({a, b});

  const ObjectList filtered = Clipboard::Paste({target}, "QPF_I");
  // The child Inner and the activity b both refuse, and the two flows lose an end with b, so only
  // the copy of a remains.
  ASSERT_EQ(filtered.Size(), 1);
  EXPECT_THAT(Children(filtered[1]), ElementsAre());
  const ObjectList all = Clipboard::Paste({target}, "QPF_R");
  // The four are both activities, the control flow and the product flow. Inner is there again as
  // the child of the first.
  EXPECT_EQ(all.Size(), 4);
  EXPECT_EQ(Children(all[1]).Size(), 1);
}

TEST_F(Paste, ACopiedRootBecomesAnOrdinaryActivityAndCannotBeCut) {
  Assign(a, process.AddItem(NewProduct("Part")));
  // Cutting leaves the root in place but still fills the clipboard, which the paste below relies
  // on.
  Clipboard::Cut({process.root});
  ASSERT_TRUE(IsAlive(process.root));
  const Process other;
  const ZEMBaseUnknown_var copy = Clipboard::Paste({other.root}, "QPF_R")[1];

  EXPECT_FALSE(Answers<ZEMIQPFActivityRoot>(copy));
  const ObjectList children = Children(copy);
  // The children are the copies of Drill, Deburr and Target. QPF_R drops the part that was
  // assigned to Drill, and the father is now the root of the other process.
  ASSERT_EQ(children.Size(), 3);
  EXPECT_THAT(Items(children[1]), ElementsAre());
  EXPECT_EQ(other.root, FatherOf(children[1]));
  EXPECT_EQ(FeatureOf(copy).GetListSize(Keys::GetKeyPhysicalActivityAggregated), 0);
}

TEST_F(Paste, APasteWithLinkRecordsASourceThatStillExists) {
  Clipboard::Copy({a});
  // Pastes anew on each call, so the second result shows what is recorded after the source was
  // removed. The clipboard still has its copy then, but no time stamp is written.
  const auto recorded = [&](const char* format) {
    return ZEMSpecObject_var(Clipboard::Paste({target}, format)[1]);
  };
  const ZEMSpecObject_var linked = recorded("QPFL");
  EXPECT_EQ(a, linked->GetSpecObject(Keys::GetKeyActivityCopyPasteSource));
  EXPECT_EQ(linked->GetInteger(Keys::GetKeyActivitySourceTimeStamp), FeatureOf(a).GetTimeStamp());
  RemoveObject(a);
  EXPECT_FALSE(recorded("QPFL")->HasValue(Keys::GetKeyActivitySourceTimeStamp));
}

TEST_F(Paste, ARefusedPasteCreatesNothing) {
  std::vector<std::string> dialogs;
  SetHostObserver([&](const HostRequest& request) {
    if (request.name == "ZEMDlgNotify") dialogs.push_back(request.text.str());
  });
  a->LinkTo(b);
  // Without an activity type the root refuses the paste below. The features are counted after this
  // preparation, so only what a paste leaves behind could change the number.
  FeatureOf(process.root).SetSpecObject(Keys::GetKeyPhysicalActivityActivityType, nullptr);
  const std::size_t before = process.CountFeatures();
  Clipboard::Copy({a});

  // A second target that is a flow is enough to refuse the whole paste, even though the first one
  // would do. This refusal and the next one show no dialog, unlike the third.
  EXPECT_THAT(Clipboard::Paste({target, FlowFrom(a)}), ElementsAre());
  EXPECT_THAT(Clipboard::Paste({process.root}), ElementsAre());
  EXPECT_THAT(dialogs, ElementsAre());
  ContainerOf(target)->SetUserId("Behaviours");
  EXPECT_THAT(Clipboard::Paste({target}), ElementsAre());
  EXPECT_THAT(dialogs, ElementsAre("Paste Error\nPaste not allowed"));
  EXPECT_EQ(process.CountFeatures(), before);
  // The observer writes to a list on this stack frame, so it must be taken away before the test
  // ends.
  SetHostObserver({});
}

TEST_F(Paste, OnlyACopyFromAContainerWithAnotherUserIdentifierIsRefused) {
  std::vector<std::string> dialogs;
  SetHostObserver([&](const HostRequest& request) {
    if (request.name == "ZEMDlgNotify") dialogs.push_back(request.text.str());
  });
  const struct {
    const char* source;
    const char* target;
    bool isPasted;
  } cases[] = {
      {"", "QPFProcessCont", true},
      {"", "", true},
      {"Behaviours", "Behaviours", true},
      {"QPFProcessCont", "", false},
      {"QPFProcessCont", "Behaviours", false},
  };
  for (const auto& paste : cases) {
    SCOPED_TRACE(std::string(paste.source) + " onto " + paste.target);
    dialogs.clear();
    ContainerOf(a)->SetUserId(paste.source);
    // The copy has to be made between the two changes of identifier, since source and target lie
    // in the same process: it is taken under the first and pasted under the second.
    Clipboard::Copy({a});
    ContainerOf(target)->SetUserId(paste.target);
    // Copies from earlier rounds stay below the target, so each round compares with its own
    // starting number.
    const auto before = Children(target).Size();
    EXPECT_EQ(Clipboard::Paste({target}).Size(), paste.isPasted ? 1 : 0);
    EXPECT_EQ(Children(target).Size(), before + (paste.isPasted ? 1 : 0));
    EXPECT_EQ(dialogs.size(), paste.isPasted ? 0 : 1);
  }
  SetHostObserver({});
}

TEST_F(Paste, NothingIsPastedOrDraggedOntoAnOrganisationalProcess) {
  const ZEMBaseUnknown_var plant = process.contexts->CreateProcess("OrgProcess");
  // Adds up both containers, so a feature left on either side by a refused paste or drag is
  // noticed.
  const auto count = [&] { return process.CountFeatures() + ContainerOf(plant)->CountFeatures(); };
  const std::size_t before = count();
  Clipboard::Copy({a});
  EXPECT_THAT(Clipboard::Paste({plant}), ElementsAre());
  EXPECT_THAT(Clipboard::Drag({b}, {plant}), ElementsAre());
  EXPECT_TRUE(IsAlive(b));
  EXPECT_THAT(Children(plant), ElementsAre());
  EXPECT_EQ(count(), before);
}

TEST_F(Paste, ACopyWhoseProcessStaysBehindJoinsThatOfTheFatherShowingIt) {
  const ZEMBaseUnknown_var plant = process.contexts->CreateProcess("OrgProcess");
  const Activity line = Add(plant, "Line"), station = Add(line, "Station");
  // Station now has two fathers, Line and a. Only the plant is copied, so its copy cannot keep the
  // tie to a and has to name the copy of Line as its father.
  ASSERT_TRUE(ZEMIQPFChildManagement_var(a)->AddChild(station));
  Clipboard::Copy({plant});
  const ObjectList pasted = Clipboard::Paste({target});
  ASSERT_EQ(pasted.Size(), 1);
  const ZEMBaseUnknown_var lineCopy = Children(pasted[1])[1];
  const ObjectList shown = Children(lineCopy);
  ASSERT_EQ(shown.Size(), 1);
  EXPECT_EQ(lineCopy, FatherOf(shown[1]));
}

TEST_F(Paste, ADragMovesAnActivityButNeverIntoItself) {
  const ZEMIProduct_var robot = process.AddResource(NewProduct("Robot"));
  const Activity grandchild = Add(Add(a, "Child"), "Grandchild");
  Use(grandchild, robot);
  const std::size_t before = process.CountFeatures();

  // The target lies inside what is dragged, so a move would delete its own destination. Nothing
  // may be created or removed.
  EXPECT_THAT(Clipboard::Drag({a}, {grandchild}), ElementsAre());
  EXPECT_TRUE(IsAlive(grandchild));
  EXPECT_EQ(process.CountFeatures(), before);

  const ObjectList moved = Clipboard::Drag({a}, {target});
  EXPECT_FALSE(IsAlive(a));
  ASSERT_EQ(Children(target), moved);
  EXPECT_EQ(Resources(Children(Children(moved[1])[1])[1]), ObjectList{robot});
  // As many features as before: the moved copies replace the removed originals one for one, down
  // to the grandchild and its resource.
  EXPECT_EQ(process.CountFeatures(), before);
}

TEST_F(Paste, DeletingAControlFlowDeletesTheProductFlowsAlongIt) {
  a->LinkTo(b);
  a->LinkProductTo(b);
  Clipboard::Delete({FlowFrom(a)});
  EXPECT_EQ(CountControlFlows(process.root), 0);
  EXPECT_EQ(CountProductFlows(process.root), 0);
}

TEST_F(Paste, AnActivityPastedOntoAFlowTakesOverEachOfItsProductFlows) {
  a->LinkTo(b);
  // Two separate product flows run from a to b, so the pasted activity must appear twice as
  // consumer of a and have b twice as its own.
  for (int count = 0; count < 2; ++count)
    a->CreateProductOutput({})->LinkTo(b->CreateProductInput({}));
  Clipboard::Copy({target});
  // Pasting onto a flow takes two steps: the objects first arrive in the container, then the flow
  // is handed them and puts them between its ends.
  ObjectList pasted = Clipboard::PasteInto(ContainerOf(a));
  ZEMICutAndPastable_var(FlowFrom(a))->Paste(pasted, nullptr, nullptr);

  EXPECT_EQ(Next(a), pasted);
  EXPECT_EQ(Next(pasted[1]), ObjectList{b});
  EXPECT_EQ(Consumers(a), (ObjectList{pasted[1], pasted[1]}));
  EXPECT_EQ(Consumers(pasted[1]), (ObjectList{b, b}));
}

TEST_F(Paste, ADescriptionStandsForWhatItDescribes) {
  ZEMDocument_var catalog;
  ZEMDocumentServices::New("catalog", catalog);
  const Process model;
  Add(model.root, "Step");
  const ZEMFormat* format = ZEMFormat::GetRegisteredFormat(kDescriptionFormat);

  ObjectList objects{AddCatalogDescription(*catalog, "Whole", model.document)};
  ZEMICutAndPastable_var(process.contexts)->Paste(objects, nullptr, format);
  // The list is changed in place: the single description is replaced by the roots of the document
  // it describes.
  EXPECT_EQ(objects, Take(As<ZEMIDocRoots>(model.document)->GiveDocRoots()));

  objects = {AddCatalogDescription(*catalog, "Root", model.root)};
  ObjectList targets{target};
  // A description of the model's root pastes a copy of it with its child Step, and the copy is an
  // ordinary activity.
  const ObjectList pasted =
      ZEMICutAndPastable_var(ContainerOf(target))->Paste(objects, &targets, format);
  ASSERT_EQ(Children(target), pasted);
  EXPECT_EQ(Children(pasted[1]).Size(), 1);
  EXPECT_FALSE(Answers<ZEMIQPFActivityRoot>(pasted[1]));
}

TEST_F(Paste, ATargetMayHaveAnotherHandlerTakePartButNotTheContainerItself) {
  Clipboard::Copy({a});
  const ZEMBaseUnknown_var recorder = Make<ZEMObject>("PasteRecorder");
  for (const ZEMBaseUnknown_var& handler : {recorder, ZEMBaseUnknown_var(ContainerOf(target))}) {
    HandingOver::handler = handler;
    // Each round pastes one copy, whichever handler is named. The recorder is handed one object in
    // total, because the container that already does the paste is not called again.
    EXPECT_EQ(Clipboard::Paste({target}, kSpecificationFormat).Size(), 1);
  }
  EXPECT_EQ(PasteRecorder::handed.Size(), 1);
  EXPECT_EQ(Children(target).Size(), 2);

  ZEMDocument_var catalog;
  ZEMDocumentServices::New("catalog", catalog);
  const ZEMFormat* format = ZEMFormat::GetRegisteredFormat(kDescriptionFormat);
  ObjectList targets{target};
  // Now the call goes to the root container, so naming that one adds nothing, while the container
  // of the target pastes the step. Two children therefore become three, not four.
  for (const ZEMBaseUnknown_var& handler :
       {ZEMBaseUnknown_var(process.contexts), ZEMBaseUnknown_var(ContainerOf(target))}) {
    HandingOver::handler = handler;
    ObjectList objects{AddCatalogDescription(*catalog, "Step", b)};
    EXPECT_THAT(ZEMICutAndPastable_var(process.contexts)->Paste(objects, &targets, format),
                ElementsAre());
  }
  HandingOver::handler = nullptr;
  EXPECT_EQ(Children(target).Size(), 3);
}

TEST_F(Paste, TheRootContainerOnlyRemembersTheSelectedPaths) {
  const ZEMICutAndPastable_var container = process.contexts;
  const ObjectList selection{Make<ZEMPathElement>(a), b};
  ObjectList extracted;
  container->BoundaryExtract(extracted, &selection, nullptr);
  const ZEMICutAndPastable_var clip = container->Extract(extracted, nullptr);
  ObjectList remembered;
  clip->BoundaryExtract(remembered, nullptr, nullptr);
  // Lists count from 1, so the remembered entry is the path to a. The activity b was selected
  // without a path and is not kept.
  EXPECT_EQ(remembered, ObjectList{selection[1]});
  ZEMDiscardClip(clip);
}

TEST_F(Paste, ATypeIsCopiedUnderANameThatItsLibraryDoesNotHave) {
  ZEMDocument_var document;
  ZEMDocumentServices::New("act", document);
  const ZEMIContainer_var library = document->GetRootContainer();
  const ZEMIQPFActivityType_var drill =
      ZEMIQPFContainer_var(library)->GetActivityType("")->CreateSubType("Drill", library);
  drill->SetAuthorizedChild("Tap");

  const ZEMICutAndPastable_var handler = library;
  const ZEMIContainer_var clip = handler->Extract({drill}, nullptr);
  ObjectList types = clip->ListStartUps();
  const ZEMIQPFActivityType_var copy = handler->Paste(types, nullptr, nullptr).FirstOrEmpty();
  // The copy lives in the library and outlasts the clip. Discarding comes before the assertion, so
  // the clip is released even if the paste gave nothing.
  ZEMDiscardClip(clip);
  ASSERT_TRUE(copy);
  EXPECT_EQ(ZEMIQPFContainer_var(library)->GetActivityType("Drill.1"), copy);
  EXPECT_TRUE(Take(copy->GetAuthorizedChildrenList()).Contains("Tap"));
}

TEST_F(Paste, AConstraintIsKnownAtBothEndsWhenItsDocumentWasClosedAfterTheCopy) {
  const TemporaryDirectory directory;
  const std::string path = directory.Path("Plan.ZEMProcess");
  Process saved;
  const Activity waiting = Add(saved.root, "Waiting");
  MakeWait(waiting, Add(saved.root, "Awaited"));
  ASSERT_EQ(ZEMDocumentServices::SaveAs(*saved.document, path), S_OK);
  Clipboard::Copy({waiting});
  ZEMDocumentServices::Remove(*saved.document);

  ASSERT_EQ(ZEMDocumentServices::OpenDocument(path, saved.document), S_OK);
  // Container and root belonged to the removed document and must be read again. Awaited was added
  // second, so it is child 2.
  saved.contexts = saved.document->GetRootContainer();
  saved.root = Last(Take(saved.contexts->GetAllRootActivities()));
  const ZEMIQPFProcessConstraintsMgt_var awaited = Children(saved.root)[2];
  const ZEMBaseUnknown_var copy = Clipboard::Paste({saved.root})[1];
  ObjectList* constrained = nullptr;
  awaited->GetConstrainedActivities(All_Constraints, &constrained);
  // The awaited activity has to list the pasted copy beside the original, though the copy was
  // taken from a document object that no longer exists.
  EXPECT_THAT(Take(constrained), ElementsAre(copy, Children(saved.root)[1]));
}

TEST_F(Paste, AConstraintOnWhatTheDocumentLostOnClosingIsNotPasted) {
  const TemporaryDirectory directory;
  const std::string path = directory.Path("Plan.ZEMProcess");
  Process saved;
  const Activity waiting = Add(saved.root, "Waiting");
  Add(saved.contexts->CreateProcess(""), "Awaited");
  ASSERT_EQ(ZEMDocumentServices::SaveAs(*saved.document, path), S_OK);
  // Searches whichever document saved holds at the time of the call, so it also serves after
  // reopening. An unknown label gives an empty activity.
  const auto find = [&](const char* label) {
    for (const auto& root : Take(saved.contexts->GetAllRootActivities())) {
      for (const auto& child : Children(root)) {
        if (Label(child) == label) return Activity(child);
      }
    }
    return Activity();
  };
  // Made after saving, so the constraint reaches the clipboard but not the file.
  MakeWait(waiting, find("Awaited"));
  Clipboard::Copy({waiting});
  ZEMDocumentServices::Remove(*saved.document);

  ASSERT_EQ(ZEMDocumentServices::OpenDocument(path, saved.document), S_OK);
  saved.contexts = saved.document->GetRootContainer();
  const Activity original = find("Waiting");
  // Pasting comes before the constraint is made again. The copy must stay without constraints even
  // when the identifiers it was copied with are in use once more.
  const ZEMIQPFProcessConstraintsMgt_var copy = Clipboard::Paste({Father(original)})[1];
  // Which makes what the document lost anew, under the same identifiers.
  MakeWait(original, find("Awaited"));
  const int kind = All_Constraints;
  ObjectList* constraints = nullptr;
  copy->GetConstraints(&kind, &constraints, nullptr);
  EXPECT_THAT(Take(constraints), ElementsAre());
}

TEST_F(Paste, ALongChainIsCopiedWholeAndInOrder) {
  constexpr int kLength = 5'000;
  ObjectList chain{b};
  while (chain.Size() < kLength) {
    chain.Append(Activity(Last(chain))->CreateNextActivity("PhysicalActivity"));
  }
  Clipboard::Copy(chain);
  const ObjectList pasted = Clipboard::Paste({target});
  // The activities come first in the result and in chain order, with other objects behind them, so
  // only the first 5000 entries are compared. A chain of 5000 needs 4999 flows.
  EXPECT_EQ(Children(target), ObjectList(pasted.begin(), pasted.begin() + kLength));
  EXPECT_EQ(CountControlFlows(target), kLength - 1);
}

}  // namespace
}  // namespace zenthra::test
