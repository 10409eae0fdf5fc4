/*
 * Checks which parameters an activity publishes, how they are ordered, named and found again, and
 * how the relations of an execution compute times from their inputs. Most tests append parameters
 * to labelled activities and read them back through a visitor or a lookup by name. Lookups depend
 * on a switch that is fixed for the whole process, so the tests with it on and off cannot share
 * one. The last test needs an execution first, because the relations belong to the dynamic
 * activity.
 */
#include "foundation/interfaces/ZEMIQPFApplicativeCheck.h"
#include "platform/frame/ZEMApplicationFrame.h"
#include "platform/knowledge/ZEMIKvoParmFactory.h"
#include "platform/knowledge/ZEMIParmPublisher.h"
#include "platform/knowledge/ZEMITechnoLinkableParameters.h"
#include "platform/runtime/Binding.h"
#include "tests/support/Schedule.h"

namespace zenthra::test {

class StrictCheck : public ZEMIQPFApplicativeCheck {
  ZEM_INTERFACE(StrictCheck, ZEMBaseUnknown);
};

// Fails each check of a child, so a workbench that names StrictCheck permits none.
class StrictActivity : public StrictCheck {
  ZEM_COMPONENT(StrictActivity);

 public:
  HRESULT CheckAuthChildList(ObjectList&, ObjectList&, ObjectList&) override { return E_FAIL; }
  HRESULT CheckAuthChild(ZEMBaseUnknown_var&) override { return E_FAIL; }
  unsigned char IsNoParamNode() override { return false; }
};

ZEM_IMPLEMENT(StrictActivity, DirectExtension, StrictCheck, "Activity");
ZEM_BOA(StrictCheck, StrictActivity);

namespace {

using ::testing::ElementsAre;

class Parameters : public Schedule {
 protected:
  ZEMIKvoParm_var NewParameter(const char* name) const {
    return ZEMIKvoParmFactory_var(ContainerOf(root))->CreateReal(name, 0);
  }

  ZEMIKvoParm_var Append(const ZEMIParmPublisher_var& activity, const char* name) const {
    const ZEMIKvoParm_var parameter = NewParameter(name);
    activity->Append(parameter);
    return parameter;
  }

  static Names Published(const ZEMIParmPublisher_var& activity) {
    struct : ZEMIVisitor {
      HRESULT Visit(ZEMBaseUnknown* object) override {
        if (const auto* parameter = As<ZEMIKvoParm>(object))
          names.push_back(parameter->Name().str());
        return S_OK;
      }
      Names names;
    } visitor;
    activity->VisitChildren(&visitor, false);
    return visitor.names;
  }

