// What the library registers when it is loaded.

#include "foundation/interfaces/ZEMICSPState.h"
#include "foundation/interfaces/ZEMIPcsActivity.h"
#include "foundation/interfaces/ZEMIPcsFlowMgt.h"
#include "foundation/interfaces/ZEMIQPFEvent.h"
#include "foundation/interfaces/ZEMIQPFLibraryContainer.h"
#include "foundation/interfaces/ZEMIQPFMonoProcessContainer.h"
#include "foundation/interfaces/ZEMIQPFReparentResourcePostAction.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"
#include "platform/process_interfaces/ZEMIQPFActivityVisuModifEvents.h"
#include "platform/process_interfaces/ZEMIQPFContainer.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "tests/support/Plan.h"

namespace zenthra::test {
namespace {

using RegistrationTest = Plan;

// Looks up each interface by its identifier and compares the result by address with the
// interface's own meta object, so a second registration under the same identifier would be
// noticed.
TEST(Registration, TheLibrarysInterfacesAreKnownByIdentifierAsItsOwn) {
  struct Case {
    const char* identifier;
    const ZEMMetaClass* interface;
    // The direct base, as GetBaseClass gives it, not just some ancestor.
    const ZEMMetaClass* base;
  };
  // Some that only a host implements, one whose identifier is all that a host has, and some
  // whose base is not the component base.
  const Case cases[] = {
      {"81521691-40DC-0000-0280-020B5B000000", ZEMICSPState::MetaObject(),
       ZEMBaseUnknown::MetaObject()},
      {"4EF39721-BA81-11D2-BCD0-006094EB3053", ZEMIQPFEvent::MetaObject(),
       ZEMBaseUnknown::MetaObject()},
      {"034336AB-9138-4284-A907-3DA80543F674", ZEMIQPFReparentResourcePostAction::MetaObject(),
       ZEMBaseUnknown::MetaObject()},
      {"936E7C48-F0B8-0000-0280-030D5C000000", ZEMIPcsActivity::MetaObject(),
       ZEMIPcsAbstractActivity::MetaObject()},
      {"802925E2-8C4C-0000-0280-020B5B000000", ZEMIQPFLibraryContainer::MetaObject(),
       ZEMIQPFContainer::MetaObject()},
      {"80C32EB9-E1F5-0000-0280-020B5B000000", ZEMIQPFMonoProcessContainer::MetaObject(),
       ZEMIQPFContainer::MetaObject()},
      {"936E7C60-0BF2-0000-0280-030D5C000000", ZEMIPcsFlowMgt::MetaObject(),
       ZEMBaseUnknown::MetaObject()},
  };
  for (const auto& [identifier, interface, base] : cases) {
    const ZEMMetaClass* found = QueryMetaObject(IID::Parse(identifier));
    // Asserted rather than expected, because the lines below dereference what was found and a
    // failed lookup may have given null.
    ASSERT_EQ(found, interface) << identifier;
    EXPECT_EQ(found->GetTypeOfClass(), ENUMTypeOfClass::Interface);
    EXPECT_EQ(found->GetBaseClass(), base);
    EXPECT_STREQ(found->GetFWname(), "ZenthraBase") << found->IsA();
  }
  // The counterpart to the loop: an interface that serves as a base above belongs to another
  // framework, so the name is not simply the same for everything.
  EXPECT_STRNE(ZEMIQPFContainer::MetaObject()->GetFWname(), "ZenthraBase");
}

// Makes a second root of another type beside the fixture's and asks it for its modification
// events. The answer must come from the extension written for activities, although the object is
// an OrgProcess.
TEST_F(RegistrationTest, AnOrganisationalProcessAnnouncesThroughTheExtensionOfActivities) {
  const ZEMIQPFProcessContainer_var processes = ZEMSpecGetObjectDocument(root)->GetRootContainer();
  const ZEMIQPFActivityRoot_var org = processes->CreateProcess("OrgProcess");
  ASSERT_TRUE(IsKindOf(org, "OrgProcess"));
  const ZEMIQPFActivityModificationEvents_var events = org;
  ASSERT_TRUE(events);
  EXPECT_STREQ(events->GetImplementer()->IsA(), "ZEMIQPFActivityModificationEvents_Activity");
  // Asking twice must give the same extension object. With a fresh one for each query, callbacks
  // added through one handle could be missed by events sent through another.
  const ZEMIQPFActivityModificationEvents_var again = org;
  EXPECT_EQ(again.get(), events.get());
  EXPECT_EQ(again->GetImplementer(), events->GetImplementer());
  // Dispatchers belong to a root, so listeners of one process do not hear the other.
  EXPECT_NE(events->GetDispatcher(), CreateActivityEvent(root)->GetDispatcher());
  EXPECT_TRUE(Answers<ZEMIQPFActivityVisuModifEvents>(org));
}

TEST_F(RegistrationTest, OnlyActivityTypesAnswerAsTypes) {
  // An empty name still yields a type, which is of kind PhysicalActivity.
  const ZEMIQPFActivityType_var type = ZEMIQPFContainer_var(ContainerOf(root))->GetActivityType({});
  ASSERT_TRUE(type);
  EXPECT_TRUE(IsKindOf(type, "PhysicalActivity"));
  // The type and an activity made from it are both features of that kind, so the kind alone does
  // not decide whether an object answers as a type; neither an activity nor the root does.
  EXPECT_FALSE(Answers<ZEMIQPFActivityType>(Add("A")));
  EXPECT_FALSE(Answers<ZEMIQPFActivityType>(root));
}

}  // namespace
}  // namespace zenthra::test
