// The structural side of links: who holds a flow or owns an activity, and rebuilding product flows.

#pragma once

#include "platform/process_interfaces/ZEMIQPFActivity.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFChildManagement);
ZEM_DECLARE_HANDLE(ZEMIQPFFlowMgt);

class ZEM_EXPORT ZEMQPFPrivateLinkServices {
 public:
  ZEMQPFPrivateLinkServices() = delete;

  /// Throws away all product flows, outputs and deliveries of a process, and all inputs but those
  /// of feeders that carry a product of their own; then wires them anew along the control flows.
  static HRESULT RebuildProductFlows(ZEMIQPFActivityRoot* root);

  /// Removes the features, last first, and empties the list.
  static HRESULT DeleteFromList(ObjectList* ioFeatures);

  /// The father of both activities. S_FALSE when they have none in common.
  static HRESULT GetSharedFather(ObjectRef a, ObjectRef b, ZEMIQPFActivity_var& oFather);
  /// The same for the activities at the two ends of a flow.
  static HRESULT FindFlowHolder(ObjectRef flow, ZEMIQPFActivity_var& oHolder);

  /// Puts a flow that has no father, such as a pasted one, under that holder and announces it.
  static HRESULT AggregateControlFlow(ObjectRef flow, ZEMIQPFActivity_var& oHolder);
  static HRESULT AggregateProductFlow(ObjectRef flow, ZEMIQPFActivity_var& oHolder);
  static HRESULT AddToCFSons(ObjectRef flow, const ZEMIQPFActivity_var& holder);
  static HRESULT AddToPFSons(ObjectRef flow, const ZEMIQPFActivity_var& holder);

  /// Has `target` own every activity that is shown below `source`.
  static HRESULT AggregateSonsUnder(ObjectRef source, ObjectRef target);
  static HRESULT AggregateSonsOfChildMgt(ObjectRef source, ObjectRef target);
  /// Appends those activities that are not listed yet: depth first, last son first.
  static void CollectFilteredDescendants(ObjectRef activity, ObjectList& ioActivities);
  /// The entries that show an activity, as a new list; null when it lies in no process.
  static ObjectList* ListFilteredChildrenOf(ObjectRef activity);
  /// Both fail, and change nothing, where the entry would show an activity under itself.
  static HRESULT SetRelatedTo(ObjectRef entry, ObjectRef activity);
  /// Fails for an entry that has a father.
  static HRESULT AddToSons(ObjectRef entry, ObjectRef activity);

 protected:
  static HRESULT RebuildProductFlows(ZEMIQPFChildManagement* parent);
  static HRESULT RebuildProductFlows(ZEMIQPFFlowMgt* activity);
  static HRESULT ClearProductFlows(ZEMIQPFChildManagement* parent);

  /// Reorders siblings so that each comes before those that lead to it. Those that lead to one and
  /// are missing are added; what has no flows is dropped.
  static HRESULT SortActitivtyList(ObjectList* ioActivities);
};

}  // namespace zenthra
