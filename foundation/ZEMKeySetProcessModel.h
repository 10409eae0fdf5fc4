// The attribute keys of the process catalog. Each getter keeps its key once it has found it, and
// can itself be passed wherever a feature takes an attribute:
//
//   feature.GetString(Keys::GetKeyActivityLabel)

#pragma once

#include "platform/features/ZEMISpecAttrKey.h"

namespace zenthra {

/// The getters are named GetKey, followed by the feature type and the attribute.
class ZEM_EXPORT ZEMKeySetProcessModel {
  // Names the one catalog to which the keys of this class belong. It stands before `public:` and
  // is thus private: users reach a key through its getter and need not know the catalog. Being
  // static and constexpr, it is implicitly inline and needs no definition in a source file.
  static constexpr const char* kCatalog = "ProcessModel";

 public:
  // The class is only a scope for its getters, so no object of it can be made. A getter is named
  // through the class, as in Keys::GetKeyActivityLabel, and can be passed on like a plain
  // function. One that needed an object could be neither called nor passed in that way.
  ZEMKeySetProcessModel() = delete;

  // The two arguments are joined behind GetKey with nothing between them: (Activity, Label) gives
  // GetKeyActivityLabel. This is why 3DContext can stand here although no C++ name may begin with
  // a digit, for the whole name is GetKeyActivity3DContext. Case and spelling, as in processid or
  // Instanciable, are part of the getter's name, so changing them breaks its users. A key belongs
  // to one feature type: Label is declared for Activity, ProductIO, DynamicActivity and
  // OrgProcess, which makes four getters, and IsRoot has one for PhysicalActivity and another for
  // OrgProcess.
  ZEM_ATTRIBUTE_KEY(ProductContext, ListContext)

  ZEM_ATTRIBUTE_KEY(ResourceContext, ListContext)

  ZEM_ATTRIBUTE_KEY(QPFVersionSU, Release)

  ZEM_ATTRIBUTE_KEY(Switch, Rule)
  ZEM_ATTRIBUTE_KEY(Switch, CurrentOutput)

  ZEM_ATTRIBUTE_KEY(ControlFlow, ControlInput)
  ZEM_ATTRIBUTE_KEY(ControlFlow, ControlOutput)
  ZEM_ATTRIBUTE_KEY(ControlFlow, LoopBack)

  ZEM_ATTRIBUTE_KEY(ProductFlow, Input)
  ZEM_ATTRIBUTE_KEY(ProductFlow, Output)

  ZEM_ATTRIBUTE_KEY(PhysicalActivity, DetailIn)
  ZEM_ATTRIBUTE_KEY(PhysicalActivity, Sons)
  ZEM_ATTRIBUTE_KEY(PhysicalActivity, CFSons)
  ZEM_ATTRIBUTE_KEY(PhysicalActivity, PFSons)
  ZEM_ATTRIBUTE_KEY(PhysicalActivity, ActionMethod)
  ZEM_ATTRIBUTE_KEY(PhysicalActivity, ResourcesRq)
  ZEM_ATTRIBUTE_KEY(PhysicalActivity, Instanciable)
  ZEM_ATTRIBUTE_KEY(PhysicalActivity, ActivityOperator)
  ZEM_ATTRIBUTE_KEY(PhysicalActivity, Positions)
  ZEM_ATTRIBUTE_KEY(PhysicalActivity, AuthorizedChild)
  ZEM_ATTRIBUTE_KEY(PhysicalActivity, IsRoot)
  ZEM_ATTRIBUTE_KEY(PhysicalActivity, Aggregated)
  ZEM_ATTRIBUTE_KEY(PhysicalActivity, LstPositions)
  ZEM_ATTRIBUTE_KEY(PhysicalActivity, ActivityType)

  ZEM_ATTRIBUTE_KEY(ActivitySpecification, WorkingOn)
  ZEM_ATTRIBUTE_KEY(ActivitySpecification, WorkingOnSpec)
  ZEM_ATTRIBUTE_KEY(ActivitySpecification, WorkingOnInput)
  ZEM_ATTRIBUTE_KEY(ActivitySpecification, WorkingOnItemType)
  ZEM_ATTRIBUTE_KEY(ActivitySpecification, TargetState)
  ZEM_ATTRIBUTE_KEY(ActivitySpecification, IsItemFirstUse)
  ZEM_ATTRIBUTE_KEY(ActivitySpecification, Operator)

