/*
 * Creates and lists the state parameters of a physical activity, and keeps the check relation that
 * is its condition. States are enumerated parameters in two attributes of the activity, one for
 * execution states and one for start and end. Condition() looks the relation up at each call, so
 * no copy of it can go stale. SetCondition and the constraint methods all end in WriteCondition,
 * which tests, creates, changes or removes the relation. A separate name search looks through the
 * detail of the activity or its children.
 */
#include "timing/ZEMEActivityExecution.h"

#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMPrivateProcessUtilities.h"
#include "foundation/interfaces/ZEMIQPFConditionMgt.h"
#include "foundation/interfaces/ZEMIQPFStateMgt.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/documents/ZEMSession.h"
#include "platform/frame/ZEMRecord.h"
#include "platform/knowledge/ZEMIKvoParmFactory.h"
#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Walk.h"

namespace zenthra {

ZEM_IMPLEMENT(ZEMEActivityExecution, Extension, ZEMBaseUnknown, "PhysicalActivity");
ZEM_TIE(ZEMIQPFConditionMgt, ZEMEActivityExecution);
ZEM_TIE(ZEMIQPFStateMgt, ZEMEActivityExecution);

// Whatever is not Start or End counts as a precedence, so a state keeps its kind when its value
// goes from NonExecutee to Executee.
ZEMQPFProcessConstraintType ZEMEActivityExecution::KindOf(const ZEMIKvoParm& state) {
  const ZEMUnicodeString value = state.AsString();
  if (value == kStarted) return Start_Constraint;
  return value == kEnded ? End_Constraint : Precedence_Constraint;
}

// Null without a container or when the catalogue does not open; the activity is then left as it
// was. A new parameter is appended to the given attribute, which is how HolderOf later gets back
// from the state to the activity.
ZEMIKvoParm_var ZEMEActivityExecution::NewState(const char* value, Attribute list) {
  ZEMIContainer* container = ContainerOf(this);
  if (!container || !container->OpenCatalog(kProcessCatalog)) return nullptr;
  ZEMISpecObject_var enumeration;
  ZEMPrivateProcessUtilities::RetrievePmdSU(enumeration, "ActivityStateEnum");
  const ZEMIKvoParm_var state =
      ZEMIKvoParmFactory_var(container)->CreateEnumere("ActState", enumeration, value);
  FeatureOf(this).Append(list, state);
  return state;
}

HRESULT ZEMEActivityExecution::CreateStateParameter(const int& kind, ObjectList*& ioParameters) {
  const char* value = kind == Start_Constraint ? kStarted
                      : kind == End_Constraint ? kEnded
                                               : kExecuted;
  // GetStateParameters and HolderOf split the kinds over the two attributes in the same way. All
  // three must agree, or a state is stored where it is not looked for.
  const Attribute list = kind == Precedence_Constraint ? Keys::GetKeyActivityState
                                                       : Keys::GetKeyActivityTimeConstraints;
  if (const ZEMIKvoParm_var state = NewState(value, list)) ListAt(&ioParameters).Append(state);
  return S_OK;
}

ObjectList* ZEMEActivityExecution::GetStateParameters(const int& kind) {
  const ZEMSpecObject& activity = FeatureOf(this);
  ObjectList stored;
  if (kind == Precedence_Constraint || kind == All_Constraints) {
    stored = activity.GetListOfObjects(Keys::GetKeyActivityState);
  }
  if (kind != Precedence_Constraint) {
    stored.AppendAll(activity.GetListOfObjects(Keys::GetKeyActivityTimeConstraints));
  }
  ObjectList* states = nullptr;
  // Walked backwards, with start and end states stored after the execution states: Executee,
  // Start, End come out as End, Start, Executee. The list is made at the first match, so null
  // means none, which AddConstraint takes as the sign to create a state.
  for (const ZEMIKvoParm_var& state : Reversed(Answering<ZEMIKvoParm>(stored))) {
    if (kind == All_Constraints || kind == KindOf(*state)) ListAt(&states).Append(state);
  }
  return states;
}

ObjectList* ZEMEActivityExecution::GetExecutionStates() {
  ZEMIKvoParm_var state = FeatureOf(this).GetSpecObject(Keys::GetKeyActivityState);
  // This getter can write: an activity without an execution state is given one here, with the
  // value NonExecutee.
  if (!state) state = NewState(kNotExecuted, Keys::GetKeyActivityState);
  return HandOut(state ? ObjectList{state} : ObjectList());
}

ZEMIKvoRelation_var ZEMEActivityExecution::Condition() const {
  return FeatureOf(this).GetSpecObject(Keys::GetKeyActivityCondition);
}

ObjectList ZEMEActivityExecution::ConditionParameters() const {
  const ZEMIKvoRelation_var condition = Condition();
  return condition ? condition->InParameters() : ObjectList();
}

char16_t* ZEMEActivityExecution::GetCondition() {
  const ZEMIKvoRelationExp_var condition = Condition();
  return SysAllocString(condition ? condition->Body().ToWide() : u"");
}

HRESULT ZEMEActivityExecution::SetCondition(const char16_t* expression, ObjectList* parameters) {
  return WriteCondition(ZEMUnicodeString(expression), parameters ? *parameters : ObjectList());
}

HRESULT ZEMEActivityExecution::WriteCondition(const ZEMUnicodeString& expression,
                                              const ObjectList& parameters) {
  ZEMSpecObject& activity = FeatureOf(this);
  ZEMIKvoRelation_var condition = Condition();
  // Tested before anything is touched, so a refused expression leaves the old condition in force.
  if (!parameters.empty() && !ZEMXwiServices::TestCheck(parameters, expression)) return E_FAIL;
  // Without parameters there are no terms to keep: the relation itself goes, whatever the
  // expression says.
  if (condition && parameters.empty()) {
    RemoveObject(condition);
    return S_OK;
  }
  if (const ZEMIKvoRelationExp_var written = condition) {
    if (!written->Modify(parameters, expression)) return E_FAIL;
  } else {
    const ZEMIKvoParmFactory_var factory = activity.Container();
    // A condition that is there but is no ZEMIKvoRelationExp cannot be rewritten, and it is not
    // replaced either.
    if (condition || !factory) return E_FAIL;
    condition = factory->CreateCheck("ExecutionCondition", "comment", parameters, expression);
    if (!condition) return E_FAIL;
    activity.SetSpecObject(Keys::GetKeyActivityCondition, condition);
  }
  // Hidden from the user after a change as well as after creation, except during a replay.
  if (!ZEMRecord::GetMain()->IsReplay()) condition->SetUserAccess(NotSeen);
  return S_OK;
}

bool ZEMEActivityExecution::AreChildrenSearched() {
  auto* mapping = As<ZEMIActivityDocMapping>(ZEMSession::GetPtrSession());
  // The session is asked again as long as the answer is negative; after that the cached one
  // serves.
  if (_docMappingAnswer < 0 && mapping) mapping->GetMappingMode(this, _docMappingAnswer);
  static const bool evenInPlainFiles = IsSwitchOn("KRZ_PMD_START_STOP_IN_PLAIN_FILE");
  return _docMappingAnswer != ZEMIActivityDocMapping::NotMapped || evenInPlainFiles;
}

bool ZEMEActivityExecution::HasRelatedObjectNamed(const ZEMUnicodeString& name) {
  if (name.empty() || _isSearchingDetail || !AreChildrenSearched()) return false;
  const ZEMUnicodeString newName = ZEMUnicodeString("New ") + name;
  const ZEMSpecObject& activity = FeatureOf(this);
  if (activity.HasValue(Keys::GetKeyPhysicalActivityDetailIn)) {
    const ZEMIQPFConditionMgt_var detail =
        activity.GetSpecObject(Keys::GetKeyPhysicalActivityDetailIn);
    // Keeps the search from going round in a circle when the detail leads back to this activity,
    // which then answers false.
    const ScopedValue searching(_isSearchingDetail, true);
    return Answers<ZEMIQPFChildManagement>(detail) &&
           (detail->HasRelatedObjectNamed(name) || detail->HasRelatedObjectNamed(newName));
  }
  const ObjectList entries = activity.GetListOfObjects(Keys::GetKeyPhysicalActivitySons);
  for (const ZEMSpecObject_var& entry : Answering<ZEMSpecObject>(entries)) {
    const ZEMISpecObject_var child =
        entry->GetSpecObject(ZEMKeySetObjectSpecsModeler::GetKeyFeatAggrCfg_RelatedTo);
    if (!child) continue;
    const ZEMUnicodeString shown = child->GetDisplayName();
    // A prefix is enough: Drill finds Drill.1 and New Drill.2, but Drilling as well.
    if (shown.view().starts_with(name.view()) || shown.view().starts_with(newName.view())) {
      return true;
    }
  }
  return false;
}

}  // namespace zenthra
