// A process with items and resources, each from a product file of its own.

#pragma once

#include <functional>
#include <set>

#include "foundation/Notify.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFActivitySpecification.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "platform/process_interfaces/ZEMIQPFResourceManagement.h"
#include "tests/support/Behaviors.h"
#include "tests/support/Notifications.h"
#include "tests/support/Products.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Session.h"

namespace zenthra::test {

// Members are set up in the order folder, document, root, so the constructor body can already read
// the document when it calls Listen. The destructor body runs before the members go, so the
// documents are closed while the folder object still exists.
class Workshop : public testing::Test {
 protected:
  static constexpr auto kUses = ZEMIQPFResourceManagement::Process_Uses_Resource;
  static constexpr auto kRunsOn = ZEMIQPFResourceManagement::Process_Runs_On_Resource;

  Workshop() { Listen(); }
  ~Workshop() override { CloseAllDocuments(); }

  ZEMIQPFProcessContainer_var Process() const { return document->GetRootContainer(); }
  // Object lists count from 1, so this is the first root activity and not the second.
  static ZEMBaseUnknown_var RootOf(const ZEMDocument& process) {
    return Take(As<ZEMIQPFProcessContainer>(process.GetRootContainer())->GetAllRootActivities())[1];
  }

  // Without a father the new activity becomes a child of the root.
  ZEMBaseUnknown_var NewActivity(const ZEMBaseUnknown_var& father = {}) const {
    return ZEMIQPFChildManagement_var(father ? father : root)->CreateChild("PhysicalActivity");
  }
  // Gives the way back to an activity after Reopen, when handles taken earlier no longer belong to
  // the open document.
  ZEMBaseUnknown_var FirstActivity() const {
    return Take(ZEMIQPFChildManagement_var(root)->GetChildren("PhysicalActivity"))[1];
  }
  static void Link(const ZEMIQPFFlowMgt_var& from, const ZEMBaseUnknown_var& to) {
    from->LinkTo(to);
  }

  /// The root of a behaviour, beside the process.
  ZEMBaseUnknown_var NewBehavior() const { return NewBehaviorBeside(root); }

  /// Both give the instance in the process.
  ZEMIProduct_var NewItem(const std::string& number) const {
    return AddItem(Process(), NewProductFile(number));
  }
  ZEMIProduct_var NewResource(const std::string& number) const {
    return AddResource(Process(), NewProductFile(number));
  }

  static ZEMBaseUnknown_var Assign(const ZEMIQPFItemMgt_var& activity, const ZEMIQPFItem_var& item,
                                   ZEMQPFAssignmentType type,
                                   const ZEMIQPFProductIO_var& input = {}) {
    return activity->CreateActivitySpecification({}, item, input, {}, ZEMIQPFItemMgt::kAsLink, type,
                                                 true);
  }
  static ObjectList ItemsOf(const ZEMIQPFItemMgt_var& activity,
                            ZEMQPFAssignmentType mask = ZEMIQPFItemMgt::AnyAssignment) {
    return Take(activity->GetItems("Item", mask));
  }
  // Reads the stored list of the feature itself, so an input is counted whether or not it has an
  // item.
  static int InputCount(ObjectRef activity) {
    return FeatureOf(activity).GetListSize(Keys::GetKeyActivityPInputs);
  }

  /// The kinds that were announced since the last call, as "18" or "38/18"; given some, only those.
  std::vector<std::string> Sent(const std::set<std::string>& wanted = {}) {
    // The whole record is emptied before filtering, so unwanted kinds are lost too: after "18" and
    // "4", asking for "18" returns that one, and the next call returns nothing.
    auto sent = std::exchange(_sent, {});
    std::erase_if(sent,
                  [&](const auto& kind) { return !wanted.empty() && !wanted.contains(kind); });
    return sent;
  }

  /// Saves the process, closes every document, and opens the process again.
  void Reopen(const std::function<void()>& meanwhile = [] {}) {
    const std::string path = folder.Path("Workshop.ZEMProcess");
    ASSERT_EQ(ZEMDocumentServices::SaveAs(*document, path), S_OK);
    CloseAllDocuments();
    meanwhile();
    ASSERT_EQ(ZEMDocumentServices::OpenDocument(path, document), S_OK);
    Listen();
  }

  const TemporaryDirectory folder;
  ZEMDocument_var document = NewDocument();
  ZEMBaseUnknown_var root;

 private:
  // The number is also the file name, so a test must not use the same number for two products. The
  // file lies beside the saved process, in the same folder.
  ZEMIProduct_var NewProductFile(const std::string& number) const {
    const ZEMIProduct_var product = NewProduct(number);
    ZEMDocumentServices::SaveAs(*FeatureOf(product).GetDocument(),
                                folder.Path(number + ".ZEMProduct"));
    return product;
  }

  void Listen() {
    // The root must be read before listening starts, because a reopened document has a new one.
    // Clearing the record keeps what was sent earlier out of the next Sent.
    root = RootOf(*document);
    _sent.clear();
    const auto send = [this](const ZEMQPFActivityNotification& notification) {
      // Every removal sends this one besides its own.
      if (notification.GetNotificationKind() != QPFSonModified)
        _sent.push_back(KindOf(notification));
    };
    // The qualifier is needed, since the plain name would find this member function, which takes
    // no arguments.
    test::Listen(root, send, root);
  }

  std::vector<std::string> _sent;
};

}  // namespace zenthra::test
