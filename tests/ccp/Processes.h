// Process documents to copy from, paste into and rearrange.

#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "foundation/ProcessWalks.h"
#include "foundation/Reassignment.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/clipboard/ZEMCCP_Actor.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFControlFlow.h"
#include "platform/process_interfaces/ZEMIQPFControlIO.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/process_interfaces/ZEMIQPFProcessConstraintsMgt.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "platform/process_interfaces/ZEMIQPFResourceManagement.h"
#include "platform/process_interfaces/ZEMQPFProcessConstraintType.h"
#include "tests/support/Products.h"
#include "tests/support/Session.h"

namespace zenthra::test {

using testing::ElementsAre;

using Activity = ZEMIQPFFlowMgt_var;
using Clipboard = ZEMCCP_Actor;
using LinkType = ZEMIQPFResourceManagement::ZEMQPFResourceLinkType;

// The father creates the child, so it must answer ZEMIQPFChildManagement; the new child is then
// handed on as the flow interface, on which the tests link activities.
inline Activity Add(ObjectRef father, const char* label, const char* type = "PhysicalActivity") {
  const auto child = As<ZEMIQPFChildManagement>(father)->CreateChild(type);
  child->SetLabel(label);
  return child;
}

// These lists count from 1, so with three elements the last is list[3]. The list must hold at
// least one.
inline ZEMBaseUnknown_var Last(const ObjectList& list) { return list[list.Size()]; }

/// A new document, and a new process in it.
struct Process {
  explicit Process(const char* rootType = "")
      : document(NewDocument()),
        contexts(document->GetRootContainer()),
        root(contexts->CreateProcess(rootType)) {}

  /// Both give the new instance.
  ZEMIProduct_var AddItem(const ZEMIProduct_var& product) const {
    // Without test:: the name would find this member, which hides the free function and takes one
    // argument.
    return test::AddItem(contexts, product);
  }
  ZEMIProduct_var AddResource(const ZEMIProduct_var& product) const {
    return test::AddResource(contexts, product);
  }

  // Adds up two containers, the one of the activities and ZEMQPFResourceCont, so a feature left
  // behind in either changes the sum.
  std::size_t CountFeatures() const {
    return ContainerOf(root)->CountFeatures() +
           document->FindContainer("ZEMQPFResourceCont")->CountFeatures();
  }

  // The order of these three matters: members are initialised as they are declared, and contexts
  // is taken from document, root from contexts.
  ZEMDocument_var document;
  ZEMIQPFProcessContainer_var contexts;
  ZEMBaseUnknown_var root;
};

// Gives only children of the asked type; ReparentTest gets start and stop nodes by passing "Start"
// or "Stop".
inline ObjectList Children(ObjectRef father, const char* type = "PhysicalActivity") {
  return Take(As<ZEMIQPFChildManagement>(father)->GetChildren(type));
}
inline ZEMBaseUnknown_var Father(const ZEMIQPFAbstractActivity_var& activity) {
  return activity->GetFatherActivity();
}
// An empty handle gives an empty label, so a test can compare the label of a link that may not be
// there.
inline ZEMUnicodeString Label(const ZEMIQPFAbstractActivity_var& activity) {
  return activity ? activity->GetLabel() : "";
}
inline ObjectList Next(const Activity& activity) { return activity->GetNextActivities(""); }
inline ObjectList Consumers(const Activity& activity) {
  return activity->GetNextProductActivities({});
}
// Follows the first control output, so the activity must already be linked to a next one; further
// outputs are not looked at.
inline ZEMIQPFControlFlow_var FlowFrom(const Activity& activity) {
  return ZEMIQPFControlIO_var(activity->GetControlOutputs()[1])->GetControlFlow();
}
inline int CountControlFlows(ObjectRef holder) {
  return FeatureOf(holder).GetListSize(Keys::GetKeyPhysicalActivityCFSons);
}
inline int CountProductFlows(ObjectRef holder) {
  return FeatureOf(holder).GetListSize(Keys::GetKeyPhysicalActivityPFSons);
}

// ASSERT_EQ needs a function that returns void, and on failure leaves this helper only: the
// calling test runs on, marked as failed.
inline void Assign(const ZEMBaseUnknown_var& activity, const ZEMIQPFItem_var& item,
                   ZEMQPFAssignmentType type = ZEMIQPFItemMgt::Plain) {
  ASSERT_EQ(AssignItem(item, activity, type), S_OK);
}
/// A new output with a default item.
inline ZEMIQPFProductIO_var Produce(const Activity& activity, const ZEMIQPFItem_var& item) {
  const ZEMIQPFProductIO_var output = activity->CreateProductOutput(item);
  output->SetDefaultItem(item);
  return output;
}
// Processed also finds what Assign added as Plain, as the tests rely on; an Attach assignment is
// asked for by its own type.
inline ObjectList Items(ObjectRef activity, ZEMQPFAssignmentType type = ZEMIQPFItemMgt::Processed) {
  return Take(As<ZEMIQPFItemMgt>(activity)->GetItems("Item", type));
}

inline void Use(ObjectRef activity, const ZEMBaseUnknown_var& resource,
                LinkType type = LinkType::Process_Uses_Resource) {
  ASSERT_EQ(As<ZEMIQPFResourceManagement>(activity)->AddResource(resource, type, true), S_OK);
}
inline ObjectList Resources(ObjectRef activity, LinkType type = LinkType::AllLinkTypes) {
  return Take(As<ZEMIQPFResourceManagement>(activity)->GetResources("", type));
}

// The constraint is kept by the activity that waits: MakeWait(t, b) makes t wait for b.
inline void MakeWait(ObjectRef activity, ObjectRef awaited, int kind = Precedence_Constraint) {
  auto* constraints = As<ZEMIQPFProcessConstraintsMgt>(activity);
  ASSERT_EQ(constraints->AddConstraint(As<ZEMIQPFAbstractActivity>(awaited), kind), S_OK);
}

}  // namespace zenthra::test
