// Moving activities. ActivityTree.h tells how the tree that is rearranged here is stored.

#include "ccp/ZEMQPFReparentService.h"

#include "activities/ZEMQPFActivityUserExits.h"
#include "ccp/PrecedenceCheck.h"
#include "ccp/ProductRoutes.h"
#include "flows/ZEMQPFLinkServices.h"
#include "flows/ZEMQPFPrivateLinkServices.h"
#include "foundation/ActivityTree.h"
#include "foundation/Notify.h"
#include "foundation/ProcessWalks.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMPcsOrgProcessServices.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIQPFApplicativeCheck.h"
#include "foundation/interfaces/ZEMIQPFProcessFactory.h"
#include "platform/documents/DataManagement.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFControlFlow.h"
#include "platform/process_interfaces/ZEMIQPFControlIO.h"
#include "platform/process_interfaces/ZEMQPFProcessConstraintType.h"
#include "platform/runtime/Fatal.h"
#include "platform/runtime/Immortal.h"

namespace zenthra {
namespace {

using enum ZEMQPFReparentService::Refusal;

struct Refusals {
  ObjectList activities;
  ZEMRawCollint codes;
};

Refusals& LastRefusals() {
  static Immortal<Refusals> refusals;
  return *refusals;
}

/// Records a refusal, and gives `result`.
HRESULT Refuse(ObjectRef activity, ZEMQPFReparentService::Refusal code, HRESULT result = E_FAIL) {
  LastRefusals().activities.Append(activity.get());
  LastRefusals().codes.Append(code);
  return result;
}

bool IsOrgProcess(ObjectRef activity) { return IsKindOf(activity, ZEMQPFStrings::OrgProcess); }

bool IsTopOfProcess(ObjectRef activity) {
  return ZEMPcsOrgProcessServices::IsATopLevelPhysicalActivity(activity.get()) == S_OK;
}

bool IsWithin(ObjectRef parent, ObjectRef activity) {
  return IsOrLiesBelow(FeatureOf(parent), FeatureOf(activity));
}

/// The entry that shows an activity. Empty when there is none, or more than one.
ZEMSpecObject_var OnlyEntryOf(ObjectRef activity) {
  const ObjectList entries = FeatureOf(activity).GetCfgFather();
  return entries.Size() == 1 ? entries[1] : nullptr;
}

bool HasFlows(const ZEMIQPFFlowMgt_var& activity) {
  return activity && !(activity->GetNextActivities(ZEMQPFUnicodes::Activity).empty() &&
                       activity->GetNextProductActivities({}).empty() &&
                       activity->GetPreviousActivities(ZEMQPFUnicodes::Activity).empty() &&
                       activity->GetPreviousProductActivities({}).empty());
}

void RemoveFlows(const ZEMIQPFFlowMgt_var& activity) {
  if (!activity) return;
  activity->RemoveAllControlFlows();
  activity->RemoveAllProductFlows();
}

/// S_OK when nothing but flows could keep the activity where it is.
HRESULT CanMove(ObjectRef activity, ObjectRef parent) {
  if (!ContainerOf(activity) || !ContainerOf(parent)) return E_FAIL;
  // An organisational process lists only activities: a node would be lost in it.
  const bool hasPlace =
      IsOrgProcess(activity)
          ? IsOrgProcess(parent)
          : OnlyEntryOf(activity) && (!IsOrgProcess(parent) || Answers<ZEMIQPFActivity>(activity));
  const bool canMove =
      hasPlace && ContainerOf(activity) == ContainerOf(parent) && !IsWithin(parent, activity) &&
      !ZEMQPFLinkServices::CheckCyclicResourceAssignment(activity.get(), parent.get());
  return canMove ? S_OK : S_FALSE;
}

/// Gives an entry an identifier in the data-management system, to which it may be new.
void CopyPLMID(const ZEMBaseUnknown_var& entry, const ZEMUnicodeString& identifier) {
  if (auto* known = As<ZEMKQDMDataObject>(entry)) return known->SetIdentifier(identifier.str());
  auto* factory = As<ZEMKQDMDataObjectFactory>(ZEMSpecGetObjectDocument(entry));
  if (const ZEMKQDMDataObject_var made = factory ? factory->CreateDataObject(entry) : nullptr) {
    made->SetIdentifier(identifier.str());
    ZEMLinkablePDMAdapter::ResetPDMAdapterDelegation(entry);
  }
}

/// Removes the entry that showed the activity where it was. Its going is part of the move, which is
/// announced as a whole: the father lets go of it without a word, and it no longer shows the
/// activity, or it would take it along.
void RemoveFormerEntry(const ZEMSpecObject_var& entry) {
  if (!entry) return;
  entry->Unset(kRelatedTo);
  if (ZEMSpecObject* father = entry->Father()) return father->Remove(entry.get());
  RemoveObject(entry);
}

/// Gives the new entry.
ZEMBaseUnknown_var MoveUnderPhysical(ObjectRef activity, ObjectRef parent,
                                     const ZEMUnicodeString* identifier) {
  const ZEMSpecObject_var formerEntry = OnlyEntryOf(activity);
  const ZEMBaseUnknown_var entry =
      ZEMIQPFProcessFactory_var(ContainerOf(activity))->CreateFilteredChild();
  ZEMQPFPrivateLinkServices::AddToSons(entry, parent);
  ZEMQPFPrivateLinkServices::SetRelatedTo(entry, activity);
  if (identifier) CopyPLMID(entry, *identifier);
  RemoveFormerEntry(formerEntry);
  ZEMSpecObject& process = ProcessOf(FeatureOf(parent));
  if (&process != FatherOf(activity)) {
    FeatureOf(activity).ChangeFather(process, Keys::GetKeyPhysicalActivityAggregated);
    ZEMQPFPrivateLinkServices::AggregateSonsUnder(activity, &process);
  }
  return entry;
}

/// A physical activity becomes the top of a process of its own. Its flows go first, as when it
/// leaves its chain for another father: they join it to its former siblings, and once it is gone
/// no activity holds both of their ends.
void MoveUnderOrgProcess(ObjectRef activity, ObjectRef parent) {
  if (const ZEMSpecObject_var entry = OnlyEntryOf(activity)) {
    RemoveFlows(activity);
    RemoveFormerEntry(entry);
    ZEMQPFPrivateLinkServices::AggregateSonsUnder(activity, activity);
  }
  FeatureOf(activity).ChangeFather(FeatureOf(parent), Keys::GetKeyOrgProcessChildren);
}

/// A parent that is itself linked gets the node through which its first child is reached or left.
void PrepareForFirstChild(const ZEMIQPFChildManagement_var& parent) {
  const ZEMIQPFFlowMgt_var flows = parent;
  if (!flows || parent->GetNumberOfChildren({}) != 0) return;
  if (!flows->GetPreviousActivities(ZEMQPFUnicodes::Activity).empty() || IsTopOfProcess(parent)) {
    parent->CreateChild(ZEMQPFUnicodes::Start);
  } else if (!flows->GetNextActivities(ZEMQPFUnicodes::Activity).empty()) {
    parent->CreateChild(ZEMQPFUnicodes::Stop);
  }
}

void CompleteIfProcess(const ZEMIQPFChildManagement_var& activity) {
  if (!activity || IsOrgProcess(activity) || !IsTopOfProcess(activity)) return;
  activity->CreateChild(ZEMQPFUnicodes::Start);
  activity->CreateChild(ZEMQPFUnicodes::Stop);
}

void RenewProcessID(const ZEMBaseUnknown_var& activity) {
  ZEMUnicodeString identifier;
  ZEMQPFActivityUserExits::GenerateProcessID(activity, PMDActivityMoved, identifier);
}

/// Whether a start or end constraint would refuse one of the two links once the activity is moved.
bool ConstraintsRefuse(ObjectRef previous, ObjectRef activity, ObjectRef next) {
  if (ConstraintsOf(previous, All_Constraints).Contains(activity.get())) return true;
  const ObjectList awaited = ConstraintsOf(activity, All_Constraints);
  return !awaited.empty() &&
         !ObjectList::Intersection(awaited, PhysicalAlong(next, CFForward)).empty();
}

/// S_OK, or the result of the request with its refusal recorded.
HRESULT CheckInsertion(const ZEMIQPFFlowMgt_var& previous, ZEMBaseUnknown_var activity,
                       const ZEMIQPFFlowMgt_var& next) {
  if (FAILED(ZEMQPFLinkServices::IsLinkOkForPrecedence(previous, activity)) ||
      FAILED(ZEMQPFLinkServices::IsLinkOkForPrecedence(activity, next)) ||
      ConstraintsRefuse(previous, activity, next)) {
    return Refuse(activity, BreaksPrecedence);
  }
  if (ZEMQPFLinkServices::CanLinkFrom(activity) != S_OK ||
      ZEMQPFLinkServices::CanLinkTo(activity) != S_OK) {
    return Refuse(activity, CannotBeMoved);
  }
  // There is none when the next activity is shown under several fathers.
  const ZEMBaseUnknown_var parent = FatherActivityOf(next);
  auto* check = As<ZEMIQPFApplicativeCheck>(parent);
  HRESULT result = check ? check->CheckAuthChild(activity) : E_FAIL;
  if (result != S_OK) return Refuse(activity, NotAuthorized, result);
  result = PrecedenceCheck(parent).IsOKForPrecedence(activity);
  if (result != S_OK) return Refuse(activity, BreaksPrecedence, result);
  result = CanMove(activity, parent);
  return result == S_OK ? S_OK : Refuse(activity, CannotBeMoved, result);
}

}  // namespace

HRESULT ZEMQPFReparentService::ReparentActivity(const ZEMIQPFAbstractActivity_var& activity,
                                                const ZEMIQPFChildManagement_var& newParent) {
  return HFReparentActivity(activity, newParent, 1, nullptr);
}

HRESULT ZEMQPFReparentService::HFReparentActivity(const ZEMIQPFAbstractActivity_var& activity,
                                                  const ZEMIQPFChildManagement_var& newParent,
                                                  int checkFlows,
                                                  const ZEMUnicodeString* identifier) {
  if (!activity || !newParent) return E_FAIL;
  if (checkFlows && HasFlows(activity)) return S_FALSE;
  if (const HRESULT verdict = CanMove(activity, newParent); verdict != S_OK) return verdict;

  const bool isNew = IsNewQ9Object(activity);
  const ZEMBaseUnknown_var root = activity->GetActivityRoot();
  DispatchOn(root,
             ZEMQPFActivityNotification(QPFSonModified, FatherActivityOf(activity), activity));
  // A listener may have removed either.
  if (!IsAlive(activity) || !IsAlive(newParent)) return E_FAIL;
  ZEMBaseUnknown_var entry;
  if (IsOrgProcess(newParent)) {
    MoveUnderOrgProcess(activity, newParent);
  } else {
    entry = MoveUnderPhysical(activity, newParent, checkFlows ? nullptr : identifier);
  }
  // To a data-management system, what is inserted is the entry, unless it has never seen the
  // activity.
  const ObjectRef inserted = isNew ? ObjectRef(activity) : ObjectRef(entry);
  const auto announceEnd = [&](ObjectRef processRoot) {
    DispatchOn(processRoot, ZEMQPFActivityNotification(QPFActivityModified, newParent));
    DispatchOn(processRoot, ZEMQPFActivityNotification(QPFActivityInserted, inserted));
  };
  announceEnd(root);
  // The process that the activity joins, when it is another, hears it too: its executions follow.
  const ZEMIQPFAbstractActivity_var parent = newParent;
  if (const ZEMBaseUnknown_var joined = parent ? parent->GetActivityRoot() : nullptr;
      joined && joined != root) {
    announceEnd(joined);
  }
  return S_OK;
}

HRESULT ZEMQPFReparentService::ReparentActivityList(ObjectList& activities,
                                                    ZEMIQPFChildManagement_var& newParent) {
  LastRefusals() = {};
  auto* check = As<ZEMIQPFApplicativeCheck>(newParent);
  ObjectList accepted;
  ObjectList refused;
  if (!IsAlive(check) || FAILED(check->CheckAuthChildList(activities, accepted, refused))) {
    return E_FAIL;
  }
  for (const ZEMBaseUnknown_var& activity : refused) {
    if (activity) Refuse(activity, NotAuthorized);
  }

  const PrecedenceCheck precedence(newParent);
  const auto move = [&](const ZEMBaseUnknown_var& activity) {
    RemoveFlows(activity);
    PrepareForFirstChild(newParent);
    return ReparentActivity(activity, newParent);
  };
  for (const ZEMBaseUnknown_var& activity : accepted) {
    // NOLINTNEXTLINE(bugprone-branch-clone): the checks run in order; two give one refusal.
    if (!ContainerOf(activity) || !ContainerOf(newParent)) {
      Refuse(activity, CannotBeMoved);
    } else if (IsOrgProcess(activity) && !IsOrgProcess(newParent)) {
      Refuse(activity, OrgProcessUnderPhysical);
    } else if (activity != newParent && IsWithin(newParent, activity)) {
      Refuse(activity, ParentIsDescendant);
    } else if (precedence.IsOKForPrecedence(activity) != S_OK) {
      Refuse(activity, BreaksPrecedence);
    } else if (CanMove(activity, newParent) != S_OK || move(activity) != S_OK) {
      Refuse(activity, CannotBeMoved);
    } else {
      CompleteIfProcess(activity);
      RenewProcessID(activity);
    }
  }
  return S_OK;
}

HRESULT ZEMQPFReparentService::ReparentActivityToFlow(ZEMIQPFAbstractActivity_var& activity,
                                                      ZEMIQPFControlFlow_var& flow) {
  LastRefusals() = {};
  if (!IsAlive(activity) || !IsAlive(flow)) return E_FAIL;
  const ZEMIQPFControlIO_var output = flow->GetControlOutput();
  ZEM_ASSERT(output, "NULL_var != hPrevCO");
  const ZEMIQPFFlowMgt_var previous = output->GetActivity();
  ZEM_ASSERT(previous, "NULL_var != hPrevActCIO");
  const ZEMIQPFControlIO_var input = flow->GetControlInput();
  ZEM_ASSERT(input, "NULL_var != hNextCI");
  const ZEMIQPFFlowMgt_var next = input->GetActivity();
  if (activity == previous || activity == next) return S_OK;
  if (const HRESULT verdict = CheckInsertion(previous, activity, next); verdict != S_OK) {
    return verdict;
  }

  const ZEMIQPFFlowMgt_var inserted = activity;
  RemoveFlows(inserted);
  HRESULT result = ReparentActivity(activity, FatherActivityOf(next));
  if (result != S_OK) return Refuse(activity, CannotBeMoved, result);
  CompleteIfProcess(activity);

  const ProductRoutes products(ProductFlowsAlong(flow));
  previous->RemoveControlFlowsWith(next);
  products.LeadThrough(inserted);
  result = previous->LinkTo(activity);
  if (SUCCEEDED(result)) result = inserted->LinkTo(next);
  RenewProcessID(activity);
  return SUCCEEDED(result) ? S_OK : Refuse(activity, CannotBeMoved, result);
}

HRESULT ZEMQPFReparentService::ReparentActivityUnderOrgProcess(
    const ZEMIQPFAbstractActivity_var& activity, const ZEMIQPFChildManagement_var& orgProcess) {
  if (!IsKindOf(activity, ZEMQPFStrings::PhysicalActivity) || !IsOrgProcess(orgProcess) ||
      !OnlyEntryOf(activity) || ContainerOf(activity) != ContainerOf(orgProcess)) {
    return E_FAIL;
  }
  // The move itself is not announced. Yet the processes that the activity and what it takes along
  // leave, and the others that show them, hear of each as of an insertion, so that their
  // executions follow.
  const Departures departures(FeatureOf(activity));
  MoveUnderOrgProcess(activity, orgProcess);
  departures.Announce();
  return S_OK;
}

HRESULT ZEMQPFReparentService::GetReparentActivityErrors(ObjectList& oActivities,
                                                         ZEMRawCollint& oCodes) {
  Refusals refusals = std::exchange(LastRefusals(), {});
  oActivities = std::move(refusals.activities);
  oCodes = std::move(refusals.codes);
  return S_OK;
}

HRESULT ZEMQPFReparentService::GetErrorMessage(ZEMUnicodeString& oMessage, int) {
  oMessage = {};
  return S_OK;
}

int ZEMQPFReparentService::IsNewQ9Object(const ZEMBaseUnknown_var& object) {
  auto* feature = As<ZEMISpecObject>(object);
  auto* log = As<ZEMIQPFLogActivity>(ZEMSpecGetObjectDocument(feature));
  if (!log) return 0;
  const ZEMUnicodeString name = feature->GetName();
  return std::ranges::any_of(log->GetLogEntries(), [&name](const ZEMKQDMLogObject& entry) {
    return entry.state == ZEMKQDMLogObject::State::New && entry.featureName == name;
  });
}

}  // namespace zenthra
