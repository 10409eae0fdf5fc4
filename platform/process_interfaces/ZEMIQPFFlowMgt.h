// The connectors of an activity, and the flows that join it to its neighbours.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFControlFlow);
ZEM_DECLARE_HANDLE(ZEMIQPFControlIO);
ZEM_DECLARE_HANDLE(ZEMIQPFFlowMgt);
ZEM_DECLARE_HANDLE(ZEMIQPFItem);
ZEM_DECLARE_HANDLE(ZEMIQPFProductFlow);
ZEM_DECLARE_HANDLE(ZEMIQPFProductIO);

class ZEMIQPFFlowMgt : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFFlowMgt, ZEMBaseUnknown);

 public:
  /// Makes a control flow. Only the process constraints are checked: not cycles, not duplicates.
  virtual HRESULT LinkTo(const ZEMBaseUnknown_var& next) = 0;
  virtual void LinkProductTo(const ZEMIQPFFlowMgt_var& next) = 0;
  /// A new sibling, linked to this activity.
  virtual ZEMIQPFFlowMgt_var CreateNextActivity(const ZEMUnicodeString& type) = 0;
  virtual ZEMIQPFFlowMgt_var CreatePreviousActivity(const ZEMUnicodeString& type) = 0;
  /// Puts this activity between the two ends of a flow. S_FALSE when the flow has only one.
  virtual void InsertOnProductFlow(ZEMIQPFProductFlow_var flow) = 0;
  virtual HRESULT InsertOnControlFlow(ZEMIQPFControlFlow_var flow) = 0;

  /// The neighbours, once for each flow. An empty type takes all; the item plays no part.
  virtual ZEMListValZEMBaseUnknown_var GetPreviousActivities(const ZEMUnicodeString& type) = 0;
  virtual ZEMListValZEMBaseUnknown_var GetPreviousProductActivities(
      const ZEMIQPFItem_var& item) = 0;
  virtual ZEMListValZEMBaseUnknown_var GetNextActivities(const ZEMUnicodeString& type) = 0;
  virtual ZEMListValZEMBaseUnknown_var GetNextProductActivities(const ZEMIQPFItem_var& item) = 0;

  virtual ZEMIQPFProductIO_var CreateProductInput(const ZEMIQPFItem_var& item) = 0;
  virtual ZEMIQPFControlIO_var CreateControlInput() = 0;
  virtual ZEMIQPFProductIO_var CreateProductOutput(const ZEMIQPFItem_var& item) = 0;
  virtual ZEMIQPFControlIO_var CreateControlOutput() = 0;
  virtual void RemoveProductIO(const ZEMBaseUnknown_var& io) = 0;
  virtual void RemoveControlIO(const ZEMBaseUnknown_var& io) = 0;

  /// A single predecessor is linked to a single successor, unless another way leads there.
  virtual void RemoveAllControlFlows() = 0;
  /// Only the flows that leave this activity for the other.
  virtual void RemoveControlFlowsWith(const ZEMIQPFFlowMgt_var& other) = 0;
  virtual void RemoveAllProductFlows() = 0;
  /// The flows in both directions.
  virtual void RemoveProductFlowsWith(const ZEMIQPFFlowMgt_var& other) = 0;

  /// Given an item, the inputs that carry it, last first. Without one, all; an input whose item is
  /// an activity is then shown as one virtual input for each output of that activity.
  virtual ZEMListValZEMBaseUnknown_var GetProductInputs(const ZEMIQPFItem_var& item) = 0;
  virtual ZEMListValZEMBaseUnknown_var GetControlInputs() = 0;
  /// Given an item, the outputs that have it as their default item.
  virtual ZEMListValZEMBaseUnknown_var GetProductOutputs(const ZEMIQPFItem_var& item) = 0;
  virtual ZEMListValZEMBaseUnknown_var GetControlOutputs() = 0;
};

ZEM_FORWARDER(ZEMIQPFFlowMgt, (LinkTo, 1), (LinkProductTo, 1), (CreateNextActivity, 1),
              (CreatePreviousActivity, 1), (InsertOnProductFlow, 1), (InsertOnControlFlow, 1),
              (GetPreviousActivities, 1), (GetPreviousProductActivities, 1), (GetNextActivities, 1),
              (GetNextProductActivities, 1), (CreateProductInput, 1), (CreateControlInput, 0),
              (CreateProductOutput, 1), (CreateControlOutput, 0), (RemoveProductIO, 1),
              (RemoveControlIO, 1), (RemoveAllControlFlows, 0), (RemoveControlFlowsWith, 1),
              (RemoveAllProductFlows, 0), (RemoveProductFlowsWith, 1), (GetProductInputs, 1),
              (GetControlInputs, 0), (GetProductOutputs, 1), (GetControlOutputs, 0));

}  // namespace zenthra
