// Making a flow and getting hold of it, and finding the flows of activities. A list that is passed
// as a pointer to a pointer is appended to, and made when there is none.

#pragma once

#include "foundation/ProcessWalks.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"

namespace zenthra {

class ZEM_EXPORT ZEMQPFFlowsServices {
 public:
  ZEMQPFFlowsServices() = delete;

  /// Links two activities, and hands out the flow that their process announces. Under an
  /// organisational process none is announced, and the out-pointer is left alone.
  static HRESULT AddControlFlow(const ZEMIQPFFlowMgt_var& from, const ZEMIQPFFlowMgt_var& to,
                                ZEMIQPFControlFlow** oFlow);
  static HRESULT AddProductFlow(const ZEMIQPFFlowMgt_var& from, const ZEMIQPFFlowMgt_var& to,
                                ZEMIQPFProductFlow** oFlow);

  /// Appends the flows that have both their ends among the activities.
  static HRESULT ControlFlowsBetweenActivities(const ObjectList& activities, ObjectList& ioFlows);
  static HRESULT ProductFlowsBetweenActivities(const ObjectList& activities, ObjectList& ioFlows);
  /// Both of these.
  static HRESULT GetLinkBetweenActivities(const ObjectList& activities, ObjectList& oFlows);
  /// The flows that join one activity to any of the others.
  static HRESULT GetLinkBetween(const ZEMIQPFAbstractActivity_var& activity,
                                const ObjectList& activities, ObjectList& oFlows);

  static HRESULT GetFlowsForIOs(const ObjectList* controlConnectors, ObjectList** ioFlows);
  static HRESULT GetNextControlFlows(const ZEMIQPFFlowMgt* activity, ObjectList** ioFlows);
  static HRESULT GetPreviousControlFlows(const ZEMIQPFFlowMgt* activity, ObjectList** ioFlows);
  /// The same two, by value.
  static ObjectList ControlFlowsOf(ObjectRef activity, CFDirection direction);

  /// Appends the product flows from the nearest real activities before a flow to those after it.
  static HRESULT ProductFlowsForControlFlow(const ZEMIQPFControlFlow_var& flow,
                                            ObjectList* ioFlows);
};

}  // namespace zenthra
