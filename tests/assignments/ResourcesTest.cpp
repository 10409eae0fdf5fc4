/*
 * Assigns resources to an activity and takes them away again, and checks the state, the
 * requirement objects and the inputs that result. Run wraps both operations and ties the resource
 * they hand out to their result, while StateOf asks how the activity sees an object. The last case
 * works on device specifications and properties instead, and reads them back after the document
 * was saved and reopened.
 */
#include "assignments/HOVRsRqUtils.h"
#include "assignments/ZEMQPFItemServices.h"
#include "assignments/ZEMQPFResourcesServices.h"
#include "platform/features/ZEMIAny.h"
#include "platform/frame/ZEMPathElement.h"
#include "platform/process_interfaces/ZEMIQPFPhysicalRsRq.h"
#include "platform/process_interfaces/ZEMIQPFResRqMgtSimpAct.h"
#include "platform/runtime/ZEMError.h"
#include "platform/runtime/ZEMObject.h"
#include "platform/scripting/ZEMIAResource.h"
#include "tests/assignments/Workshop.h"

namespace zenthra::test {
namespace {

using Services = ZEMQPFResourcesServices;
using Selected = ZEMQPFItemServices;
using testing::ElementsAre;

class Resources : public Workshop {
 protected:
  int StateOf(ObjectRef object) {
    return Selected::GetAssignmentType(As<ZEMIAResource>(object), a);
  }

  // Takes either operation, since both have the same signature. The resource must be handed out
  // exactly when the result is S_OK, so an S_FALSE that still hands it out fails here.
  HRESULT Run(decltype(Services::AssignResource) operation, ObjectRef resource, int kind) {
    Handle<ZEMIAResource> handedOut;
    const HRESULT result = operation(a, As<ZEMIAResource>(resource), kind, Out(handedOut));
    EXPECT_EQ(handedOut == resource.get(), result == S_OK);
    return result;
  }

