// A process document as the tests of this folder see it.

#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "foundation/Notify.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/interfaces/ZEMIQPFInternalProcessCont.h"
#include "foundation/interfaces/ZEMIQPFProcessFactory.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/runtime/HostObserver.h"
#include "platform/runtime/ZEMObject.h"
#include "tests/support/Features.h"
#include "tests/support/Notifications.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Session.h"

namespace zenthra::test {

using testing::ElementsAre;
using testing::IsEmpty;

class ProcessDocument : public testing::Test {
 protected:
  void SetUp() override { document = NewDocument("ZEMProcess"); }
  void TearDown() override { SetHostObserver({}); }

  ZEMIQPFProcessContainer_var Processes() const { return document->GetRootContainer(); }
  ObjectList Roots() const { return Take(ZEMIDocRoots_var(document)->GiveDocRoots()); }
  ZEMSpecObject_var Root() const { return Roots().FirstOrEmpty(); }
  ZEMIQPFInternalProcessCont_var Internal() const { return ContainerOf(Root()); }
  ZEMIQPFProcessFactory_var Factory() const { return ContainerOf(Root()); }

  static ZEMIQPFActivity_var NewChild(const ZEMIQPFChildManagement_var& father) {
    return father->CreateChild("PhysicalActivity");
  }

  /// Saves any document under that file name, and gives the path.
  std::string Save(ObjectRef part, std::string_view file) const {
    EXPECT_EQ(ZEMDocumentServices::SaveAs(*ZEMSpecGetObjectDocument(part), directory.Path(file)),
              S_OK);
    return directory.Path(file);
  }

  void SaveAndClose() {
    Save(document, "Plan.ZEMProcess");
    ZEMDocumentServices::Remove(*document);
  }
  void Open() {
    ASSERT_EQ(ZEMDocumentServices::OpenDocument(directory.Path("Plan.ZEMProcess"), document), S_OK);
  }
  void Reopen() {
    SaveAndClose();
    Open();
  }

  /// Until the test ends, records what `root` is told, as "root: kind father son", with "x" before
  /// the kind of an extended notification. A container is named by its type.
  void Listen(ObjectRef root) {
    test::Listen(
        root,
        [this, name = NameOf(root)](const ZEMQPFActivityNotification& notification) {
          _heard.push_back(name + ": " + Describe(notification));
        },
        _listener);
  }
  std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

  static void Raise(ZEMDocument& on, ZEMCallbackEvent event, ObjectList path = {}) {
    ZEMSpecNotification notification(std::move(path));
    on.Events().DispatchCallbacks(event, &notification);
  }

  /// From now on records the last object of each such request to the host.
  void ObserveHost(std::string_view name, ObjectList& oObjects) {
    SetHostObserver([name, &oObjects](const HostRequest& request) {
      if (request.name == name) oObjects.Append(request.objects[request.objects.Size()]);
    });
  }

  TemporaryDirectory directory;
  ZEMDocument_var document;

 private:
  static std::string NameOf(ObjectRef object) {
    auto* feature = As<ZEMSpecObject>(object);
    return feature ? feature->GetName().str() : object ? object.get()->IsA() : "-";
  }

  static std::string Describe(const ZEMQPFActivityNotification& change) {
    return (Answers<ZEMQPFExtendedNotification>(&change) ? "x" : "") +
           std::to_string(change.GetNotificationKind()) + " " + NameOf(change.GetFather()) +
           (change.GetSon() ? " " + NameOf(change.GetSon()) : "");
  }

  std::vector<std::string> _heard;
  /// Subscribes in the test's name: the types of all libraries share a dispatcher that outlives it.
  const ZEMBaseUnknown_var _listener = Make<ZEMObject>("Listener");
};

}  // namespace zenthra::test