  static ZEMIKvoParm_var Resolve(const ZEMITechnoLinkableParameters_var& root,
                                 const ZEMUnicodeString& name) {
    ZEMIKvoParm_var parameter;
    // The result code is dropped, since a failed lookup leaves the parameter empty.
    root->GetObjectFromName(name.ToWide().c_str(), ZEMIKvoParm::ClassId(), Out(parameter));
    return parameter;
  }
};

TEST_F(Parameters, TimesArePublishedUnlessAComponentIsAParameter) {
  const Node a = Add("A");
  EXPECT_THAT(Published(a),
              ElementsAre("newSpecifiedCT", "newSpecifiedBeginning", "newCalculatedCT"));
  EXPECT_THAT(Published(AddNode("Switch", "S")),
              ElementsAre("newSpecifiedCT", "newSpecifiedBeginning"));
  Append(a, "Torque"), Append(root, "Takt");
  // Torque takes the place of A's three times, whereas the root lists Takt after its two.
  EXPECT_THAT(Published(a), ElementsAre("Torque"));
  EXPECT_THAT(Published(root), ElementsAre("newSpecifiedCT", "newSpecifiedBeginning", "Takt"));

  ZEMListValZEMISpecObject_var all;
  ZEMIParmPublisher_var(root)->GetAllChildren("ZEMIKvoParm", all);
  // Counts Torque, which lies a level down, and Takt, but not the published times.
  EXPECT_EQ(all.Size(), 2);
}

TEST_F(Parameters, AWorkbenchCanRefuseThoseOfUsers) {
  const ZEMIParmPublisher_var a = Add("A");
  EXPECT_TRUE(a->AllowUserAppend());
  ZEMApplicationFrame frame;
  frame.SetCurrentWorkbench(ZEMWorkbench{StrictCheck::MetaObject()});
  ZEMApplicationFrame::SetFrame(&frame);
  EXPECT_FALSE(a->AllowUserAppend());
  // The frame lives on the stack, so it is withdrawn before it goes out of scope and leaves a
  // dangling pointer.
  ZEMApplicationFrame::SetFrame(nullptr);
}

TEST_F(Parameters, AppendedOnesAreKeptByPosition) {
  const ZEMIDescendants_var a = Add("A");
  const auto late = NewParameter("Late");
  a->Prepend(late);
  // Prepending to an activity that has no parameters yet adds nothing.
  EXPECT_EQ(a->GetNumberOfChildren(), 0);
  const auto first = Append(a, "First");
  a->Append(first);
  a->RemoveChild(late);
  a->Prepend(late);
  // Appending First twice keeps it once, removing the absent Late changes nothing, and Prepend now
  // puts Late behind First.
  EXPECT_THAT(Published(a), ElementsAre("First", "Late"));
  EXPECT_EQ(a->GetNumberOfChildren(), 2);
  a->ChangePosition(late, 1);
  EXPECT_EQ(a->GetChildAtPosition(2), first);
  EXPECT_FALSE(a->GetChildAtPosition(3));
}

TEST_F(Parameters, AreNamedAndFoundAgain) {
  const ScopedEnvironment linkable("KRZ_PMD_Linkable_Parameters", "YES");
  // The switch is read once and then kept, so only a process that has not read it yet sees the
  // variable set above.
  InNewProcess([this] {
    const auto torque = Append(Add("Fit wheel"), "Torque");
    const ZEMITechnoLinkableParameters_var links = document;
    char16_t* given = nullptr;
    ASSERT_EQ(links->GetObjectName(torque.get(), &given), S_OK);
    const ZEMUnicodeString name(given);
    SysFreeString(given);
    EXPECT_EQ(name, "`Fit wheel\\Torque`");
    for (const ZEMUnicodeString& each :
         TextList{name, "Fit wheel\\Torque", GetDiezele(FeatureOf(torque)),
                  std::to_string(FeatureOf(torque).GetId())}) {
      EXPECT_EQ(Resolve(links, each), torque) << each;
    }
    const Node b = Add("B", 8);
    EXPECT_EQ(Resolve(links, GetDiezele(FeatureOf(b)) + "newSpecifiedCT")->AsReal(), 8);

    torque->Rename("A|B");
    // The lookups above remembered the parameter under this name, so a remembered one must be
    // checked against the name again.
    EXPECT_FALSE(Resolve(links, name));
    // A bar outside backquotes rules a name out before any search.
    EXPECT_FALSE(Resolve(links, "Fit wheel\\A|B"));
    EXPECT_EQ(Resolve(links, "`Fit wheel\\A|B`"), torque);
  });
}

TEST_F(Parameters, WithoutTheSwitchOnlyAnActivityFindsThemAndOnlyByName) {
  const auto takt = Append(root, "Takt");
  char16_t* protocol = nullptr;
  EXPECT_EQ(ZEMITechnoLinkableParameters_var(root)->GetProtocol(&protocol), E_NOTIMPL);
  EXPECT_EQ(Resolve(root, "Takt"), takt);
  // Identifiers need the switch; without it the digits are tried as a name, which matches nothing.
  EXPECT_FALSE(Resolve(root, std::to_string(FeatureOf(takt).GetId())));
  EXPECT_FALSE(Resolve(document, "Takt"));
}

TEST_F(Parameters, TheTimeRelationsTellTheirOwnInputFromTheOthers) {
  const ZEMIQPFActivity_var a = Add("A");
  a->SetSpecifiedBeginning(5);
  Execute();
  const auto offset = ZEMKvo_GetParm(FeatureOf(a), Attribute("newSpecifiedBeginning"));
  const auto own = Dynamic(a)->GetBeginning();
  const auto real = [&](double value) {
    const auto parameter = NewParameter("");
    parameter->Valuate(value);
    return parameter;
  };
  // Comes first in its case and is taken for the activity's own offset, which leaves the regular
  // one as a mere beginning: 2 + max(5, 4) = 7.
  const auto olderOffset = Append(a, "");
  olderOffset->Valuate(2.0);
  // BeginRel adds the own offset, 5, to the greatest other input, but to no less than 0: 12 + 5 =
  // 17, and with -3 it is 0 + 5 = 5. BeginRelNP has no such floor: -6 + 5 = -1. CTRel subtracts
  // the own beginning, also 5, and stops at 0: 30 - 5 = 25, while 4 - 5 gives 0. Without an own
  // input the greatest value is the result.
  const struct {
    const char* relation;
    ObjectList inputs;
    double output;
  } cases[] = {
      {"BeginRel", {real(10), offset, real(12)}, 17},
      {"BeginRel", {offset, offset, real(-3)}, 5},
      {"BeginRel", {real(4), real(9)}, 9},
      {"BeginRel", {olderOffset, offset, real(4)}, 7},
      {"BeginRelNP", {offset, offset, real(-6)}, -1},
      {"CTRel", {real(25), own, real(30)}, 25},
      {"CTRel", {own, real(4)}, 0},
      {"CTRel", {real(3), real(7)}, 7},
  };
  for (const auto& [name, inputs, expected] : cases) {
    const ZEMIKvoRelation_var relation = FeatureOf(Dynamic(a)).GetSpecObject(Attribute(name));
    // No case expects 99, so an output left unwritten would show.
    const auto output = real(99);
    relation->ClearParameters();
    for (const auto& input : inputs) relation->Add(input, ZEMIKvoArg::In);
    EXPECT_FALSE(relation->Evaluate());
    relation->Add(output, ZEMIKvoArg::Out);
    EXPECT_TRUE(relation->Evaluate());
    EXPECT_EQ(output->AsReal(), expected) << name;
  }
}

}  // namespace
}  // namespace zenthra::test
