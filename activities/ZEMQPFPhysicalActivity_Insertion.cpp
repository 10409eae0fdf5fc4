// The one way by which every child comes under a physical activity.

#include <algorithm>
#include <optional>

#include "activities/ActivityAttributes.h"
#include "activities/ZEMQPFActivityUserExits.h"
#include "activities/ZEMQPFPhysicalActivity.h"
#include "flows/ZEMQPFPrivateLinkServices.h"
#include "foundation/ActivityTree.h"
#include "foundation/Connectors.h"
#include "foundation/Notify.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIQPFConditionMgt.h"
#include "platform/documents/ZEMIContainer.h"
#include "platform/process_interfaces/ZEMIQPFContainer.h"
#include "platform/process_interfaces/ZEMIQPFControlIO.h"
#include "platform/process_interfaces/ZEMIQPFInitCreation.h"
#include "platform/runtime/Environment.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

using Strings = ZEMQPFStrings;

// Decides which factory call InstantiateOwnChild uses. The names are compared exactly, so a new
// node type has to be added to the list.
bool IsNodeType(std::string_view type) {
  constexpr std::string_view kNodes[] = {Strings::Start,  Strings::Stop,   Strings::Switch,
                                         Strings::OrIn,   Strings::AndIn,  Strings::AndOut,
                                         Strings::Feeder, Strings::Deliver};
  return std::ranges::count(kNodes, type) != 0;
}

/// Whether the type, or one of its four nearest ancestors, is the base type of a partner's actions.
bool IsPartnerAction(ZEMIQPFActivityType_var type) {
  // The switch is read at the first call and holds for the rest of the run.
  static const bool allowed = IsSwitchOn("KRZ_PMD_ALLOW_VORKA_TYPE");
  // Levels 0 to 4 are the type itself and four ancestors; a shorter chain ends the loop when there
  // is no supertype.
  for (int level = 0; allowed && type && level < 5; ++level, type = type->GetSuperType()) {
    if (type->GetType() == "VRKOlpRbqBaseActivity") return true;
  }
  return false;
}

/// A feeder hands on the product that enters its father.
void WireFeeder(ZEMSpecObject& feeder, ObjectRef input) {
  feeder.SetSpecObject(kAssociatedConnector, input);
  // The product passes from the father's input to the feeder's output, through which the
  // activities inside receive it.
  HandProductOn(As<ZEMSpecObject>(input), feeder.GetSpecObject(kProductOutputs.connectors));
}

/// What reaches a delivery leaves its father.
void WireDelivery(ZEMSpecObject& delivery, ObjectRef output) {
  delivery.SetSpecObject(kAssociatedConnector, output);
  // The source comes first, as in WireFeeder, but here it is the node's own connector and the
  // target is the father's.
  HandProductOn(delivery.GetSpecObject(kProductInputs.connectors), As<ZEMSpecObject>(output));
}

/// Whether the type of `father` lets it take the child, whose type is `name`.
bool Authorizes(const ZEMSpecObject& father, ZEMIQPFAbstractActivity& child,
                const ZEMUnicodeString& name) {
  const AuthorizedChildren authorized(father);
  if (authorized.AreAny()) return true;
  // An organisational process is accepted neither through the general entry nor under its own
  // name; it needs a father that takes any child, or the BasicAction rule below.
  if (name != Strings::OrgProcess &&
      (authorized.Contains(ZEMQPFUnicodes::PhysicalActivity) || authorized.Contains(name))) {
    return true;
  }
  ZEMIQPFActivityType_var type;
  child.GetActivityType(Out(type));
  // A father that lists just "BasicAction" takes the subtypes of it, and partner actions when
  // their switch is on.
  return type && authorized.Contains("BasicAction") &&
         (type->IsSubTypeOf("BasicAction") || IsPartnerAction(type));
}

/// The first child ends on top.
template <class ChildManagement>
void PushStoredChildrenOf(std::vector<ZEMBaseUnknown_var>& pending, ChildManagement& children) {
  // Asking for the number first avoids building a list for an activity without children.
  if (children.GetNumberOfChildren({}) != 0) {
    PushReversed(pending, Answering<ZEMIQPFActivity>(Take(children.GetStoredChildren({}))));
  }
}

