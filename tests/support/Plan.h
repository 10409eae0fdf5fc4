// A process document to build activities in, and what its root announces.

#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/Notify.h"
#include "platform/clipboard/ZEMCCP_Actor.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFLogicalActivity.h"
#include "platform/runtime/ZEMObject.h"
#include "tests/support/Notifications.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Session.h"

namespace zenthra::test {

using testing::ElementsAre;

inline constexpr const char* kPhysical = "PhysicalActivity";

inline ZEMIQPFChildManagement_var Tree(ObjectRef activity) { return activity.get(); }
inline ZEMIQPFFlowMgt_var Flows(ObjectRef activity) { return activity.get(); }

/// The labels of activities; a logical node goes by its type.
inline std::vector<std::string> Labels(const ObjectList& activities) {
  std::vector<std::string> labels;
  for (const ZEMIQPFAbstractActivity_var activity : activities) {
    const bool isLogical = Answers<ZEMIQPFLogicalActivity>(activity);
    labels.push_back((isLogical ? activity->GetType() : activity->GetLabel()).str());
  }
  return labels;
}

inline std::vector<std::string> Children(ObjectRef father, const char* type = "") {
  return Labels(Take(Tree(father)->GetChildren(type)));
}

/// The root of the process of a new document.
inline ZEMIQPFActivity_var NewProcess(const char* label) {
  const ZEMIQPFActivity_var root = RootActivityOf(NewDocument());
  root->SetLabel(label);
  return root;
}

class Plan : public testing::Test {
 protected:
  Plan() { Listen(root); }
  /// What the test copied goes with it.
  ~Plan() override {
    ZEMCCP_Actor::Clear();
    ZEMDocumentServices::Remove(*ZEMSpecGetObjectDocument(root));
  }

  /// Records what another process of the document announces too.
  void Listen(ObjectRef processRoot) {
    test::Listen(processRoot, [this](const ZEMQPFActivityNotification& notification) {
      _told.push_back(notification.GetNotificationKind());
    });
  }

  ZEMIQPFActivity_var Add(const char* label, ObjectRef father = {}) const {
    const ZEMIQPFActivity_var activity =
        (father ? Tree(father) : Tree(root))->CreateChild(kPhysical);
    activity->SetLabel(label);
    return activity;
  }

  static void Link(ObjectRef from, ObjectRef to) { ASSERT_EQ(Flows(from)->LinkTo(to.get()), S_OK); }

  /// Saves, closes and opens the document. What the new root announces is not recorded.
  void Reload() {
    ZEMDocument_var document = ZEMSpecGetObjectDocument(root);
    ASSERT_NO_FATAL_FAILURE(Reopen(document, directory.Path("Plan.ZEMProcess")));
    root = RootActivityOf(document);
  }

  /// The kinds of the notifications since the last call.
  std::vector<int> Told() { return std::exchange(_told, {}); }

  TemporaryDirectory directory;
  ZEMIQPFActivity_var root = NewProcess("R");

 private:
  std::vector<int> _told;
};

}  // namespace zenthra::test
