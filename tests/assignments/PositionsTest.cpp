/*
 * Checks positions, which store where a part stands relative to a base, along with the state and
 * context lists of an activity. The fixture places two products, and the tests create positions
 * for them, apply, save and restore these, and remove them again. Results are observed from
 * several sides: matrices, messages sent, redraw requests, trace text and a log attached to the
 * process document. The last test damages the position list of an activity and checks the error
 * that its listing reports.
 */
#include "assignments/positions/ZEMQPFPositionServices.h"
#include "foundation/interfaces/ZEMIPcsPositionMgt.h"
#include "foundation/interfaces/ZEMIQPFPosition_Object.h"
#include "foundation/interfaces/ZEMIQPFPosition_Reference.h"
#include "platform/documents/DataManagement.h"
#include "platform/process_interfaces/ZEMIPcsPosition.h"
#include "platform/process_interfaces/ZEMIQPF3DStateCondition.h"
#include "platform/process_interfaces/ZEMIQPFActivity3DContext.h"
#include "platform/process_interfaces/ZEMIQPFMovable.h"
#include "platform/products/HOVIState.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/HostObserver.h"
#include "platform/runtime/ZEMError.h"
#include "tests/assignments/Workshop.h"

namespace zenthra::test {

// Writes one entry for each call, with the attribute name for a modification, so a test can
// compare the whole course of a position in order.
class RecordingLog : public ZEMKQDMLog1 {
  ZEM_COMPONENT(RecordingLog);

 public:
  void LogCreation(const ZEMBaseUnknown_var&) override { entries.Append("created"); }
  void LogDeletion(const ZEMBaseUnknown_var&) override { entries.Append("deleted"); }
  void LogModification(const ZEMBaseUnknown_var&, Modification,
                       const ZEMUnicodeString& attribute) override {
    entries.Append(attribute);
  }

  TextList entries;
};

// Attached to ZEMProcess, so it is reached from the document itself and collects what happens
// there.
ZEM_IMPLEMENT(RecordingLog, DirectExtension, ZEMKQDMLog1, "ZEMProcess");
ZEM_BOA(ZEMKQDMLog1, RecordingLog);

namespace {

using Services = ZEMQPFPositionServices;
using testing::ElementsAre;
using testing::IsEmpty;

class Positions : public Workshop {
 protected:
  // Base is turned by 90 degrees and stands at (10, 0, 0); part is not turned and stands at (10,
  // 5, 0). The expected matrices below follow from these numbers.
  Positions() {
    base->SetPositionMatrix(Placement(90, 10, 0, 0), nullptr);
    part->SetPositionMatrix(Placement(0, 10, 5, 0), nullptr);
  }

  // Passes a as the owner of the list, so a created position is also entered there. Every use
  // checks that the return code and the position agree: S_OK with one, E_FAIL without.
  ZEMIPcsPosition_var Create(const ZEMIQPFMovable_var& reference, const ZEMIQPFMovable_var& moved) {
    ZEMIQPFPosition_Object_var position;
    const HRESULT result =
        Services::CreatePosition(As<ZEMIQPFPosition_Reference>(a), reference.get(), moved.get(),
                                 Out(position), document.get());
    EXPECT_EQ(result, position ? S_OK : E_FAIL);
    return position;
  }
  ZEMIPcsPosition_var CreateEmpty() {
    ZEMIQPFPosition_Object_var position;
    Services::CreateEmptyPositionObject(document.get(), Out(position));
    return position;
  }
  ObjectList All() {
    ObjectList* positions = nullptr;
    Services::GetAllPositions(document.get(), &positions);
    return Take(positions);
  }
  static ZEMMathTransformation MatrixOf(const ZEMIPcsPosition_var& position) {
    ZEMMathTransformation matrix;
    EXPECT_EQ(position->GetMatrix(&matrix), S_OK);
    return matrix;
  }
  static ZEMUnicodeString NameOf(const ZEMIPcsPosition_var& position) {
    ZEMUnicodeString name;
    position->GetDisplayName(&name);
    return name;
  }

