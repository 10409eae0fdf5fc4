// What the processes of a document are told when its features change or go.

#include "activities/ZEMQPFDetailInServices.h"
#include "documents/ProductTree.h"
#include "documents/ZEMQPFProcessDocument.h"
#include "foundation/Notify.h"
#include "foundation/ProcessWalks.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/frame/Visualization.h"
#include "platform/knowledge/ZEMIKvoParm.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFDynamicActivity.h"
#include "platform/process_interfaces/ZEMIQPFExecution.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "platform/products/ZEMPrdServices.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

/// The document's notifications are extended ones without a second kind.
ZEMQPFExtendedNotification Change(QPFModifyKind kind, ObjectRef father, ObjectRef son = {}) {
  // QPFNoKind fills the second kind, and a caller that names no son sends an empty handle in its
  // place.
  return ZEMQPFExtendedNotification(kind, QPFNoKind, father, son);
}

// Goes through NotifyExtended with the activity as father, whereas the notifications built by
// Change are dispatched on a root that the caller has picked.
void Announce(QPFModifyKind kind, ObjectRef activity, ObjectRef son = {}) {
  NotifyExtended(kind, QPFNoKind, activity, son);
}

bool IsContext(ObjectRef object) {
  return IsKindOf(object, ZEMQPFStrings::ProductContext) ||
         IsKindOf(object, ZEMQPFStrings::ResourceContext);
}

// The climb starts at the product itself, so a list product counts as well as what lies below it.
// For a gear under the item list, the first name does not match, the second is
// kItemNames.instance, and the answer is true. An empty handle skips the loop and gives false.
bool IsOrIsBelowListProduct(ZEMIProduct_var product) {
  for (; product; product = product->GetFatherProduct()) {
    const ZEMUnicodeString name = product->GetInstanceName();
    if (name == kItemNames.instance || name == kResourceNames.instance) return true;
  }
  return false;
}

// Callers pass objects of any sort: the conversion to ZEMIQPFProductIO_var leaves an empty handle
// for what is no connector, and then nothing is sent.
void AnnounceConnector(const ZEMIQPFProductIO_var& connector) {
  if (connector) Announce(QPFSonModified, connector->GetActivity(), connector);
}

ZEMBaseUnknown_var ActivityOfRequirement(ObjectRef requirement) {
  return FeatureOf(requirement).GetSpecObject(Keys::GetKeyPhysicalRsRqPhysicActivity);
}

/// Announces each resource as unassigned, even where the requirement has merely changed: listeners
/// read the assignments again. Says whether there was one.
bool AnnounceResources(ObjectRef requirement) {
  const ZEMBaseUnknown_var activity = ActivityOfRequirement(requirement);
  const ObjectList resources =
      FeatureOf(requirement).GetListOfObjects(Keys::GetKeyPhysicalRsRqFullFill);
  for (const auto& resource : resources) Announce(QPFResourceUnassigned, activity, resource);
  // OnChange relies on this answer to tell the activity itself when no resource was there to
  // announce; OnDeletion ignores it.
  return !resources.empty();
}

/// Says whether the parameter is one of an activity.
bool AnnounceParameter(const ZEMIKvoParm& parameter) {
  const ZEMSpecObject* holder = parameter.Storage().feature;
  // A literal is held by a feature of its own, so the activity is sought one level up; otherwise
  // the holder itself is tried.
  const ZEMIQPFAbstractActivity_var activity = parameter.IsLiteral() ? FatherOf(holder) : holder;
  // False leaves the caller free to try a later parameter of the same path.
  if (!activity) return false;
  Announce(QPFEvent19, activity);
  Announce(QPFEvent20, activity);
  return true;
}

/// The root of a dynamic activity has no listeners: they are those of the process that is executed.
ZEMIQPFActivityRoot_var ExecutedRootOf(ZEMIQPFDynamicActivity& activity) {
  // Stays empty when the activity has no execution.
  ZEMIQPFActivityRoot_var root;
  if (const ZEMIQPFExecution_var execution = activity.GetExecution()) {
    execution->GetActivityRoot(Out(root));
  }
  return root;
}

void RestoreFatherOf(const ZEMIQPFDynamicActivity_var& activity) {
  const ZEMIQPFActivity_var father = ZEMIQPFAbstractActivity_var(activity)->GetFatherActivity();
  // An activity without a father ends here: nothing is restored and nothing is announced.
  if (!father) return;
  RestoreDynamicActivity(father);
  // Everything below the father is restored, the siblings of the changed activity included. The
  // notification follows last, so listeners find the restored state.
  const ObjectList below = Take(GetAllDescendance(As<ZEMIQPFChildManagement>(father), u"Activity"));
  for (const auto& descendant : below) RestoreDynamicActivity(descendant);
  DispatchOn(ExecutedRootOf(*activity), Change(QPFDynamicActivityRestored, father, activity));
}

// A static activity is announced on its own root as modified, then as deleted. For a dynamic one
// the root comes from its execution, and two notifications go ahead of these.
void AnnounceDeletion(const ZEMIQPFAbstractActivity_var& activity) {
  const ZEMIQPFDynamicActivity_var dynamic = activity;
  const auto root = dynamic ? ExecutedRootOf(*dynamic) : activity->GetActivityRoot();
  if (dynamic) {
    DispatchOn(root, Change(QPFActivityDeleted, activity));
    // Names the father alone: a listener learns that a child has gone, but not which one.
    DispatchOn(root, Change(QPFChildDeleted, activity->GetFatherActivity()));
  }
  DispatchOn(root, Change(QPFActivityModified, activity));
  DispatchOn(root, Change(QPFActivityDeleted, activity));
}

