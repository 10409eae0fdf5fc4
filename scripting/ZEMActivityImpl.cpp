#include "scripting/ZEMActivityImpl.h"

#include "flows/ZEMQPFLinkServices.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/documents/DataManagement.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/HOVIKBWSettings.h"
#include "platform/process_interfaces/ZEMIAActivities.h"
#include "platform/process_interfaces/ZEMIAItems.h"
#include "platform/process_interfaces/ZEMIAOutputs.h"
#include "platform/process_interfaces/ZEMIAResources.h"
#include "platform/process_interfaces/ZEMIPcsTechnoObjProvider.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFProcessConstraintsMgt.h"
#include "platform/process_interfaces/ZEMIQPFProcessIdentifier.h"
#include "platform/runtime/Environment.h"
#include "platform/runtime/Fatal.h"
#include "platform/runtime/ZEMObject.h"
#include "platform/scripting/ZEMIADocument.h"
#include "platform/scripting/ZEMIAParameters.h"
#include "platform/scripting/ZEMIBaseAccess.h"
#include "scripting/Collections.h"
#include "scripting/Names.h"
#include "scripting/RelatedActivities.h"

namespace zenthra {
namespace {

template <class Base>
HRESULT HandOutActivity(ObjectRef activity, Base*& oActivity) {
  return HandOutAs<ZEMIAActivity>(ScriptBaseOf(activity), oActivity);
}

bool IsLabelReadOnly(ObjectRef activity) {
  if (ZEMGetEnvValue("DISABLE_ACTIVITY_LABEL_READONLY_PROPERTY") == "TRUE") return false;
  const ZEMDocument* document = ZEMSpecGetObjectDocument(activity);
  if (!document || document->GetDocEnvironment() != kDataManagementEnvironment) return false;
  int readOnly = 0;
  if (auto* settings = As<HOVIKBWSettings>(activity)) {
    settings->GetPropertySetting("name", "Is read only for scripts", readOnly);
  }
  return readOnly != 0;
}

TCKind KindOf(QPFProcessAttributeType type) {
  switch (type) {
    case QPFProcessAttributeType::Integer:
      return tk_integer;
    case QPFProcessAttributeType::Real:
      return tk_double;
    case QPFProcessAttributeType::Text:
      return tk_string;
  }
  return tk_null;
}

ZEMQPFProcessConstraintType GetConstraintType(QPFProcessConstraintType type) {
  switch (type) {
    case QPFProcessConstraintType::Precedence:
      return Precedence_Constraint;
    case QPFProcessConstraintType::Start:
      return Start_Constraint;
    case QPFProcessConstraintType::End:
      return End_Constraint;
    case QPFProcessConstraintType::All:
      break;
  }
  return All_Constraints;
}

}  // namespace

// A physical activity is also an item, and that face would otherwise answer ZEMIABase on it.
ZEM_IMPLEMENT(ZEMActivityImpl, DirectExtension, ZEMBaseUnknown, "Activity", "PhysicalActivity");
ZEM_SCRIPT_TIE(ZEMIAActivity, ZEMActivityImpl);
ZEM_SCRIPT_TIE(ZEMIABase, ZEMActivityImpl);

bool IsPhysicalForScripts(ObjectRef object) {
  auto* activity = As<ZEMIQPFAbstractActivity>(object);
  return activity && activity->IsSubTypeOf(ZEMQPFUnicodes::PhysicalActivity);
}

std::optional<ZEMUnicodeString> UserAttributeName(ZEMIQPFActivity& activity, const VARIANT& key) {
  if (const auto* name = key.GetIf<ZEMUnicodeString>()) return *name;
  const std::optional<int> position = key.AsInteger();
  if (!position) return std::nullopt;
  const TextList names = Take(activity.GetAttrList());
  return *position >= 1 && *position <= names.Size() ? names[*position] : ZEMUnicodeString();
}

ZEMIQPFActivity_var ZEMActivityImpl::Physical() const {
  return IsPhysicalForScripts(this) ? this : nullptr;
}

template <class Interface, class Base>
HRESULT ZEMActivityImpl::HandOutIfPhysical(Base*& oFace) const {
  oFace = nullptr;
  return Physical() ? HandOutAs<Interface>(this, oFace) : kDoesNotApply;
}

// Identity and texts.

HRESULT ZEMActivityImpl::get_Parent(ZEMBaseDispatch*& oParent) {
  if (IsExpired()) return E_FAIL;
  if (const auto father = ZEMIQPFAbstractActivity_var(this)->GetFatherActivity()) {
    return HandOutActivity(father, oParent);
  }
  const ZEMDocument* document = ZEMSpecGetObjectDocument(this);
  ZEM_ASSERT(document, "ProcessDoc");
  return HandOutAs<ZEMIADocument>(document, oParent);
}

HRESULT ZEMActivityImpl::get_Name(BSTR& oName) { return HandOutText(ActivityLabel(this), oName); }

HRESULT ZEMActivityImpl::put_Name(const BSTR& name) {
  if (!IsLabelReadOnly(this)) ZEMIQPFAbstractActivity_var(this)->SetLabel(ZEMUnicodeString(name));
  return S_OK;
}

HRESULT ZEMActivityImpl::GetItem(const BSTR& name, ZEMBaseDispatch*& oItem) {
  auto* parent = As<ZEMIQPFChildManagement>(this);
  const ObjectList children = parent ? Take(parent->GetChildren({})) : ObjectList();
  const ZEMBaseUnknown* child = FindByName(children, ZEMUnicodeString(name), ActivityLabel);
  if (child && SUCCEEDED(HandOutActivity(child, oItem))) return S_OK;
  return ZEMBaseObject::GetItem(name, oItem);
}

HRESULT ZEMActivityImpl::get_Type(BSTR& oType) {
  return HandOutText(ZEMIQPFAbstractActivity_var(this)->GetType(), oType);
}

HRESULT ZEMActivityImpl::IsSubTypeOf(const BSTR& type, VARIANT_BOOL& oIsSubType) {
  oIsSubType =
      ToVariantBool(ZEMIQPFAbstractActivity_var(this)->IsSubTypeOf(ZEMUnicodeString(type)));
  return S_OK;
}

HRESULT ZEMActivityImpl::get_Description(BSTR& oDescription) {
  HandOutText(ZEMIQPFAbstractActivity_var(this)->GetDescription(), oDescription);
  return FeatureOf(this).HasValue(Keys::GetKeyActivityDescription) ? S_OK : S_FALSE;
}

HRESULT ZEMActivityImpl::put_Description(const BSTR& description) {
  ZEMIQPFAbstractActivity_var(this)->SetDescription(ZEMUnicodeString(description));
  return S_OK;
}

HRESULT ZEMActivityImpl::get_ProcessID(BSTR& oId) {
  return HandOutText(ZEMIQPFProcessIdentifier_var(this)->GetProcessID(), oId);
}

HRESULT ZEMActivityImpl::SetProcessID(const BSTR& id, VARIANT_BOOL checkUnique) {
  ZEMIQPFProcessIdentifier_var(this)->SetProcessID(ZEMUnicodeString(id),
                                                   checkUnique != VARIANT_FALSE);
  return S_OK;
}

// Times. What each operation does on an activity that is not physical differs, and scripts rely
// on it.

HRESULT ZEMActivityImpl::get_CycleTime(double& oTime) {
  const ZEMIQPFActivity_var activity = Physical();
  oTime = activity ? activity->GetSpecifiedCycleTime() : 0.0;
  return activity ? S_OK : kDoesNotApply;
}

HRESULT ZEMActivityImpl::put_CycleTime(double time) {
  const ZEMIQPFActivity_var activity = Physical();
  if (!activity) return kDoesNotApply;
  activity->SetSpecifiedCycleTime(time);
  return S_OK;
}

HRESULT ZEMActivityImpl::get_CalculatedCycleTime(double& oTime) {
  const ZEMIQPFActivity_var activity = Physical();
  if (!activity) return kDoesNotApply;
  oTime = activity->GetCalculatedCycleTime();
  return S_OK;
}

HRESULT ZEMActivityImpl::get_BeginningDate(double& oTime) {
  if (auto* activity = As<ZEMIQPFActivity>(this)) oTime = activity->GetSpecifiedBeginning();
  return S_OK;
}

HRESULT ZEMActivityImpl::put_BeginningDate(double time) {
  const ZEMIQPFActivity_var activity = Physical();
  if (!activity) return E_FAIL;
  activity->SetSpecifiedBeginning(time);
  return S_OK;
}

HRESULT ZEMActivityImpl::get_CalculatedBeginTime(double& oTime) {
  const ZEMIQPFActivity_var activity = Physical();
  if (!activity) return kDoesNotApply;
  oTime = activity->GetCalculatedBeginTime();
  return S_OK;
}

HRESULT ZEMActivityImpl::get_EndDate(double& oTime) {
  if (Physical()) return E_NOTIMPL;
  oTime = 0.0;
  return kDoesNotApply;
}

// User attributes.

HRESULT ZEMActivityImpl::get_AttrCount(int& oCount) {
  const ZEMIQPFActivity_var activity = Physical();
  oCount = activity ? Take(activity->GetAttrList()).Size() : 0;
  return activity ? S_OK : kDoesNotApply;
}

HRESULT ZEMActivityImpl::AttrName(int position, BSTR& oName) {
  const ZEMIQPFActivity_var activity = Physical();
  const auto name = activity ? UserAttributeName(*activity, position) : std::nullopt;
  HandOutText(name.value_or(ZEMUnicodeString()), oName);
  return activity ? S_OK : kDoesNotApply;
}

HRESULT ZEMActivityImpl::AttrValue(const VARIANT& index, VARIANT& oValue) {
  const ZEMIQPFActivity_var activity = Physical();
  if (!activity) return kDoesNotApply;
  if (!index.IsReadable() || index.IsEmpty()) return E_INVALIDARG;
  const std::optional<ZEMUnicodeString> name = UserAttributeName(*activity, index);
  if (!name) return E_FAIL;
  switch (const CORBAAny value = activity->GetAttributeValue(*name); value.type()) {
    case CORBAAny::Integer:
      oValue = value.Get<int>();
      return S_OK;
    case CORBAAny::Real:
      oValue = value.Get<double>();
      return S_OK;
    case CORBAAny::Text:
      oValue = value.Get<ZEMUnicodeString>();
      return S_OK;
    default:
      return E_FAIL;
  }
}

HRESULT ZEMActivityImpl::AddAttr(const BSTR& name, QPFProcessAttributeType type,
                                 const BSTR& value) {
  if (auto* activity = As<ZEMIQPFActivity>(this)) {
    activity->AddAttribute(ZEMUnicodeString(name), KindOf(type), ZEMUnicodeString(value));
  }
  return S_OK;
}

HRESULT ZEMActivityImpl::RemoveAttr(const BSTR& name) {
  if (auto* activity = As<ZEMIQPFActivity>(this)) activity->RemoveAttribute(ZEMUnicodeString(name));
  return S_OK;
}

// Children and links.

HRESULT ZEMActivityImpl::get_ChildrenActivities(ZEMIAActivities*& oChildren) {
  return HandOutIfPhysical<ZEMIAChildrenActivities>(oChildren);
}

HRESULT ZEMActivityImpl::CreateChild(const BSTR& type, ZEMIAActivity*& oChild) {
  oChild = nullptr;
  if (!Physical()) return kDoesNotApply;
  const auto child = ZEMIQPFChildManagement_var(this)->CreateChild(ZEMUnicodeString(type));
  return child ? HandOutActivity(child, oChild) : kDoesNotApply;
}

HRESULT ZEMActivityImpl::CreateLink(ZEMIAActivity* next) {
  const ZEMIQPFFlowMgt_var from = this;
  const ZEMIQPFFlowMgt_var to = next;
  return from && to && ZEMQPFLinkServices::Link(from, to) == S_OK ? S_OK : kDoesNotApply;
}

HRESULT ZEMActivityImpl::RemoveLink(ZEMIAActivity* other) {
  const ZEMIQPFFlowMgt_var from = this;
  const ZEMIQPFFlowMgt_var to = other;
  if (!from || !to) return kDoesNotApply;
  from->RemoveControlFlowsWith(to);
  from->RemoveProductFlowsWith(to);
  return S_OK;
}

// Collections.

HRESULT ZEMActivityImpl::get_NextCFActivities(ZEMIAActivities*& oActivities) {
  return HandOutAs<ZEMIANextCFActivities>(this, oActivities);
}

HRESULT ZEMActivityImpl::get_PreviousCFActivities(ZEMIAActivities*& oActivities) {
  return HandOutAs<ZEMIAPreviousCFActivities>(this, oActivities);
}

HRESULT ZEMActivityImpl::get_NextPRFActivities(ZEMIAActivities*& oActivities) {
  return HandOutAs<ZEMIANextPRFActivities>(this, oActivities);
}

HRESULT ZEMActivityImpl::get_PreviousPRFActivities(ZEMIAActivities*& oActivities) {
  return HandOutAs<ZEMIAPreviousPRFActivities>(this, oActivities);
}

HRESULT ZEMActivityImpl::get_PrecedenceActivities(ZEMIAActivities*& oActivities) {
  return HandOutAs<ZEMIAPrecedenceActivities>(this, oActivities);
}

HRESULT ZEMActivityImpl::get_PossiblePrecedenceActivities(ZEMIAActivities*& oActivities) {
  return HandOutAs<ZEMIAPossiblePrecedenceActivities>(this, oActivities);
}

HRESULT ZEMActivityImpl::get_Items(ZEMIAItems*& oItems) {
  return HandOutIfPhysical<ZEMIAItems>(oItems);
}

HRESULT ZEMActivityImpl::get_Outputs(ZEMIAOutputs*& oOutputs) {
  return HandOutIfPhysical<ZEMIAOutputs>(oOutputs);
}

HRESULT ZEMActivityImpl::get_Resources(ZEMIAResources*& oResources) {
  return HandOutIfPhysical<ZEMIAResources>(oResources);
}

// Knowledge and applications.

HRESULT ZEMActivityImpl::get_Parameters(ZEMIAParameters*& oParameters) {
  oParameters = ScriptParametersOf(this).Detach();
  return S_OK;
}

HRESULT ZEMActivityImpl::get_Relations(ZEMIARelations*& oRelations) {
  oRelations = Physical() ? ScriptRelationsOf(this).Detach() : nullptr;
  return oRelations ? S_OK : kDoesNotApply;
}

HRESULT ZEMActivityImpl::GetTechnologicalObject(const BSTR& type, ZEMBaseDispatch*& oObject) {
  const ZEMUnicodeString lateType(type);
  // Making an object would enter the name among the late types for ever.
  if (!QueryMetaObject(lateType)) return E_FAIL;
  const ZEMIPcsTechnoObjProvider_var provider = Make<ZEMObject>(lateType);
  return provider ? provider->GetTechnologicalObject(this, oObject) : E_FAIL;
}

// Constraints.

HRESULT ZEMActivityImpl::AddActivityConstraint(ZEMIAActivity* other,
                                               QPFProcessConstraintType type) {
  auto* constraints = As<ZEMIQPFProcessConstraintsMgt>(this);
  if (!constraints) return S_OK;
  auto* awaited = As<ZEMIQPFAbstractActivity>(other);
  if (!awaited) return E_FAIL;
  const int kind = GetConstraintType(type);
  int present = All_Constraints;
  if (constraints->GetConstraintType(awaited, &present) == S_OK && present == kind) return S_OK;
  return SUCCEEDED(constraints->AddConstraint(awaited, kind)) ? S_OK : E_FAIL;
}

HRESULT ZEMActivityImpl::RemoveActivityConstraint(ZEMIAActivity* other,
                                                  QPFProcessConstraintType type) {
  auto* constraints = As<ZEMIQPFProcessConstraintsMgt>(this);
  auto* awaited = As<ZEMIQPFAbstractActivity>(other);
  if (constraints && awaited) constraints->RemoveConstraint(awaited, GetConstraintType(type));
  return S_OK;
}

HRESULT ZEMActivityImpl::GetActivityConstraints(QPFProcessConstraintType type,
                                                ZEMIAActivities*& oActivities) {
  oActivities = NewConstraintActivities(this, GetConstraintType(type)).Detach();
  return S_OK;
}

}  // namespace zenthra
