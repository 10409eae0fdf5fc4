// A physical activity's registration, its connectors and its times.

#include "activities/ZEMQPFPhysicalActivity.h"

#include "activities/ActivityAttributes.h"
#include "foundation/Connectors.h"
#include "foundation/Notify.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIQPFActionMethodManagement.h"
#include "platform/documents/ZEMIContainer.h"
#include "platform/knowledge/ZEMIKvoParm.h"
#include "platform/process_interfaces/ZEMIPcsChildMgt.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"
#include "platform/process_interfaces/ZEMIQPFChildMgtInternal.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Environment.h"
#include "platform/runtime/Fatal.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

// Lies outside the range that IsTime accepts, so handing this answer back to a setter changes
// nothing.
constexpr double kNotCalculated = -99.0;

/// Older documents keep a time in a literal parameter, which then hides the newer attribute.
struct Time {
  Attribute::Getter older;
  Attribute::Getter newer;

  // Null when the older attribute is empty or holds something other than a parameter. Read and
  // Write then both turn to the newer attribute.
  ZEMIKvoParm* Literal(const ZEMSpecObject& activity) const {
    return As<ZEMIKvoParm>(activity.GetSpecObject(older));
  }

  double Read(const ZEMSpecObject& activity, const ZEMIKvoParm* literal) const {
    return literal ? literal->AsReal() : activity.GetDouble(newer);
  }
  double Read(const ZEMSpecObject& activity) const { return Read(activity, Literal(activity)); }

  // Writes to the place that Read looks at first. With a literal present, a value put into the
  // newer attribute would stay hidden behind it. Callers that have already looked up the literal
  // pass it in, which lets the calculated cycle time use its repaired one.
  void Write(ZEMSpecObject& activity, ZEMIKvoParm* literal, double value) const {
    if (literal) {
      literal->Valuate(value);
    } else {
      activity.SetDouble(newer, value);
    }
  }
  void Write(ZEMSpecObject& activity, double value) const {
    Write(activity, Literal(activity), value);
  }
};

constexpr Time kSpecifiedCycle{Keys::GetKeyActivitySpecifiedCT, Keys::GetKeyActivitynewSpecifiedCT};
constexpr Time kSpecifiedBeginning{Keys::GetKeyActivitySpecifiedBeginning,
                                   Keys::GetKeyActivitynewSpecifiedBeginning};
constexpr Time kCalculatedCycle{Keys::GetKeyActivityCalculatedCT,
                                Keys::GetKeyActivitynewCalculatedCT};

/// Neither negative nor "not a number".
bool IsTime(double value) { return value >= 0; }

/// The factory of the document's root container.
ZEMIQPFMBOMFactory* MBOMFactoryOf(const ZEMSpecObject& activity) {
  const ZEMIContainer* container = activity.Container();
  return container ? As<ZEMIQPFMBOMFactory>(container->GetOwner()) : nullptr;
}

}  // namespace

ZEM_IMPLEMENT(ZEMQPFPhysicalActivity, Extension, ZEMBaseUnknown, "PhysicalActivity");
ZEM_TIE(ZEMIPcsAbstractActivity, ZEMQPFPhysicalActivity);
ZEM_TIE(ZEMIPcsActivity, ZEMQPFPhysicalActivity);
ZEM_TIE(ZEMIPcsChildMgt, ZEMQPFPhysicalActivity);
ZEM_TIE(ZEMIQPFActionMethodManagement, ZEMQPFPhysicalActivity);
ZEM_TIE(ZEMIQPFActivity, ZEMQPFPhysicalActivity);
ZEM_TIE(ZEMIQPFChildManagement, ZEMQPFPhysicalActivity);
ZEM_TIE(ZEMIQPFChildMgtInternal, ZEMQPFPhysicalActivity);
ZEM_TIE(ZEMIQPFFlowMgt, ZEMQPFPhysicalActivity);
ZEM_TIE(ZEMIQPFMBOMFactory, ZEMQPFPhysicalActivity);
ZEM_TIE(ZEMIQPFResourceManagement, ZEMQPFPhysicalActivity);