  const ZEMIPcsPositionMgt_var a = NewActivity();
  const ZEMIQPFMovable_var base = NewItem("Base"), part = NewItem("Part");
};

TEST_F(Positions, KeepAPartRelativeToItsBase) {
  int count = -1;
  // An activity that has had no position yet fails the count and does not answer zero.
  EXPECT_EQ(a->GetNumberOfPositions(&count), E_FAIL);
  Sent();
  const auto position = Create(base, part);
  EXPECT_THAT(Sent(), ElementsAre("11"));
  EXPECT_EQ(ContainerOf(position)->GetUserId(), "PositionsContainer");
  // From base, part lies 5 along the y axis. Turning that by -90 degrees into the axes of base
  // gives (5, 0, 0), with part turned by -90 degrees relative to it.
  EXPECT_THAT(MatrixOf(position), IsPlacement(-90, 5, 0, 0));
  // The name is the moved product followed by the reference, until an alias takes its place.
  EXPECT_EQ(NameOf(position), "Part.1 % Base.1");
  EXPECT_EQ(ZEMIAlias_var(position)->GetAlias(), "");
  ZEMIAlias_var(position)->SetAlias("Clamped");
  EXPECT_EQ(NameOf(position), "Clamped");

  base->SetPositionMatrix(Placement(0, 0, 0, 7), nullptr);
  // With base now unturned at height 7, applying the stored matrix puts part at (5, 0, 7), still
  // at -90 degrees.
  HOVIStateExecutionMgt_var(position)->Apply();
  EXPECT_THAT(ZEMIMovable_var(part)->GetAbsPosition(), IsPlacement(-90, 5, 0, 7));
  // The transformation acts in the fixed axes: a quarter turn takes (5, 0) to (0, 5), the height
  // grows from 7 to 8, and the angle returns to 0.
  part->ApplyTransformation(Placement(90, 0, 0, 1));
  EXPECT_THAT(ZEMIMovable_var(part)->GetAbsPosition(), IsPlacement(0, 0, 5, 8));

  RemoveObject(position);
  EXPECT_THAT(Sent(), ElementsAre("3"));
  EXPECT_THAT(All(), ElementsAre());
  EXPECT_THAT(
      ImplementerAs<RecordingLog>(ZEMKQDMLog1_var(document))->entries,
      ElementsAre("created", "Reference", "Component", "Matrix", "PositionName", "deleted"));
}

TEST_F(Positions, AFailureCreatesNothing) {
  EXPECT_FALSE(Create(base, {}));
  // All coefficients are zero, so the matrix has no inverse and no placement relative to base can
  // be computed.
  base->SetPositionMatrix(ZEMMathTransformation(ZEMMathTransformation::Coefficients{}), nullptr);
  EXPECT_FALSE(Create(base, part));
  // The container does not exist either, so the failed calls have left no trace in the document.
  EXPECT_FALSE(document->FindContainer("PositionsContainer"));
  EXPECT_EQ(ZEMIQPFPosition_Reference_var(a)->AddPosition(nullptr), E_FAIL);
}

TEST_F(Positions, ARemovedOneLeavesEveryListAndRefreshesTheViews) {
  const auto twice = Create({}, part), last = Create({}, base);
  // Enters the same position a second time. Its removal has to take both entries, leaving 1 for
  // last.
  a->AddPosition(twice.get());
  ObjectList redrawn;
  SetHostObserver([&](const HostRequest& request) {
    if (request.name == "Redraw") redrawn.AppendAll(request.objects);
  });
  RemoveObject(twice);
  int count = 0;
  a->GetNumberOfPositions(&count);
  EXPECT_EQ(count, 1);
  RemoveObject(last);
  // The observer refers to the local list redrawn, so it is taken off before that list goes out of
  // scope.
  SetHostObserver({});
  EXPECT_EQ(redrawn, (ObjectList{document->FindContainer("PositionsContainer"), part,
                                 document->GetCompoundContainer(), base}));
}

TEST_F(Positions, OneWithoutAMatrixMovesNothingAndIsNotRestored) {
  const auto state = CreateEmpty(), blank = CreateEmpty(), whole = Create({}, part);
  EXPECT_EQ(NameOf(blank), "(Undefined) % none");
  blank->SetReference(a.get());
  // An activity cannot be moved. As a reference it was accepted above, but the name then shows it
  // as unresolved.
  EXPECT_EQ(HOVIState_var(blank)->SetMovable(a), E_INVALIDARG);
  HOVIState_var(blank)->SetMovable(part);
  EXPECT_EQ(NameOf(blank), "Part.1 % (Unresolved)");
  // Three numbers do not make a full matrix, so Apply leaves part where the fixture put it.
  FeatureOf(blank).SetDoubles(Keys::GetKeyQPFPositionMatrix, {1, 0, 0});
  HOVIStateExecutionMgt_var(blank)->Apply();
  EXPECT_THAT(ZEMIMovable_var(part)->GetAbsPosition(), IsPlacement(0, 10, 5, 0));

  HOVIStateMgt_var(state)->SetSubStates({blank, whole});
  const HOVIStateExecutionMgt_var execution = state;
  execution->SaveAllCurrentPositions();
  whole->SetMatrix(Placement(0, 1, 1, 1));
  // Replaces what was saved for whole a moment ago. Blank had no usable matrix at either save, so
  // nothing is kept for it.
  execution->SaveCurrentPositions({whole});
  for (const auto& position : {blank, whole}) position->SetMatrix(Placement(0, 2, 2, 2));
  // Naming only blank must leave whole at 2, 2, 2. RestoreAllPositions then brings whole back to
  // the saved 1, 1, 1, while blank keeps 2, 2, 2 for want of a saved value.
  execution->RestorePositions({blank});
  EXPECT_THAT(MatrixOf(whole), IsPlacement(0, 2, 2, 2));
  execution->RestoreAllPositions();
  EXPECT_THAT(MatrixOf(whole), IsPlacement(0, 1, 1, 1));
  EXPECT_THAT(MatrixOf(blank), IsPlacement(0, 2, 2, 2));
}

TEST_F(Positions, TheDeprecatedListWarnsAtEachCall) {
  const ZEMIQPFPosition_Reference_var deprecated = a;
  std::string traced;
  SetDiagnosticObserver([&](std::string_view channel, std::string_view text) {
    if (channel == "TraceForPosToSup") traced += text;
  });
  int count = 0;
  deprecated->GetNumberOfPositions(&count);
  SetDiagnosticObserver({});
  const std::string rule = std::string(67, '*').append("\n");
  EXPECT_EQ(traced, rule + rule +
                        "YOU SHOULD NOT USE ZEMIQPFPosition_Reference but ZEMIPcsPositionMgt\n" +
                        rule + rule);
}

TEST_F(Positions, StatesAndContextAreListsThatAnnounceTheirChanges) {
  const ZEMIQPF3DStateCondition_var states = a;
  const auto state = CreateEmpty();
  Sent();
  EXPECT_EQ(states->AddState(state.get(), 3), E_FAIL);
  EXPECT_EQ(states->RemoveState(state.get(), 3), E_INVALIDARG);
  EXPECT_THAT(Sent(), IsEmpty());
  // The document is no state, so the call reports E_FAIL, yet the valid entries are still added,
  // the repeated one included. RemoveStates likewise fails but takes one of the two, which leaves
  // state once.
  EXPECT_EQ(states->AddStates({document, state, state}, states->kEnd), E_FAIL);
  EXPECT_EQ(states->RemoveStates({document, state}, states->kEnd), E_FAIL);
  EXPECT_EQ(states->RemoveAllStates(states->kBegin), S_OK);
  EXPECT_THAT(Sent(), ElementsAre("3", "3", "3", "3"));
  // The list starts with base in it to show that GetStates replaces the content. Get3DContexts
  // below appends instead: state stays in front of part.
  ObjectList listed{base};
  states->GetStates(listed, states->kEnd);
  EXPECT_THAT(listed, ElementsAre(state));

  const ZEMIQPFActivity3DContext_var context = a;
  context->Add3DContext(part.get());
  context->Get3DContexts(listed);
  // A null argument is accepted, and the read after it adds nothing more to the list.
  context->Remove3DContext(nullptr);
  context->Get3DContexts(listed);
  EXPECT_THAT(listed, ElementsAre(state, part));
}

/// What the listing of an activity's positions gives: S_OK, or the key and parameters of its error.
std::vector<std::string> ListingOf(ObjectRef activity) {
  const HRESULT result = Services::EditListOfPositions(As<ZEMIQPFPosition_Reference>(activity));
  // Has to follow the listing directly, as it fetches the error that belongs to that result.
  const ZEMError_var error = ZEMGetLastError(result);
  if (!error) return {result == S_OK ? "S_OK" : "no error"};
  std::vector<std::string> texts{error->GetMsgId()};
  for (const auto& parameter : error->GetNLSRequestParams()) texts.push_back(parameter.str());
  return texts;
}

TEST_F(Positions, AnEntryThatReadsAsNoPositionFailsTheListingWithAnError) {
  ZEMIQPFAbstractActivity_var(a)->SetLabel("Weld");
  // The position is created in a second document while the list entry stays with a, so closing
  // that document leaves the entry without its target.
  const ZEMDocument_var elsewhere = NewDocument("ZEMProcess");
  ZEMIQPFPosition_Object_var position;
  ASSERT_EQ(Services::CreatePosition(As<ZEMIQPFPosition_Reference>(a), base.get(), part.get(),
                                     Out(position), elsewhere.get()),
            S_OK);
  EXPECT_THAT(ListingOf(a), ElementsAre("S_OK"));

  // Its document closed unsaved, then the file that still names it, then another feature.
  ZEMDocumentServices::Remove(*elsewhere);
  EXPECT_THAT(ListingOf(a), ElementsAre("PosERR_0001", "1", "Weld"));
  Reopen();
  EXPECT_THAT(ListingOf(FirstActivity()), ElementsAre("PosERR_0001", "1", "Weld"));
  // Fetched again because the reopening has replaced the objects of the document.
  ZEMSpecObject& activity = FeatureOf(FirstActivity());
  activity.EmptyList(Keys::GetKeyPhysicalActivityLstPositions);
  activity.Append(Keys::GetKeyPhysicalActivityLstPositions, root);
  Reopen();
  EXPECT_THAT(ListingOf(FirstActivity()), ElementsAre("PosERR_0001", "1", "Weld"));
}

}  // namespace
}  // namespace zenthra::test
