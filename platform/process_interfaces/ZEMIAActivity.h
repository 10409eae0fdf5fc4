// An activity, as scripts see it. Its name is its label.
//
// Times, user attributes, children, assignments and relations are those of a physical activity. On
// any other, their operations do nothing and give kDoesNotApply.

#pragma once

#include "platform/scripting/ZEMIABase.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIAActivities);
ZEM_DECLARE_HANDLE(ZEMIAActivity);
ZEM_DECLARE_HANDLE(ZEMIAItems);
ZEM_DECLARE_HANDLE(ZEMIAOutputs);
ZEM_DECLARE_HANDLE(ZEMIAParameters);
ZEM_DECLARE_HANDLE(ZEMIARelations);
ZEM_DECLARE_HANDLE(ZEMIAResources);

/// The result of an operation that does not apply to its object. To a script it is a success.
inline constexpr HRESULT kDoesNotApply = 1003;

/// Any other number stands for All, which only a query or a removal takes.
enum class QPFProcessConstraintType : int { Precedence = 0, Start = 1, End = 2, All = 3 };

enum class QPFProcessAttributeType : int { Integer = 0, Real = 1, Text = 2 };

class ZEMIAActivity : public ZEMIABase {
  ZEM_INTERFACE(ZEMIAActivity, ZEMIABase);

 public:
  virtual HRESULT IsSubTypeOf(const BSTR& type, VARIANT_BOOL& oIsSubType) = 0;
  /// The user attribute at a position or of a name.
  virtual HRESULT AttrValue(const VARIANT& index, VARIANT& oValue) = 0;
  /// Empty outside the list.
  virtual HRESULT AttrName(int position, BSTR& oName) = 0;
  virtual HRESULT get_Type(BSTR& oType) = 0;
  /// S_FALSE with a default text when none has been set.
  virtual HRESULT get_Description(BSTR& oDescription) = 0;
  virtual HRESULT put_Description(const BSTR& description) = 0;
  virtual HRESULT get_CycleTime(double& oTime) = 0;
  virtual HRESULT put_CycleTime(double time) = 0;
  virtual HRESULT get_CalculatedCycleTime(double& oTime) = 0;
  virtual HRESULT get_BeginningDate(double& oTime) = 0;
  virtual HRESULT put_BeginningDate(double time) = 0;
  virtual HRESULT get_EndDate(double& oTime) = 0;
  virtual HRESULT get_ChildrenActivities(ZEMIAActivities*& oChildren) = 0;
  /// kDoesNotApply and null when the type is not allowed here.
  virtual HRESULT CreateChild(const BSTR& type, ZEMIAActivity*& oChild) = 0;
  /// kDoesNotApply when the link is refused or exists already.
  virtual HRESULT CreateLink(ZEMIAActivity* next) = 0;
  /// Removes the control flows to the other activity, and the product flows in both directions.
  virtual HRESULT RemoveLink(ZEMIAActivity* other) = 0;
  virtual HRESULT get_NextCFActivities(ZEMIAActivities*& oActivities) = 0;
  virtual HRESULT get_PreviousCFActivities(ZEMIAActivities*& oActivities) = 0;
  virtual HRESULT get_NextPRFActivities(ZEMIAActivities*& oActivities) = 0;
  virtual HRESULT get_PreviousPRFActivities(ZEMIAActivities*& oActivities) = 0;
  virtual HRESULT get_AttrCount(int& oCount) = 0;
  virtual HRESULT get_Items(ZEMIAItems*& oItems) = 0;
  virtual HRESULT get_Outputs(ZEMIAOutputs*& oOutputs) = 0;
  virtual HRESULT get_Resources(ZEMIAResources*& oResources) = 0;
  virtual HRESULT get_Relations(ZEMIARelations*& oRelations) = 0;
  virtual HRESULT get_Parameters(ZEMIAParameters*& oParameters) = 0;
  /// What the ZEMIPcsTechnoObjProvider of that late type has for the activity.
  virtual HRESULT GetTechnologicalObject(const BSTR& type, ZEMBaseDispatch*& oObject) = 0;
  virtual HRESULT get_PrecedenceActivities(ZEMIAActivities*& oActivities) = 0;
  virtual HRESULT get_PossiblePrecedenceActivities(ZEMIAActivities*& oActivities) = 0;
  virtual HRESULT get_ProcessID(BSTR& oId) = 0;
  virtual HRESULT SetProcessID(const BSTR& id, VARIANT_BOOL checkUnique) = 0;
  virtual HRESULT get_CalculatedBeginTime(double& oTime) = 0;
  virtual HRESULT AddAttr(const BSTR& name, QPFProcessAttributeType type, const BSTR& value) = 0;
  virtual HRESULT RemoveAttr(const BSTR& name) = 0;
  /// Makes this activity wait for the other.
  virtual HRESULT AddActivityConstraint(ZEMIAActivity* other, QPFProcessConstraintType type) = 0;
  virtual HRESULT RemoveActivityConstraint(ZEMIAActivity* other, QPFProcessConstraintType type) = 0;
  virtual HRESULT GetActivityConstraints(QPFProcessConstraintType type,
                                         ZEMIAActivities*& oActivities) = 0;
};

ZEM_SCRIPTABLE(ZEMIAActivity, (IsSubTypeOf, 2), (AttrValue, 2), (AttrName, 2), (get_Type, 1),
               (get_Description, 1), (put_Description, 1), (get_CycleTime, 1), (put_CycleTime, 1),
               (get_CalculatedCycleTime, 1), (get_BeginningDate, 1), (put_BeginningDate, 1),
               (get_EndDate, 1), (get_ChildrenActivities, 1), (CreateChild, 2), (CreateLink, 1),
               (RemoveLink, 1), (get_NextCFActivities, 1), (get_PreviousCFActivities, 1),
               (get_NextPRFActivities, 1), (get_PreviousPRFActivities, 1), (get_AttrCount, 1),
               (get_Items, 1), (get_Outputs, 1), (get_Resources, 1), (get_Relations, 1),
               (get_Parameters, 1), (GetTechnologicalObject, 2), (get_PrecedenceActivities, 1),
               (get_PossiblePrecedenceActivities, 1), (get_ProcessID, 1), (SetProcessID, 2),
               (get_CalculatedBeginTime, 1), (AddAttr, 3), (RemoveAttr, 1),
               (AddActivityConstraint, 2), (RemoveActivityConstraint, 2),
               (GetActivityConstraints, 2));

}  // namespace zenthra