const ZEMQPFPhysicalActivity::EnvironmentSwitches& ZEMQPFPhysicalActivity::Switches() {
  static const EnvironmentSwitches switches = [] {
    // The values "0" and "FALSE" turn the new listing off; anything else leaves it on.
    const auto listing = ZEMGetEnvValue("KRZ_USE_NEW_GETATTRLIST");
    return EnvironmentSwitches{IsSwitchOn("KRZ_ROLLBACK_IR1192510"),
                               IsSwitchOn("KRZ_TRUNCATE_ATTRIBUTE_PERIOD"),
                               listing != "0" && listing != "FALSE"};
  }();
  return switches;
}

ZEMQPFPhysicalActivity* ZEMQPFPhysicalActivity::Of(ObjectRef activity) {
  return Behind(As<ZEMIQPFActivity>(activity));
}

/// The class is final: its metaclass tells its instances apart without a cast.
ZEMQPFPhysicalActivity* ZEMQPFPhysicalActivity::Behind(const ZEMBaseUnknown* face) {
  ZEMBaseUnknown* implementer = face ? face->GetImplementer() : nullptr;
  return implementer && implementer->GetMetaObject() == MetaObject()
             ? static_cast<ZEMQPFPhysicalActivity*>(implementer)
             : nullptr;
}

ZEMUnicodeString ZEMQPFPhysicalActivity::GetType() {
  ZEMUnicodeString name;
  GetActivityTypeName(name);
  return name;
}

// Makes a child of the given type and hands out the connector associated with it, so the caller
// gets a connector that belongs to the node and not to this activity. The answer is null when no
// child was made or when it has no such connector.
ZEMIQPFProductIO_var ZEMQPFPhysicalActivity::CreateThroughNode(const ZEMUnicodeString& type,
                                                               const ZEMIQPFItem_var& item) {
  const ZEMSpecObject_var node = CreateChild(type);
  const ZEMIQPFProductIO_var connector = node ? node->GetSpecObject(kAssociatedConnector) : nullptr;
  if (connector) connector->SetProductInstance(item);
  return connector;
}

ZEMIQPFProductIO_var ZEMQPFPhysicalActivity::CreateProductInput(const ZEMIQPFItem_var& item) {
  // Without children the activity carries the connector itself. LinkProductTo also comes through
  // here for its target, so linking to an activity that has children adds a feeder inside it.
  if (GetNumberOfChildren({}) == 0) return ZEMQPFActivity::CreateProductInput(item);
  return CreateThroughNode(ZEMQPFUnicodes::Feeder, item);
}

ZEMIQPFProductIO_var ZEMQPFPhysicalActivity::CreateProductOutput(const ZEMIQPFItem_var& item) {
  if (GetNumberOfChildren({}) == 0) return ZEMQPFActivity::CreateProductOutput(item);
  return CreateThroughNode(ZEMQPFUnicodes::Deliver, item);
}

ZEMIProduct_var ZEMQPFPhysicalActivity::CreateMBOMProduct(const ZEMIProduct_var& father) {
  ZEMIQPFMBOMFactory* factory = MBOMFactoryOf(Feature());
  return factory ? factory->CreateMBOMProduct(father) : nullptr;
}

ZEMIProduct_var ZEMQPFPhysicalActivity::CreateProductSetup(const ZEMIProduct_var& father) {
  ZEMIQPFMBOMFactory* factory = MBOMFactoryOf(Feature());
  return factory ? factory->CreateProductSetup(father) : nullptr;
}

void ZEMQPFPhysicalActivity::SetSpecifiedCycleTime(double time) {
  // A negative time or "not a number" is dropped without notice and the earlier value stays, as in
  // the other time setters.
  if (IsTime(time)) kSpecifiedCycle.Write(Feature(), time);
}