void PushStoredChildren(std::vector<ZEMBaseUnknown_var>& pending, ObjectRef activity) {
  if (auto* physical = ZEMQPFPhysicalActivity::Of(activity)) {
    PushStoredChildrenOf(pending, *physical);
  } else if (auto* children = As<ZEMIQPFChildManagement>(activity)) {
    PushStoredChildrenOf(pending, *children);
  }
}

/// Depth first. A child without children of its own, as most are, needs no stack. Each activity is
/// told once: entries may show one under several fathers, or under itself.
void NotifyInsertedTree(ZEMSpecObject& child) {
  Notify(QPFConnectorsModified, &child);
  std::vector<ZEMBaseUnknown_var> pending;
  PushStoredChildren(pending, &child);
  if (pending.empty()) return;
  IdentitySet told;
  told.Insert(&child);
  while (!pending.empty()) {
    const ZEMBaseUnknown_var activity = Pop(pending);
    // An activity shown under both B and C is in the stack twice; the second time it is skipped
    // together with its children.
    if (!told.Insert(activity)) continue;
    Notify(QPFConnectorsModified, activity);
    PushStoredChildren(pending, activity);
  }
}

}  // namespace

// Splits place from ownership: the entry stands in the father's list of sons and points to the
// child, while the child itself belongs to the process. One child can therefore be shown under
// several fathers.
ZEMBaseUnknown_var ZEMQPFPhysicalActivity::AddFilteredChild(ZEMSpecObject& process,
                                                            ZEMSpecObject& father,
                                                            ZEMIQPFProcessFactory& factory,
                                                            ZEMSpecObject& child) {
  // An entry must not be wrapped in another entry.
  if (child.IsAKindOf(Strings::FilteredChild)) return nullptr;
  const ZEMSpecObject_var entry = factory.CreateFilteredChild();
  father.Append(Keys::GetKeyPhysicalActivitySons, entry);
  entry->SetSpecObject(kRelatedTo, &child);
  child.ChangeFather(process, Keys::GetKeyPhysicalActivityAggregated);
  return entry;
}

ZEMBaseUnknown_var ZEMQPFPhysicalActivity::AggregateChild(ZEMIQPFProcessFactory& factory,
                                                          ZEMSpecObject& child) {
  ZEMSpecObject& feature = Feature();
  ZEMSpecObject& process = ProcessOf(feature);
  ZEMBaseUnknown_var entry = AddFilteredChild(process, feature, factory, child);
  // A child that brings sons must have them placed under the process too, or they would stay where
  // they were.
  if (child.GetListSize(Keys::GetKeyPhysicalActivitySons) != 0) {
    ZEMQPFPrivateLinkServices::AggregateSonsUnder(&child, &process);
  }
  return entry;
}

// InsertChild calls this when the first child arrives, so that connectors the activity already has
// get their nodes inside. If that child is itself a start or a stop, no second one is made.
void ZEMQPFPhysicalActivity::CreateBoundaryNodes(const ZEMUnicodeString& firstChildType) {
  const ZEMSpecObject& feature = Feature();
  // There is one start and one stop at most, and each takes the first connector.
  if (firstChildType != Strings::Start && feature.GetListSize(kControlInputs.connectors) != 0) {
    // Comes back through InsertChild, which wires the node. This does not repeat without end,
    // because the number of children is then no longer 1.
    CreateChild(ZEMQPFUnicodes::Start);
  }
  if (firstChildType != Strings::Stop && feature.GetListSize(kControlOutputs.connectors) != 0) {
    CreateChild(ZEMQPFUnicodes::Stop);
  }
  for (const ZEMBaseUnknown_var& input : feature.GetListOfObjects(kProductInputs.connectors)) {
    // Feeders and deliveries are made without InsertChild, as WireBoundaryNode would create a new
    // connector for each instead of using the one at hand.
    if (const auto node = InstantiateChild(ZEMQPFUnicodes::Feeder, {})) WireFeeder(*node, input);
  }
  for (const ZEMBaseUnknown_var& output : feature.GetListOfObjects(kProductOutputs.connectors)) {
    if (const auto node = InstantiateChild(ZEMQPFUnicodes::Deliver, {}))
      WireDelivery(*node, output);
  }
}

