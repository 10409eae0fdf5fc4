// Which activities another could be made to wait for, without a contradiction.

#pragma once

#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"

namespace zenthra {

struct PredecessorQuery {
  ZEMIQPFAbstractActivity_var activity;
  ObjectList constraining;  ///< What it waits for already.
  ObjectList constrained;   ///< What waits for it.
  bool precedencesOnly;     ///< Start and end constraints, and the tree, pass no waiting on.
};

/// The physical activities of the same process that are left, in the order of GetAllDescendance;
/// then, in a behaviour, those of the other behaviours. Linear in the size of the process.
ObjectList PossiblePredecessors(const PredecessorQuery& query);

}  // namespace zenthra
