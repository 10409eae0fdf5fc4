// A dynamic activity as an activity. Only its times are its own: all else is asked of the static
// activity, and activities in the answer are replaced by those of the same execution.

#pragma once

#include <type_traits>

#include "platform/process_interfaces/ZEMIQPFDynamicActivity.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "simulation/DynamicActivities.h"

namespace zenthra {

// Answers for a dynamic activity by forwarding: a forwarded call looks up the static activity,
// asks it for the wanted interface and runs the same operation there. Pass and PassOr do this, and
// Translate turns an activity that the process created into its dynamic one here. The class stores
// nothing of the static activity, so a forwarded setter changes the process itself. Without a
// static activity, such a setter has no effect, and a getter gives an empty result or the code
// handed to PassOr.
class ZEMQPFDynamicActivityExt : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMQPFDynamicActivityExt);

  using Activity = ZEMIQPFAbstractActivity;
  using Flows = ZEMIQPFFlowMgt;
  using Item = const ZEMIQPFItem_var&;
  using Text = const ZEMUnicodeString&;

 protected:
  /// Calls an operation on the static activity; gives `otherwise` when that does not answer.
  template <class Interface, class Result, class... Parameters>
  Result PassOr(std::type_identity_t<Result> otherwise,
                Result (Interface::*operation)(Parameters...),
                std::type_identity_t<Parameters>... arguments) const {
    // The operation alone settles Result and Parameters: std::type_identity_t keeps the other
    // arguments out of deduction, so E_FAIL or a null can be passed without a clash of types.
    const Handle<Interface> activity = StaticActivityOf(this);
    // Reference parameters stay references, so the static activity writes out parameters directly.
    // Without one, nothing touches them: GetActivityType then gives E_FAIL and leaves *oType as
    // the caller had it.
    return activity ? (activity.get()->*operation)(arguments...) : otherwise;
  }

  /// The same, with an empty result for `otherwise`.
  template <class Interface, class Result, class... Parameters>
  Result Pass(Result (Interface::*operation)(Parameters...),
              std::type_identity_t<Parameters>... arguments) const {
    const Handle<Interface> activity = StaticActivityOf(this);
    // Result() is 0, false, null or an empty object, and nothing at all for void. For an HRESULT
    // it would be 0, which is S_OK, so operations that give one go through PassOr and name their
    // answer.
    return activity ? (activity.get()->*operation)(arguments...) : Result();
  }

  // Looks only in the container that holds this dynamic activity, and makes nothing: an activity
  // without a dynamic one there gives null, although the static activity exists.
  ZEMSpecObject* Translate(ObjectRef activity) const {
    return FirstDynamicIn(ContainerOf(this), activity);
  }

 public:
  // ZEMIQPFDynamicActivity
  ZEMIKvoParm_var GetBeginning();
  ZEMIKvoParm_var GetEnd();
  ZEMIKvoParm_var GetCycleTime();
  double GetBeginningValue();
  double GetEndValue();
  double GetCycleTimeValue();
  ZEMIQPFAbstractActivity_var GetStaticActivity() { return StaticActivityOf(this); }
  ZEMIQPFExecution_var GetExecution();

  // ZEMIQPFAbstractActivity
  ZEMIQPFActivity_var GetFatherActivity();
  ZEMIQPFActivityRoot_var GetActivityRoot();
  ZEMUnicodeString GetName() { return Pass(&Activity::GetName); }
  ZEMUnicodeString GetType() { return Pass(&Activity::GetType); }
  bool IsSubTypeOf(Text type) { return Pass(&Activity::IsSubTypeOf, type); }
  void SetLabel(Text label) { Pass(&Activity::SetLabel, label); }
  ZEMUnicodeString GetLabel() { return Pass(&Activity::GetLabel); }
  void SetDescription(Text description) { Pass(&Activity::SetDescription, description); }
  ZEMUnicodeString GetDescription() { return Pass(&Activity::GetDescription); }
  void SetRepresentation(Text icon) { Pass(&Activity::SetRepresentation, icon); }
  ZEMUnicodeString GetRepresentation() { return Pass(&Activity::GetRepresentation); }
  HRESULT GetActivityType(ZEMIQPFActivityType** oType) {
    return PassOr(E_FAIL, &Activity::GetActivityType, oType);
  }
  HRESULT GetActivityTypeName(ZEMUnicodeString& oName) {
    return PassOr(E_FAIL, &Activity::GetActivityTypeName, oName);
  }

  // ZEMIQPFFlowMgt. Only a dynamic activity can be linked to, but only a static one unlinked from.
  HRESULT LinkTo(const ZEMBaseUnknown_var& next);
  void LinkProductTo(const ZEMIQPFFlowMgt_var& next);
  // The activity is created in the process first and looked up here afterwards, so its dynamic
  // activity must have been made by the time the static call returns.
  ZEMIQPFFlowMgt_var CreateNextActivity(Text type) {
    return Translate(Pass(&Flows::CreateNextActivity, type));
  }
  ZEMIQPFFlowMgt_var CreatePreviousActivity(Text type) {
    return Translate(Pass(&Flows::CreatePreviousActivity, type));
  }
  void InsertOnProductFlow(ZEMIQPFProductFlow_var flow) {
    Pass(&Flows::InsertOnProductFlow, std::move(flow));
  }
  // S_OK also covers the case without a static activity, unlike the E_FAIL of GetActivityType, so
  // it does not prove that anything was inserted.
  HRESULT InsertOnControlFlow(ZEMIQPFControlFlow_var flow) {
    return PassOr(S_OK, &Flows::InsertOnControlFlow, std::move(flow));
  }
  /// The type plays no part.
  ObjectList GetPreviousActivities(Text type);
  ObjectList GetNextActivities(Text type);
  ObjectList GetPreviousProductActivities(Item item);
  ObjectList GetNextProductActivities(Item item);
  ZEMIQPFProductIO_var CreateProductInput(Item item) {
    return Pass(&Flows::CreateProductInput, item);
  }
  ZEMIQPFProductIO_var CreateProductOutput(Item item) {
    return Pass(&Flows::CreateProductOutput, item);
  }
  ZEMIQPFControlIO_var CreateControlInput() { return Pass(&Flows::CreateControlInput); }
  ZEMIQPFControlIO_var CreateControlOutput() { return Pass(&Flows::CreateControlOutput); }
  void RemoveProductIO(const ZEMBaseUnknown_var& io) { Pass(&Flows::RemoveProductIO, io); }
  void RemoveControlIO(const ZEMBaseUnknown_var& io) { Pass(&Flows::RemoveControlIO, io); }
  void RemoveAllControlFlows() { Pass(&Flows::RemoveAllControlFlows); }
  void RemoveAllProductFlows() { Pass(&Flows::RemoveAllProductFlows); }
  void RemoveControlFlowsWith(const ZEMIQPFFlowMgt_var& other) {
    Pass(&Flows::RemoveControlFlowsWith, other);
  }
  void RemoveProductFlowsWith(const ZEMIQPFFlowMgt_var& other) {
    Pass(&Flows::RemoveProductFlowsWith, other);
  }
  ObjectList GetProductInputs(Item item) { return Pass(&Flows::GetProductInputs, item); }
  ObjectList GetProductOutputs(Item item) { return Pass(&Flows::GetProductOutputs, item); }
  ObjectList GetControlInputs() { return Pass(&Flows::GetControlInputs); }
  ObjectList GetControlOutputs() { return Pass(&Flows::GetControlOutputs); }

 private:
  ZEMIKvoParm_var Time(Attribute older, Attribute newer) const;
};

}  // namespace zenthra
