// How a physical activity reports its children, and is detailed in another process.

#include <filesystem>

#include "activities/PrivateChildren.h"
#include "activities/ZEMQPFDetailInServices.h"
#include "activities/ZEMQPFPhysicalActivity.h"
#include "foundation/ActivityTree.h"
#include "foundation/Notify.h"
#include "foundation/ProcessWalks.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIPcsFilteredChild.h"
#include "platform/documents/ZEMSession.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

// The link from an activity to the root of the process that details it. Setting, reading and
// subscribing go through this one key, and so does the search back from a root to the activities
// that it details.
constexpr Attribute::Getter kDetailIn = Keys::GetKeyPhysicalActivityDetailIn;

/// One step of a notification from a detail to the process that shows it. Processes may be detailed
/// in each other, and a notification must not come back to one that it has passed.
struct Relay {
  // The notification that this step sends on. The next step recognises it by its address.
  const ZEMQPFActivityNotification* repeated;
  // The root of the process from which this step heard the notification, compared by identity.
  const void* detailRoot;
  // The step that led to this one, or null for the first. It lives in the stack frame of an outer
  // OnDetailNotification, so it is valid only while that call runs.
  const Relay* previous;

  bool HasPassed(const ZEMBaseUnknown& root) const {
    const Relay* step = this;
    while (step && step->detailRoot != &root) step = step->previous;
    return step != nullptr;
  }
};

bool MeansAll(std::string_view type) { return type.empty() || type == ZEMQPFStrings::Activity; }

// A type name without a meta class counts as not logical.
bool IsLogicalType(std::string_view type) {
  const ZEMMetaClass* meta = QueryMetaObject(type);
  return meta && meta->IsAKindOf(ZEMQPFStrings::LogicalActivity);
}

int CountSons(const ZEMSpecObject* holder, std::string_view type) {
  if (!holder) return 0;
  // For all types the stored size is enough; a particular type needs the list of matching sons
  // built first.
  return MeansAll(type) ? holder->GetListSize(Keys::GetKeyPhysicalActivitySons)
                        : OwnSons(*holder, type).Size();
}

ZEMBaseUnknown_var FirstRootOf(ObjectRef document) {
  auto* roots = As<ZEMIDocRoots>(document);
  return roots ? Take(roots->GiveDocRoots()).FirstOrEmpty() : nullptr;
}

/// Whether going down from `root`, through children and details, reaches the process of `activity`.
bool LeadsBackTo(ZEMSpecObject& activity, ZEMSpecObject& root) {
  const ZEMSpecObject& own = RootOf(activity);
  IdentitySet seen;
  std::vector<ZEMSpecObject_var> pending{&root};
  while (!pending.empty()) {
    const ZEMSpecObject_var node = Pop(pending);
    // Details and shared children can form cycles, so a node is expanded once; without the set the
    // walk might not end. An activity without a detail pushes an empty reference, which is dropped
    // here.
    if (!node || !seen.Insert(node)) continue;
    // Comparing roots catches a node anywhere in the activity's own process. The own root given as
    // detail is thus found at the first step.
    if (&RootOf(*node) == &own) return true;
    pending.emplace_back(node->GetSpecObject(kDetailIn));
    PushReversed(pending, OwnSons(*node));
    PushReversed(pending, node->GetListOfObjects(Keys::GetKeyOrgProcessChildren));
  }
  return false;
}

}  // namespace

int ZEMQPFPhysicalActivity::GetNumberOfChildren(const ZEMUnicodeString& type) {
  ZEMSpecObject& feature = Feature();
  ZEMSpecObject* holder = ChildHolder(feature);
  // The holder is this feature, or another one when the activity is detailed. A holder that is no
  // physical activity counts its own children through its interface, and gives 0 if it has none.
  if (holder == &feature || Of(holder)) return CountSons(holder, type);
  auto* organisational = As<ZEMIQPFChildManagement>(holder);
  return organisational ? organisational->GetNumberOfChildren(type) : 0;
}

int ZEMQPFPhysicalActivity::GetNumberOfChildren(ZEMBaseUnknown* filter, const char* type) {
  // Filters are not supported: -1 tells the caller so, where 0 would mean no children.
  if (filter) return -1;
  const ZEMUnicodeString name = type && *type ? type : ZEMQPFStrings::Activity;
  if (auto* application = As<ZEMIQPFPrivateChildMgt>(this)) {
    return Take(application->GetPrivateChildren(name)).Size();
  }
  return CountSons(IsDetailed(Feature()) ? Feature().GetSpecObject(kDetailIn) : &Feature(), name);
}