  // Not const, because a test puts a behaviour in its place.
  ZEMIQPFResourceManagement_var a = NewActivity();
  const ZEMIProduct_var x = NewResource("X");
};

TEST_F(Resources, ALinkIsARequirementOfThatType) {
  EXPECT_EQ(StateOf(x), Selected::UnassignedResource);
  Sent();
  EXPECT_EQ(Run(Services::AssignResource, x, Services::kRunsOn), S_OK);
  EXPECT_THAT(Sent(), ElementsAre("15/15", "4", "15"));
  EXPECT_EQ(StateOf(x), Selected::RunningOnResource);

  std::unique_ptr<ObjectList> found;
  auto* activity = As<ZEMIQPFActivity>(a);
  // S_FALSE means that no requirement of this link type exists, although one of the other type
  // does.
  EXPECT_EQ(HOVRsRqUtils::GetRsRqObject(activity, x, kUses, Out(found)), S_FALSE);
  ASSERT_EQ(HOVRsRqUtils::GetRsRqObject(activity, x, kRunsOn, Out(found)), S_OK);
  const ZEMIQPFPhysicalRsRq_var requirement = (*found)[1];
  ZEMUnicodeString linkType;
  ZEMBaseUnknown_var resource;
  requirement->GetLinkType(linkType);
  requirement->GetResource(resource);
  EXPECT_EQ(linkType, "process_running_on_resource");
  EXPECT_EQ(resource, x);
  EXPECT_EQ(Services::IsRsRqFulfilled(requirement.get()), 1);
  // The int result doubles as an error code: 1 for a fulfilled requirement, E_INVALIDARG for an
  // object that is not one.
  EXPECT_EQ(Services::IsRsRqFulfilled(activity), E_INVALIDARG);
  // A stored link type of 4 makes GetLinkType fail. The 1 is put back because the unassignment
  // further down has to find the running-on link again.
  FeatureOf(requirement).SetInteger(Keys::GetKeyPhysicalRsRqLinkType, 4);
  EXPECT_EQ(requirement->GetLinkType(linkType), E_FAIL);
  FeatureOf(requirement).SetInteger(Keys::GetKeyPhysicalRsRqLinkType, 1);

  // A resource already held as running on is not linked a second time as used, and it can be
  // unassigned only under the type it has.
  EXPECT_EQ(Run(Services::AssignResource, x, Services::kUses), S_FALSE);
  EXPECT_EQ(Run(Services::UnassignResource, x, Services::kUses), S_FALSE);
  EXPECT_EQ(Run(Services::UnassignResource, x, Services::kRunsOn), S_OK);
  EXPECT_EQ(Services::GetAssociatedRsRq(activity, Out(found)), S_FALSE);
}

TEST_F(Resources, AnAttachedResourceIsAnItemWithAnInput) {
  EXPECT_EQ(Run(Services::AssignResource, x, 3), S_FALSE);
  EXPECT_EQ(Run(Services::AssignResource, x, Services::kAttaches), S_OK);
  EXPECT_EQ(StateOf(x), Selected::AttachedResource);
  EXPECT_EQ(InputCount(a), 1);
  EXPECT_EQ(Run(Services::UnassignResource, x, Services::kAttaches), S_OK);
  EXPECT_EQ(StateOf(x), Selected::UnassignedResource);
  EXPECT_EQ(InputCount(a), 0);

  // The same call on a behaviour is turned down, and no input may be left behind.
  a = NewBehavior();
  EXPECT_EQ(Run(Services::AssignResource, x, Services::kDetaches), S_FALSE);
  EXPECT_EQ(InputCount(a), 0);
}

TEST_F(Resources, OnlyAProductOfTheResourceContextIsOne) {
  const auto item = NewItem("P");
  EXPECT_EQ(StateOf(item), Selected::Item);
  EXPECT_EQ(Run(Services::AssignResource, item, Services::kUses), S_FALSE);
  // The instance in the process counts as a resource, its reference product does not.
  EXPECT_EQ(StateOf(x->GetReferenceProduct()), Selected::Neither);

  for (const auto& [father, expected] : {std::pair{"HOVState", Selected::Neither},
                                         {"HOVMfgAssy", Selected::Item},
                                         {"Other", Selected::Resource}}) {
    // The father above the product decides: the same X is an item below HOVMfgAssy, a resource
    // below Other, and neither below HOVState.
    ZEMPathElement path;
    path.AddFatherElement(x);
    path.AddFatherElement(Adopt<ZEMBaseUnknown>(new ZEMObject(father)));
    EXPECT_EQ(Selected::DetermineItemOrResource(path, {}), expected) << father;
  }
}

TEST_F(Resources, DevicesAreInstancesOfTheirTypeAndAreSaved) {
  ZEMIQPFResRqMgtSimpAct_var needs = a;
  EXPECT_EQ(needs->HasResourceRq(), 0);
  EXPECT_THROW(needs->AddProperty("Speed"), ErrorPtr<ZEMError>);
  needs->CreateResourceRq();
  // Gun is not yet a possible type, so this specification is not recorded. After the loops below,
  // the repeated Gun and G1 count once, and removing G3 leaves G1 and G2.
  needs->AddDeviceSpec("Gun", "G1");
  EXPECT_EQ(needs->HasDeviceSpec("Gun", "G1"), 0);
  for (const char* type : {"Gun", "Clamp", "Gun"}) needs->AddPossibleDeviceSpec(type);
  for (const char* name : {"G1", "G2", "G1", "G3"}) needs->AddDeviceSpec("Gun", name);
  needs->RemoveDeviceSpec("Gun", "G3");
  needs->AddDeviceSpecProperty("Gun", "Width", "G1");
  needs->SetDeviceSpecDeviceNbr("Gun", "G2", 3);
  needs->AddProperty("Speed");
  EXPECT_EQ(needs->GetProperty("Speed")->SetValue(2.5), S_OK);
  // Adding a property that exists must not reset it: after reopening, Speed still has the type
  // double that the value 2.5 gave it.
  needs->AddProperty("Speed");

  Reopen();
  // The activity has to be fetched again, since the old handle belongs to the closed document.
  needs = FirstActivity();
  EXPECT_THAT(Take(needs->GetPossibleDeviceSpecTypes()), ElementsAre("Gun", "Clamp"));
  EXPECT_THAT(Take(needs->GetDeviceSpecNames("Gun")), ElementsAre("G1", "G2"));
  EXPECT_THAT(Take(needs->GetDeviceSpecPropertyNames("Gun", "G1")), ElementsAre("Width"));
  EXPECT_THAT(Take(needs->GetDeviceSpecPropertyNames("Gun", "G2")), ElementsAre());
  EXPECT_EQ(needs->GetDeviceSpecDeviceNbr("Gun", "G2"), 3);
  EXPECT_EQ(needs->GetPropertyType("Speed"), tk_double);
  EXPECT_EQ(needs->GetProperty("Speed")->SetValue(ZEMUnicodeString("fast")), E_INVALIDARG);

  needs->RemoveProperty("Speed");
  EXPECT_FALSE(needs->GetProperty("Speed"));
  // Removing the specifications of a type also takes the type off the possible ones, which leaves
  // Clamp.
  needs->RemoveDeviceSpecsOfType("Gun");
  EXPECT_THAT(Take(needs->GetDeviceSpecs()), ElementsAre());
  EXPECT_THAT(Take(needs->GetPossibleDeviceSpecTypes()), ElementsAre("Clamp"));
}

}  // namespace
}  // namespace zenthra::test
