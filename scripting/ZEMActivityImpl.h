// The scripting object of an activity. It keeps nothing: each call reads or changes the model.

#pragma once

#include "platform/process_interfaces/ZEMIAActivity.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFActivity);

class ZEM_EXPORT ZEMActivityImpl : public ZEMBaseObject {
  ZEM_COMPONENT(ZEMActivityImpl);

 public:
  /// The father or, for a root, the document.
  HRESULT get_Parent(ZEMBaseDispatch*& oParent) override;
  HRESULT get_Name(BSTR& oName) override;
  /// Silently keeps a label that the data-management system has made read-only for scripts.
  HRESULT put_Name(const BSTR& name) override;
  /// The first child with that label, else what any object gives for the name.
  HRESULT GetItem(const BSTR& name, ZEMBaseDispatch*& oItem) override;

  HRESULT get_Type(BSTR& oType);
  HRESULT IsSubTypeOf(const BSTR& type, VARIANT_BOOL& oIsSubType);
  HRESULT get_Description(BSTR& oDescription);
  HRESULT put_Description(const BSTR& description);
  HRESULT get_ProcessID(BSTR& oId);
  HRESULT SetProcessID(const BSTR& id, VARIANT_BOOL checkUnique);

  HRESULT get_CycleTime(double& oTime);
  HRESULT put_CycleTime(double time);
  HRESULT get_CalculatedCycleTime(double& oTime);
  HRESULT get_BeginningDate(double& oTime);
  HRESULT put_BeginningDate(double time);
  HRESULT get_CalculatedBeginTime(double& oTime);
  HRESULT get_EndDate(double& oTime);

  HRESULT get_AttrCount(int& oCount);
  HRESULT AttrName(int position, BSTR& oName);
  HRESULT AttrValue(const VARIANT& index, VARIANT& oValue);
  HRESULT AddAttr(const BSTR& name, QPFProcessAttributeType type, const BSTR& value);
  HRESULT RemoveAttr(const BSTR& name);

  HRESULT get_ChildrenActivities(ZEMIAActivities*& oChildren);
  HRESULT CreateChild(const BSTR& type, ZEMIAActivity*& oChild);
  HRESULT CreateLink(ZEMIAActivity* next);
  HRESULT RemoveLink(ZEMIAActivity* other);

  HRESULT get_NextCFActivities(ZEMIAActivities*& oActivities);
  HRESULT get_PreviousCFActivities(ZEMIAActivities*& oActivities);
  HRESULT get_NextPRFActivities(ZEMIAActivities*& oActivities);
  HRESULT get_PreviousPRFActivities(ZEMIAActivities*& oActivities);
  HRESULT get_PrecedenceActivities(ZEMIAActivities*& oActivities);
  HRESULT get_PossiblePrecedenceActivities(ZEMIAActivities*& oActivities);

  HRESULT get_Items(ZEMIAItems*& oItems);
  HRESULT get_Outputs(ZEMIAOutputs*& oOutputs);
  HRESULT get_Resources(ZEMIAResources*& oResources);

  HRESULT get_Parameters(ZEMIAParameters*& oParameters);
  HRESULT get_Relations(ZEMIARelations*& oRelations);
  HRESULT GetTechnologicalObject(const BSTR& type, ZEMBaseDispatch*& oObject);

  /// E_FAIL when it is refused. One that is there already is a success.
  HRESULT AddActivityConstraint(ZEMIAActivity* other, QPFProcessConstraintType type);
  HRESULT RemoveActivityConstraint(ZEMIAActivity* other, QPFProcessConstraintType type);
  HRESULT GetActivityConstraints(QPFProcessConstraintType type, ZEMIAActivities*& oActivities);

 private:
  /// The activity when it is a physical one.
  ZEMIQPFActivity_var Physical() const;

  /// Hands out a face that only a physical activity offers.
  template <class Interface, class Base>
  HRESULT HandOutIfPhysical(Base*& oFace) const;
};

/// Whether the object is an activity of the type "PhysicalActivity" or of one derived from it.
bool IsPhysicalForScripts(ObjectRef object);

/// The name of the user attribute that a position or a text stands for; empty for a position
/// outside the list. None for any other key.
std::optional<ZEMUnicodeString> UserAttributeName(ZEMIQPFActivity& activity, const VARIANT& key);

}  // namespace zenthra