ObjectList* ZEMQPFPhysicalActivity::GetChildren(const ZEMUnicodeString& type) {
  return ShownChildren(*this, type);
}

ObjectList* ZEMQPFPhysicalActivity::GetChildrenWithPrivate(const ZEMUnicodeString& type) {
  return PrivateOrStoredChildren(*this, type);
}

ObjectList* ZEMQPFPhysicalActivity::GetStoredChildren(const ZEMUnicodeString& type) {
  ZEMSpecObject& feature = Feature();
  // The children of a detailed activity are those of its detail, so the question is passed on.
  // Null means that the detail cannot manage children; otherwise the caller owns the list.
  if (IsDetailed(feature)) {
    auto* detail = As<ZEMIQPFChildManagement>(ChildHolder(feature));
    return detail ? detail->GetStoredChildren(type) : nullptr;
  }
  const std::string_view wanted = type.empty() ? ZEMQPFStrings::Activity : type.view();
  // The stored order is kept for logical types, and where there are no flows to follow.
  if (IsLogicalType(wanted) || feature.GetListSize(Keys::GetKeyPhysicalActivityCFSons) == 0) {
    return HandOut(OwnSons(feature, wanted));
  }
  // The flows of a shared son lead on to the sons of its other fathers.
  const ObjectList sons = OwnSons(feature);
  ObjectList ordered;
  for (const ZEMBaseUnknown_var& reached : InFlowOrder(sons, wanted)) {
    // Keeps the flow order but drops strangers: with sons A and B, and A, X, B reached, the result
    // is A, B.
    if (sons.Contains(reached)) ordered.Append(reached);
  }
  return HandOut(std::move(ordered));
}

HRESULT ZEMQPFPhysicalActivity::GetChildren(ZEMBaseUnknown* filter, ObjectList& oChildren,
                                            const char* type) {
  // The caller's list stays untouched on this failure; on success it is replaced, not added to.
  if (filter) return E_INVALIDARG;
  auto* application = As<ZEMIQPFPrivateChildMgt>(this);
  oChildren = application ? Take(application->GetPrivateChildren(type)) : OwnSons(Feature());
  return S_OK;
}

void ZEMQPFPhysicalActivity::RemoveAllChildren() {
  // The children of a detail belong to another process, and must not be removed through the
  // activity that shows them.
  if (GetDetailContainer()) return;
  const ZEMISpecObject_var self = this;
  for (const ZEMBaseUnknown_var& child : Take(GetStoredChildren({}))) {
    // Removing one child may take others with it, and those are still in the list taken before the
    // loop.
    if (IsAlive(child)) self->Remove(child, 0);
  }
}

void ZEMQPFPhysicalActivity::CreateDetailDocument(const ZEMUnicodeString& path) {
  constexpr std::string_view kSuffix = ".ZEMProcess";
  // "Milling" becomes "Milling.ZEMProcess", while a path that already contains the suffix is left
  // alone.
  const ZEMUnicodeString file =
      path.view().find(kSuffix) == std::string_view::npos ? path + kSuffix : path;
  std::error_code ignored;
  // The overload with an error code does not throw; a path that cannot be examined counts as no
  // file.
  if (IsExpired() || std::filesystem::is_regular_file(file.view(), ignored)) return;
  ZEMDocument_var document;
  ZEMDocumentServices::New(ZEMQPFStrings::ZEMProcess, document);
  if (const ZEMIQPFActivityRoot_var root = FirstRootOf(document))
    Feature().SetSpecObject(kDetailIn, root);
}

ZEMIContainer_var ZEMQPFPhysicalActivity::GetDetailContainer() {
  return ContainerOf(Feature().GetSpecObject(kDetailIn));
}

void ZEMQPFPhysicalActivity::SetDetail(const ZEMBaseUnknown_var& root) {
  const ZEMSpecObject_var feature = root;
  // Refused roots leave the present detail in place. If an activity of process P is detailed in Q,
  // an activity of Q cannot take P, since going down from P reaches Q again.
  if (!feature || !Answers<ZEMIQPFActivityRoot>(root) || LeadsBackTo(Feature(), *feature)) return;
  Feature().SetSpecObject(kDetailIn, root);
}

HRESULT ZEMQPFPhysicalActivity::GetDetail(ZEMISpecObject** oProcess) {
  return QueryIntoOrFail(Feature().GetSpecObject(kDetailIn), oProcess);
}

