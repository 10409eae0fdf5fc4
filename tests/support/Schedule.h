// A process whose activities take time, for the tests of timing and simulation.

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Notify.h"
#include "foundation/interfaces/ZEMIDynamicActivityMgt.h"
#include "platform/documents/ZEMSession.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFDynamicActivity.h"
#include "platform/process_interfaces/ZEMIQPFExecution.h"
#include "platform/process_interfaces/ZEMIQPFExecutionMgt.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "tests/support/Notifications.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Session.h"

namespace zenthra::test {

/// Activities go by their labels, so that they can be found again after a load.
class Schedule : public ::testing::Test {
 protected:
  using Node = ZEMIQPFAbstractActivity_var;
  using Names = std::vector<std::string>;

  Schedule() {
    Attach();
    root->SetLabel("root");
  }
  ~Schedule() override { ZEMDocumentServices::Remove(*document); }

  Node AddNode(const char* type, const std::string& label, const Node& father = {}) {
    const Node node = ZEMIQPFChildManagement_var(father ? father : root)->CreateChild(type);
    node->SetLabel(label);
    return node;
  }

  ZEMIQPFActivity_var Add(const std::string& label, double cycleTime = 1, const Node& father = {}) {
    const ZEMIQPFActivity_var activity = AddNode("PhysicalActivity", label, father);
    activity->SetSpecifiedCycleTime(cycleTime);
    return activity;
  }

  /// The "Start" or the "Stop" of a father, which is labelled so.
  Node Boundary(const char* type, const Node& father = {}) {
    const ZEMIQPFChildManagement_var children = father ? father : root;
    const Node node = Take(children->GetChildren(type)).FirstOrEmpty();
    (node ? node : children->CreateChild(type))->SetLabel(type);
    return Take(children->GetChildren(type))[1];
  }

  /// Links each to the next.
  static void Chain(const ObjectList& nodes) {
    for (int i = 1; i < nodes.Size(); ++i) {
      EXPECT_EQ(ZEMIQPFFlowMgt_var(nodes[i])->LinkTo(nodes[i + 1]), S_OK);
    }
  }

  Node Find(const std::string& label) const {
    for (const Node& node : ContainerOf(root)->ListMembers<ZEMIQPFAbstractActivity>()) {
      if (node->GetLabel() == label) return node;
    }
    return nullptr;
  }

  static Names Labels(const ObjectList& nodes) {
    Names labels;
    for (const Node node : nodes) labels.push_back(node->GetLabel().str());
    return labels;
  }

  /// Saves, closes and opens the document. The execution is not looked up.
  void Reload() {
    ASSERT_NO_FATAL_FAILURE(Reopen(document, directory.Path("plan.ZEMProcess")));
    Attach();
  }

  /// Makes the execution, or finds it.
  void Execute() {
    ASSERT_EQ(ZEMIQPFExecutionMgt_var(root)->CreateExecution(u"run", Out(execution), true, nullptr),
              S_OK);
  }

  ObjectList Dynamics(const Node& node) const {
    return Take(ZEMIDynamicActivityMgt_var(execution)->GetDynamicActivities(node.get()));
  }
  ZEMIQPFDynamicActivity_var Dynamic(const Node& node) const { return Dynamics(node)[1]; }
  double Beginning(const Node& node) const { return Dynamic(node)->GetBeginningValue(); }
  double CycleTime(const Node& node) const { return Dynamic(node)->GetCycleTimeValue(); }

  /// The notifications since the last call, as "kind father son". A dynamic activity has a prime.
  Names Told() { return std::exchange(_told, {}); }

  TemporaryDirectory directory;
  ZEMDocument_var document = NewDocument();
  Node root;
  ZEMIQPFExecution_var execution;

 private:
  void Attach() {
    root = RootActivityOf(document);
    const auto tell = [this](const ZEMQPFActivityNotification& notification) {
      std::string text = std::to_string(notification.GetNotificationKind());
      for (const Node& node : {Node(notification.GetFather()), Node(notification.GetSon())}) {
        if (node) text += " " + node->GetLabel().str();
        if (Answers<ZEMIQPFDynamicActivity>(node)) text += "'";
      }
      _told.push_back(text);
    };
    Listen(root, tell, root);
  }

  Names _told;
};

}  // namespace zenthra::test