/// The activities that are detailed in a linked document begin to follow it.
void OnLinkAddition(const ZEMCallbackCall& call) {
  // The cast gives null for any other kind of notification, so it is tested before the document is
  // asked for.
  const auto* addition = As<ZEMLinkAdditionNotification>(call.notification);
  if (addition && addition->GetDocument().IsAKindOf(ZEMQPFStrings::ZEMProcess)) {
    ZEMQPFDetailInServices::UpdateDetailInLinks(&addition->GetDocument());
  }
}

}  // namespace

// The callbacks capture this as a plain pointer, so they must not run once this object is gone.
// Feature events arrive as a path of objects; link events go to handlers of their own, and removal
// and replacement share one that does not look at the notification.
void ZEMQPFProcessDocument::ListenToDocument() {
  ListenToFeatures(ZEMIDocEvents::kFeatureChange, [this](const auto& path) { OnChange(path); });
  ListenToFeatures(ZEMIDocEvents::kFeatureDeletion, [this](const auto& path) { OnDeletion(path); });
  ZEMCallbackManager& events = Document().Events();
  events.AddCallback(this, ZEMIDocEvents::kLinksEdited,
                     [this](const auto& call) { OnLinksEdited(call.notification); });
  events.AddCallback(this, ZEMIDocModificationEvents::kLinkAddition, OnLinkAddition);
  for (const ZEMCallbackEvent event :
       {ZEMIDocModificationEvents::kLinkRemoval, ZEMIDocModificationEvents::kLinkReplacement}) {
    events.AddCallback(this, event, [this](const auto&) { OnLinksChanged(); });
  }
}

// The tests are independent of each other, not alternatives: an object that answers to several of
// them sets off the notifications of each, in the order below.
void ZEMQPFProcessDocument::OnChange(const ObjectList& path) {
  // Limits a path to one announced parameter. If its first parameter belongs to no activity and
  // the next two do, the first leaves this false, the second is announced and sets it, and the
  // third is passed over.
  bool isParameterAnnounced = false;
  for (const ZEMBaseUnknown_var& object : path) {
    if (Answers<ZEMIProduct>(object)) {
      ZEMIModelEvents::DispatchModify(object);
      AnnounceListedProduct(QPFContextProductModified, object);
      if (IsOrIsBelowListProduct(object)) Redraw(object);
    }
    if (IsContext(object)) {
      // Each root is told, and the notification carries the root container, not the context that
      // changed.
      for (const auto& root : Reversed(Roots())) {
        DispatchOn(root, Change(QPFContextProductModified, Document().GetRootContainer()));
      }
    }
    AnnounceConnector(object);
    // The call in the condition does the announcing, and runs for requirements alone. A
    // requirement with two resources sends two notifications and skips the branch; one with none
    // reports its activity as modified instead.
    if (IsKindOf(object, ZEMQPFStrings::PhysicalRsRq) && !AnnounceResources(object)) {
      Announce(QPFActivityModified, ActivityOfRequirement(object));
    }
    if (const ZEMIKvoParm_var parameter = object; parameter && !isParameterAnnounced) {
      isParameterAnnounced = AnnounceParameter(*parameter);
    }
    if (const ZEMIQPFDynamicActivity_var dynamic = object) {
      RestoreFatherOf(dynamic);
    } else {
      // Reached by every object that is no dynamic activity, including those already announced
      // above as a product, connector or parameter.
      Announce(QPFActivityModified, object);
    }
  }
}

void ZEMQPFProcessDocument::OnDeletion(const ObjectList& path) {
  for (const ZEMBaseUnknown_var& object : path) {
    if (Answers<ZEMIProduct>(object)) {
      // Here the process roots hear of the product before the model events do, the reverse of the
      // order in OnChange.
      AnnounceListedProduct(QPFContextModified, object);
      ZEMIModelEvents::DispatchDelete(object);
    }
    // A requirement without resources sends nothing here, while a change to it would report the
    // activity as modified.
    if (IsKindOf(object, ZEMQPFStrings::PhysicalRsRq)) AnnounceResources(object);
    AnnounceConnector(object);
    if (const ZEMIQPFAbstractActivity_var activity = object) AnnounceDeletion(activity);
  }
}

// Tells the roots that are activities once for each list holding the product directly. With three
// such roots, a product in both lists gives lists = 2 and six notifications. One that merely lies
// deeper in the tree gives 0 and none.
void ZEMQPFProcessDocument::AnnounceListedProduct(QPFModifyKind kind,
                                                  const ZEMBaseUnknown_var& product) {
  const ZEMIQPFProcessContainer_var container = Document().GetRootContainer();
  if (!container) return;
  const int lists = Take(container->GetProducts()).Contains(product) +
                    Take(container->GetResources()).Contains(product);
  for (const auto& root : Reversed(Answering<ZEMIQPFActivity>(Roots()))) {
    for (int i = 0; i < lists; ++i) DispatchOn(root, Change(kind, container, product));
  }
}

void ZEMQPFProcessDocument::OnLinksEdited(ObjectRef notification) {
  // A document without a PPR product skips this step, but its roots are still told. Where there is
  // one, the edit is handled before the roots hear of it.
  if (const ZEMIProduct_var top = FindPPRProduct(&Document())) ActionOnEditLinks(notification, top);
  for (const auto& root : Reversed(Roots())) {
    DispatchOn(root, ZEMQPFActivityNotification(QPFContextModified, Document().GetRootContainer()));
  }
}

void ZEMQPFProcessDocument::OnLinksChanged() {
  // Unlike the other handlers, this tells the first root alone, and passes the compound container
  // in place of the root container.
  DispatchOn(Roots().FirstOrEmpty(), ZEMQPFActivityNotification(QPFDocumentContextModified,
                                                                Document().GetCompoundContainer()));
}

}  // namespace zenthra
