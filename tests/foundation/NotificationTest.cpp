/*
 * Listens to the dispatcher that an activity shares with its root, and counts references to see
 * that notifications give back what they hold. One test records the kinds announced by changes of
 * an activity; the other follows the count through copying and assigning a notification.
 */
#include "tests/support/Plan.h"

namespace zenthra::test {
namespace {

using NotificationTest = Plan;

std::uint32_t References(ObjectRef object) { return object.get()->GetReferenceCount(); }

TEST_F(NotificationTest, ChangesOfAnActivityAreAnnouncedByItsRoot) {
  const auto activity = Add("A");
  const auto before = References(activity);
  std::vector<std::pair<int, int>> heard;
  const auto events = CreateActivityEvent(activity);
  auto* dispatcher = events->GetDispatcher();
  EXPECT_EQ(dispatcher, CreateActivityEvent(root)->GetDispatcher());
  const auto callback =
      dispatcher->AddCallback({}, dispatcher->GetQPFViewsChange(), [&](const auto& call) {
        const auto* notification = As<ZEMQPFActivityNotification>(call.notification);
        const auto* extended = As<ZEMQPFExtendedNotification>(call.notification);
        EXPECT_EQ(notification->GetFather(), activity->GetImpl());
        EXPECT_FALSE(notification->GetSon());
        EXPECT_EQ(call.sender, CreateActivityEvent(root)->GetImplementer());
        // A notification that is not an extended one is recorded with -1 as its second number.
        heard.emplace_back(notification->GetNotificationKind(),
                           extended ? extended->GetNotificationKind() : -1);
      });
  activity->SetLabel("Drill");
  // Setting the same label again announces nothing, so a single (1, -1) is heard for both calls.
  activity->SetLabel("Drill");
  activity->SetDescription("Four holes");
  dispatcher->RemoveCallback(callback);

  EXPECT_THAT(heard, ElementsAre(std::pair(1, -1), std::pair(38, 3)));
  EXPECT_EQ(References(activity), before);
}

TEST_F(NotificationTest, ACopyHoldsItsOwnReferences) {
  const auto a = Add("A"), b = Add("B");
  const auto before = References(a);
  {
    ZEMQPFActivityNotification original(QPFProcessIDModified, a, b);
    const ZEMQPFActivityNotification copy(original);
    EXPECT_EQ(References(a), before + 2);
    // The assignment lets go of A and takes B instead, so of the two references to A the copy's
    // remains.
    original = ZEMQPFActivityNotification(QPFProcessIDModified, b);
    EXPECT_EQ(References(a), before + 1);
    EXPECT_EQ(copy.GetFather(), a->GetImpl());
  }
  EXPECT_EQ(References(a), before);
}

}  // namespace
}  // namespace zenthra::test