  ZEM_ATTRIBUTE_KEY(Activity, Label)
  ZEM_ATTRIBUTE_KEY(Activity, processid)
  ZEM_ATTRIBUTE_KEY(Activity, Description)
  ZEM_ATTRIBUTE_KEY(Activity, Representation)
  ZEM_ATTRIBUTE_KEY(Activity, CInputs)
  ZEM_ATTRIBUTE_KEY(Activity, COutputs)
  ZEM_ATTRIBUTE_KEY(Activity, PInputs)
  ZEM_ATTRIBUTE_KEY(Activity, POutputs)
  ZEM_ATTRIBUTE_KEY(Activity, SpecifiedBeginning)
  ZEM_ATTRIBUTE_KEY(Activity, SpecifiedCT)
  ZEM_ATTRIBUTE_KEY(Activity, newSpecifiedBeginning)
  ZEM_ATTRIBUTE_KEY(Activity, newSpecifiedCT)
  ZEM_ATTRIBUTE_KEY(Activity, CalculatedCT)
  ZEM_ATTRIBUTE_KEY(Activity, CalculatedBeginTime)
  ZEM_ATTRIBUTE_KEY(Activity, newCalculatedCT)
  ZEM_ATTRIBUTE_KEY(Activity, ActivitySpecs)
  ZEM_ATTRIBUTE_KEY(Activity, AuthorizedItems)
  ZEM_ATTRIBUTE_KEY(Activity, Condition)
  ZEM_ATTRIBUTE_KEY(Activity, State)
  ZEM_ATTRIBUTE_KEY(Activity, TimeConstraints)
  ZEM_ATTRIBUTE_KEY(Activity, 3DContext)
  ZEM_ATTRIBUTE_KEY(Activity, 3DBeginStates)
  ZEM_ATTRIBUTE_KEY(Activity, 3DEndStates)
  ZEM_ATTRIBUTE_KEY(Activity, CopyPasteSource)
  ZEM_ATTRIBUTE_KEY(Activity, SourceTimeStamp)

  ZEM_ATTRIBUTE_KEY(PhysicalRsRq, FullFill)
  ZEM_ATTRIBUTE_KEY(PhysicalRsRq, PhysicActivity)
  ZEM_ATTRIBUTE_KEY(PhysicalRsRq, LinkType)

  ZEM_ATTRIBUTE_KEY(Start, AssociatedConnector)

  ZEM_ATTRIBUTE_KEY(Stop, AssociatedConnector)

  ZEM_ATTRIBUTE_KEY(Feeder, AssociatedConnector)

  ZEM_ATTRIBUTE_KEY(Deliver, AssociatedConnector)

  ZEM_ATTRIBUTE_KEY(ProductIO, Label)
  ZEM_ATTRIBUTE_KEY(ProductIO, ProdInst)
  ZEM_ATTRIBUTE_KEY(ProductIO, DefaultItem)

  ZEM_ATTRIBUTE_KEY(ResourceRq, Name)
  ZEM_ATTRIBUTE_KEY(ResourceRq, Goal)
  ZEM_ATTRIBUTE_KEY(ResourceRq, DeviceSpecsList)
  ZEM_ATTRIBUTE_KEY(ResourceRq, PossibleDeviceSpecsList)

  ZEM_ATTRIBUTE_KEY(DeviceSpec, Name)
  ZEM_ATTRIBUTE_KEY(DeviceSpec, Type)
  ZEM_ATTRIBUTE_KEY(DeviceSpec, DeviceNbr)

  ZEM_ATTRIBUTE_KEY(DynamicActivity, DynState)
  ZEM_ATTRIBUTE_KEY(DynamicActivity, DynCondition)
  ZEM_ATTRIBUTE_KEY(DynamicActivity, Label)
  ZEM_ATTRIBUTE_KEY(DynamicActivity, StaticActivity)
  ZEM_ATTRIBUTE_KEY(DynamicActivity, Beginning)
  ZEM_ATTRIBUTE_KEY(DynamicActivity, End)
  ZEM_ATTRIBUTE_KEY(DynamicActivity, CycleTime)
  ZEM_ATTRIBUTE_KEY(DynamicActivity, newBeginning)
  ZEM_ATTRIBUTE_KEY(DynamicActivity, newEnd)
  ZEM_ATTRIBUTE_KEY(DynamicActivity, newCycleTime)
  ZEM_ATTRIBUTE_KEY(DynamicActivity, EndRel)
  ZEM_ATTRIBUTE_KEY(DynamicActivity, BeginRel)
  ZEM_ATTRIBUTE_KEY(DynamicActivity, BeginRelNP)
  ZEM_ATTRIBUTE_KEY(DynamicActivity, CTRel)
  ZEM_ATTRIBUTE_KEY(DynamicActivity, CTRelNC)

  ZEM_ATTRIBUTE_KEY(QPFPosition, Matrix)
  ZEM_ATTRIBUTE_KEY(QPFPosition, Reference)
  ZEM_ATTRIBUTE_KEY(QPFPosition, Component)
  ZEM_ATTRIBUTE_KEY(QPFPosition, PositionName)

  ZEM_ATTRIBUTE_KEY(OrgProcess, ActivityType)
  ZEM_ATTRIBUTE_KEY(OrgProcess, Children)
  ZEM_ATTRIBUTE_KEY(OrgProcess, Instanciable)
  ZEM_ATTRIBUTE_KEY(OrgProcess, IsRoot)
  ZEM_ATTRIBUTE_KEY(OrgProcess, Label)
  ZEM_ATTRIBUTE_KEY(OrgProcess, Description)
  ZEM_ATTRIBUTE_KEY(OrgProcess, AuthorizedChild)
  ZEM_ATTRIBUTE_KEY(OrgProcess, SpecifiedCT)
  ZEM_ATTRIBUTE_KEY(OrgProcess, SpecifiedBeginning)
  ZEM_ATTRIBUTE_KEY(OrgProcess, Representation)
};

using Keys = ZEMKeySetProcessModel;

}  // namespace zenthra