/// The base class makes the connectors: the overrides would make yet another node.
void ZEMQPFPhysicalActivity::WireBoundaryNode(ZEMSpecObject& node, const ZEMUnicodeString& type) {
  if (type == Strings::Start) {
    const ZEMIQPFControlIO_var input = Feature().GetSpecObject(kControlInputs.connectors);
    // A start or a stop reuses the first control connector and creates one only if there is none,
    // whereas each feeder or delivery below gets a new product connector.
    node.SetSpecObject(kAssociatedConnector, input ? input : ZEMQPFActivity::CreateControlInput());
  } else if (type == Strings::Stop) {
    const ZEMIQPFControlIO_var output = Feature().GetSpecObject(kControlOutputs.connectors);
    node.SetSpecObject(kAssociatedConnector,
                       output ? output : ZEMQPFActivity::CreateControlOutput());
  } else if (type == Strings::Feeder) {
    WireFeeder(node, ZEMQPFActivity::CreateProductInput(nullptr));
  } else if (type == Strings::Deliver) {
    WireDelivery(node, ZEMQPFActivity::CreateProductOutput(nullptr));
  }
}

// Checks first, then places the child if it is not here yet, wires it and notifies. The entry is
// set only when the child is placed by this call; for one that InstantiateOwnChild has already
// placed it stays as given.
HRESULT ZEMQPFPhysicalActivity::InsertChild(const ZEMBaseUnknown_var& object,
                                            ZEMBaseUnknown_var& oEntry) {
  const ZEMSpecObject_var child = object;
  const ZEMIQPFAbstractActivity_var activity = object;
  ZEMSpecObject& feature = Feature();
  if (!IsAlive(child) || !activity) return E_FAIL;
  // Read once, as the name is a walk through the child's type.
  ZEMUnicodeString type = activity->GetType();
  // Comes before any change, so a refused child leaves the activity as it was.
  if (!Authorizes(feature, *activity, type)) return E_FAIL;

  // The processes that the child and what is shown below it leave are told too: they show them
  // under other fathers now.
  std::optional<Departures> departures;
  if (activity->GetFatherActivity() != this && !ShowingFathers(*child).Contains(this)) {
    auto* factory = As<ZEMIQPFProcessFactory>(feature.Container());
    const bool canBeOwned = Answers<ZEMIPcsAbstractActivity>(child) &&
                            child->GetDocument() == feature.GetDocument() &&
                            !IsOrLiesBelow(feature, *child);
    if (!factory || !canBeOwned) return E_FAIL;
    // Must be recorded before AggregateChild, which changes the child's father; afterwards the
    // places it left could no longer be read. They are announced once the insertion itself has
    // been told.
    departures.emplace(*child);
    oEntry = AggregateChild(*factory, *child);
    // Without a father, the child may have been a type of its own.
    type = activity->GetType();
  }

  // The child is already counted, so 1 means that it is the first. An activity with a control
  // input, a control output and two product inputs then gets a start, a stop and two feeders.
  if (GetNumberOfChildren({}) == 1) CreateBoundaryNodes(type);
  WireBoundaryNode(*child, type);
  Notify(QPFActivityModified, this);
  Notify(QPFActivityInserted, child);
  if (departures) departures->Announce();
  if (GetNumberOfChildren({}) != 0) NotifyInsertedTree(*child);
  return S_OK;
}

ZEMIQPFAbstractActivity_var ZEMQPFPhysicalActivity::AddChild(const ZEMBaseUnknown_var& child) {
  ZEMBaseUnknown_var entry;
  return InsertChild(child, entry) == S_OK ? child : nullptr;
}

HRESULT ZEMQPFPhysicalActivity::AddChild(ZEMIPcsAbstractActivity* child) {
  ZEMBaseUnknown_var entry;
  return InsertChild(child, entry);
}

// Limits just starts and stops, to one each.
bool ZEMQPFPhysicalActivity::RefusesAnother(const ZEMUnicodeString& type) {
  if (type != Strings::Start && type != Strings::Stop) return false;
  if (HasSonOfType(Feature(), type)) return true;
  // The conditions are not asked during a rollback; the sons alone decide then.
  auto* conditions = Switches().rollback ? nullptr : As<ZEMIQPFConditionMgt>(this);
  return conditions && conditions->HasRelatedObjectNamed(type);
}