// Compares the dispatcher of the present detail with the subscribed one, so it may be called
// repeatedly, and has to run after the link changes for the subscription to follow.
HRESULT ZEMQPFPhysicalActivity::SubscribeToDetail() {
  auto* events = As<ZEMIQPFActivityModificationEvents>(Feature().GetSpecObject(kDetailIn));
  ZEMQPFActivityNotificationDispatcher* wanted = events ? events->GetDispatcher() : nullptr;
  const auto present = _detailDispatcher.Lock();
  if (present == wanted) return S_OK;
  // The old callback must go before its dispatcher and number are overwritten. If that dispatcher
  // no longer exists, Lock gives null and nothing is left to remove.
  if (present) present->RemoveCallback(_detailCallback);
  _detailDispatcher = Weak<ZEMQPFActivityNotificationDispatcher>(wanted);
  _detailCallback = 0;
  if (!wanted) return S_OK;
  // The detail's implementation travels as client data, by which OnDetailNotification checks that
  // the activity is still detailed there.
  _detailCallback = wanted->AddCallback(
      this, wanted->GetQPFViewsChange(),
      std::bind_front(&ZEMQPFPhysicalActivity::OnDetailNotification, this), events->GetImpl());
  return S_OK;
}

void ZEMQPFPhysicalActivity::OnDetailNotification(const ZEMCallbackCall& call) {
  const ZEMQPFActivityNotification* notification = ActivityNotificationOf(call);
  // Since it subscribed, the activity may have been detailed elsewhere.
  if (!notification || Feature().GetSpecObject(kDetailIn) != call.clientData) return;
  // To this process the detail's root is the activity itself, so it is replaced as father and as
  // son; other objects pass unchanged.
  const auto seenFromHere = [&](ZEMBaseUnknown* object) {
    return object == call.clientData ? this : object;
  };
  ZEMQPFActivityNotification repeated(notification->GetNotificationKind(),
                                      seenFromHere(notification->GetFather()),
                                      seenFromHere(notification->GetSon()));
  // Shared by all activities: the innermost relay in progress. It works because a dispatch calls
  // the handlers of the next process while this call is still on the stack.
  static const Relay* current = nullptr;
  // A notification that is not the one being relayed starts a chain of its own, even when it
  // arises during a relay.
  const bool goesOn = current && current->repeated == notification;
  const Relay relay{&repeated, call.clientData, goesOn ? current : nullptr};
  // Say P and Q detail each other and Q changes. The activity in P records Q and repeats the
  // change on P; the activity in Q then records P, finds its own root Q in the chain and stops.
  if (relay.HasPassed(RootOf(Feature()))) return;
  // Declared after the relay, so it is destroyed first and the shared pointer never outlives the
  // step it points to.
  const ScopedValue relaying(current, &relay);
  DispatchOnRootOf(this, std::move(repeated));
}

HRESULT ZEMQPFDetailInServices::UpdateDetailInLinks(ZEMDocument* document) {
  const ZEMSpecObject_var root = FirstRootOf(document);
  if (!root) return S_OK;
  for (const ZEMBaseUnknown_var& linking : root->ListPointing(kDetailIn)) {
    ZEMDocument* other = ZEMSpecGetObjectDocument(linking);
    ZEMQPFPhysicalActivity* activity = ZEMQPFPhysicalActivity::Of(linking);
    // Links from within the same document are skipped, as are pointing objects that are no
    // physical activity.
    if (!activity || other == document) continue;
    other->AddDocForUndo(*document);
    activity->SubscribeToDetail();
  }
  return S_OK;
}

// Lets the entry that stands for a child in a father's list of sons tell both its father and the
// activity it shows.
class ZEMQPFFilteredChild : public ZEMIPcsFilteredChild {
  ZEM_COMPONENT(ZEMQPFFilteredChild);

 public:
  HRESULT GetFather(ZEMISpecObject** oFather) override { return Give(FatherOf(this), oFather); }

  HRESULT GetRelatedTo(ZEMISpecObject** oActivity) override {
    return Give(FeatureOf(this).GetSpecObject(kRelatedTo), oActivity);
  }

 private:
  static HRESULT Give(ObjectRef activityOrNone, ZEMISpecObject** oActivity) {
    // Having no activity is not an error here: every result but E_INVALIDARG becomes S_OK, so
    // callers must look at the pointer too.
    return QueryInto(activityOrNone, oActivity) == E_INVALIDARG ? E_INVALIDARG : S_OK;
  }
};

ZEM_IMPLEMENT(ZEMQPFFilteredChild, DirectExtension, ZEMIPcsFilteredChild, "FilteredChild");
ZEM_BOA(ZEMIPcsFilteredChild, ZEMQPFFilteredChild);

}  // namespace zenthra