double ZEMQPFPhysicalActivity::GetSpecifiedCycleTime() { return kSpecifiedCycle.Read(Feature()); }

void ZEMQPFPhysicalActivity::SetSpecifiedBeginning(double time) {
  if (!IsTime(time)) return;
  kSpecifiedBeginning.Write(Feature(), time);
  // The calculated begin time rests on an earlier specified beginning now. Under a father it reads
  // as not calculated until SetCalculatedBeginTime is called again.
  _beginTime = BeginTime::Outdated;
}

double ZEMQPFPhysicalActivity::GetSpecifiedBeginning() {
  return kSpecifiedBeginning.Read(Feature());
}

// There are three cases. An object that is held is used if it is a parameter, and otherwise gives
// null. A value without an object is repaired from the types and then read again. No value at all
// gives null, so the newer attribute serves. Because of the repair, even reading the cycle time
// can change the activity.
ZEMIKvoParm* ZEMQPFPhysicalActivity::CalculatedCycleLiteral() {
  const ZEMSpecObject& feature = Feature();
  const Attribute older = kCalculatedCycle.older;
  if (ZEMSpecObject* held = feature.GetSpecObject(older)) return As<ZEMIKvoParm>(held);
  if (feature.HasValue(older)) PropagateTypeAttribute(feature.GetAttrKey(older));
  return kCalculatedCycle.Literal(feature);
}

void ZEMQPFPhysicalActivity::SetCalculatedCycleTime(double time) {
  if (IsTime(time)) kCalculatedCycle.Write(Feature(), CalculatedCycleLiteral(), time);
}

double ZEMQPFPhysicalActivity::GetCalculatedCycleTime() {
  return kCalculatedCycle.Read(Feature(), CalculatedCycleLiteral());
}

HRESULT ZEMQPFPhysicalActivity::PropagateTypeAttribute(const ZEMISpecAttrKey* key) {
  ZEM_ASSERT(As<ZEMSpecObject>(this), "NULL_var != ThisSO");
  std::vector<ZEMIQPFActivityType_var> types;
  ZEMIQPFActivityType_var type;
  GetActivityType(Out(type));
  // Climbs from the activity's own type to its super types. The set of seen types ends the climb
  // if the chain leads back to a type already met.
  for (IdentitySet seen; type && seen.Insert(type); type = type->GetSuperType()) {
    types.push_back(type);
    const ZEMUnicodeString name = type->GetType();
    // The test follows the push, so the type that ends the climb still takes part. A chain of C, B
    // and PhysicalActivity is handed down as PhysicalActivity, B, C.
    if (name.empty() || name == ZEMQPFUnicodes::PhysicalActivity) break;
  }
  for (const auto& general : Reversed(types)) {
    if (auto* access = As<ZEMISpecAttrAccess>(general)) access->PropagateAttributes({key}, false);
  }
  return S_OK;
}

void ZEMQPFPhysicalActivity::SetCalculatedBeginTime(double time) {
  if (!IsTime(time)) return;
  Feature().SetDouble(Keys::GetKeyActivityCalculatedBeginTime, time);
  // The time and its state are both set before the notification, so a listener that reads the time
  // back gets the new one. Setting an equal time notifies as well.
  _beginTime = BeginTime::Calculated;
  NotifyExtended(QPFCalculatedBeginTimeModified, QPFCalculatedBeginTimeModified, this);
}

double ZEMQPFPhysicalActivity::GetCalculatedBeginTime() {
  // Without a father an outdated time is still given out as stored.
  if (_beginTime == BeginTime::Outdated && GetFatherActivity()) return kNotCalculated;
  const double time = Feature().GetDouble(Keys::GetKeyActivityCalculatedBeginTime);
  // A stored 0 cannot be told from the default.
  return _beginTime == BeginTime::AsLoaded && time <= 0 ? kNotCalculated : time;
}

char16_t* ZEMQPFPhysicalActivity::GetOperatorLabel() { return NewOperatorLabel(Feature()); }

}  // namespace zenthra