// Makes and places a child without wiring or announcing it, which is left to the caller. In a
// detailed activity the child is made in the detail, and null is returned if that is no physical
// activity.
ZEMSpecObject_var ZEMQPFPhysicalActivity::InstantiateChild(const ZEMUnicodeString& type,
                                                           const CatalogKeys& keys) {
  ZEMSpecObject& feature = Feature();
  if (IsDetailed(feature)) {
    ZEMQPFPhysicalActivity* detail = Of(ChildHolder(feature));
    return detail ? detail->InstantiateChild(type, keys) : nullptr;
  }
  return InstantiateOwnChild(type, keys);
}

ZEMSpecObject_var ZEMQPFPhysicalActivity::InstantiateOwnChild(const ZEMUnicodeString& type,
                                                              const CatalogKeys& keys) {
  ZEMSpecObject& feature = Feature();
  auto* factory = As<ZEMIQPFProcessFactory>(feature.Container());
  if (!factory || RefusesAnother(type)) return nullptr;

  ZEMSpecObject_var child;
  if (IsNodeType(type)) {
    child = factory->CreateLogicalActivity(type);
  } else {
    child = factory->CreateActivity(type, {}, keys.startUpKey, keys.catalogName);
  }
  if (!child) return nullptr;
  // Placed before InsertChild sees it, which therefore finds the child present and goes straight
  // on to the wiring.
  const ZEMBaseUnknown_var entry = AggregateChild(*factory, *child);
  // The entry is moved, not the child, since entries are what the list of sons holds.
  if (type == Strings::Start) feature.MoveElement(Keys::GetKeyPhysicalActivitySons, entry, 1);
  // Runs after the placing, so the child already belongs to its process when it initialises
  // itself.
  if (auto* creation = As<ZEMIQPFInitCreation>(child)) creation->InitCreation();
  return child;
}

ZEMSpecObject_var ZEMQPFPhysicalActivity::CreateAndInsertChild(const ZEMUnicodeString& type,
                                                               const CatalogKeys& keys) {
  ZEMSpecObject& feature = Feature();
  // Passed on before the checks below, so these apply to the activity that really receives the
  // child.
  if (IsDetailed(feature)) {
    ZEMQPFPhysicalActivity* detail = Of(ChildHolder(feature));
    return detail ? detail->CreateAndInsertChild(type, keys) : nullptr;
  }
  // A type never holds a child of its own type.
  auto* library =
      Answers<ZEMIQPFActivityType>(this) ? As<ZEMIQPFContainer>(ContainerOf(this)) : nullptr;
  if (feature.IsBuiltIn() || (library && library->GetActivityType(type) == this)) return nullptr;

  ZEMSpecObject_var child = InstantiateOwnChild(type, keys);
  ZEMBaseUnknown_var entry;
  if (!child || InsertChild(child, entry) == S_OK) return child;
  // An organisational process does not take its entry along.
  const ObjectList entries = child->GetCfgFather();
  RemoveObject(child);
  for (const ZEMBaseUnknown_var& left : entries) RemoveObject(left);
  return nullptr;
}

ZEMIQPFAbstractActivity_var ZEMQPFPhysicalActivity::CreateChild(
    const ZEMUnicodeString& type, const ZEMUnicodeString& startUpKey,
    const ZEMUnicodeString& catalogName) {
  const ZEMSpecObject_var child = CreateAndInsertChild(type, {startUpKey, catalogName});
  ZEMUnicodeString id;
  // The user exit runs for children that were both made and inserted, including the start and stop
  // that CreateBoundaryNodes asks for.
  if (child) ZEMQPFActivityUserExits::GenerateProcessID(child, PMDActivityCreated, id);
  return child;
}

HRESULT ZEMQPFPhysicalActivity::CreateChild(const char* type, ZEMIPcsAbstractActivity** oChild) {
  // Without a place for the result nothing is created, so no child is left that the caller does
  // not know of.
  if (!oChild) return E_INVALIDARG;
  *oChild = nullptr;
  const ZEMSpecObject_var child = CreateAndInsertChild(type, {});
  return child ? QueryInto(child, oChild) : E_FAIL;
}

}  // namespace zenthra
