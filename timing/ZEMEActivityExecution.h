// The execution model of a physical activity: its state parameters, and its condition.
//
// A constraint is stored nowhere but in the condition of the activity that waits: it is one term,
// which compares a state parameter of the other activity with the value expected of it.

#pragma once

#include "platform/knowledge/ZEMIKvoRelation.h"
#include "platform/process_interfaces/ZEMIActivityDocMapping.h"
#include "platform/process_interfaces/ZEMQPFProcessConstraintType.h"
#include "platform/runtime/Environment.h"

namespace zenthra {

class ZEMEActivityExecution : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMEActivityExecution);

 public:
  // ZEMIQPFStateMgt
  HRESULT CreateStateParameter(const int& kind, ObjectList*& ioParameters);
  HRESULT Reserved2() { return E_FAIL; }
  ObjectList* GetStateParameters(const int& kind);
  ObjectList* GetExecutionStates();

  // ZEMIQPFConditionMgt
  HRESULT SetCondition(const char16_t* expression, ObjectList* parameters);
  char16_t* GetCondition();
  ObjectList* GetConditionParameters() { return HandOut(ConditionParameters()); }
  bool HasRelatedObjectNamed(const ZEMUnicodeString& name);

  // ZEMIQPFProcessConstraintsMgt
  HRESULT AddConstraint(ZEMIQPFAbstractActivity* other, const int& kind);
  HRESULT RemoveConstraint(ZEMIQPFAbstractActivity* other, const int& kind);
  HRESULT GetConstraints(const int* kind, ObjectList** ioActivities, TextList** ioKindNames);
  HRESULT GetPossibleConstraintActivities(ObjectList** ioActivities);
  HRESULT GetConstraintType(ZEMIQPFAbstractActivity* other, int* oKind);
  HRESULT GetConstrainedActivities(const int& kind, ObjectList** ioActivities);

  // ZEMIQPFPrecedenceMgt
  HRESULT AddPrecedenceConstraint(ZEMIQPFAbstractActivity* other);
  HRESULT RemovePrecedenceConstraint(ZEMIQPFAbstractActivity* other);
  ObjectList* GetPrecedenceActivities();
  ObjectList* GetPossiblePrecedenceActivities();

 private:
  static constexpr const char* kExecuted = "Executee";
  static constexpr const char* kNotExecuted = "NonExecutee";
  static constexpr const char* kStarted = "Start";
  static constexpr const char* kEnded = "End";

  /// What a term of the condition compares its parameter with.
  enum class Expected { OwnValue, Executed };

  /// It follows from the value alone.
  static ZEMQPFProcessConstraintType KindOf(const ZEMIKvoParm& state);

  ZEMIKvoParm_var NewState(const char* value, Attribute list);
  ZEMIKvoRelation_var Condition() const;
  ObjectList ConditionParameters() const;
  HRESULT WriteCondition(const ZEMUnicodeString& expression, const ObjectList& parameters);
  HRESULT WriteTerms(const ObjectList& states, Expected expected);
  HRESULT AddTerm(ObjectRef other, ObjectRef state, Expected expected);
  HRESULT KeepTerms(const ObjectList& states, Expected expected);
  bool AreChildrenSearched();

  /// Precedences are then kept apart from the other constraints, and always expect an execution.
  const bool _disableStartEnd = ZEMGetEnvValue("DISABLE_START_END_CONSTRAINTS") == "TRUE";
  bool _isSearchingDetail = false;
  int _docMappingAnswer = ZEMIActivityDocMapping::Unknown;
};

}  // namespace zenthra
