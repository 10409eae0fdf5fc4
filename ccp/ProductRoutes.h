// Making the products that pass along a control flow pass through an activity that is put into it.

#pragma once

#include <utility>
#include <vector>

#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"

namespace zenthra {

/// The product flows that run along a control flow.
ObjectList ProductFlowsAlong(const ZEMIQPFControlFlow_var& flow);

/// The ends of some product flows. They are read first, since the flows between two activities can
/// only be removed all at once.
class ProductRoutes {
 public:
  /// A flow that lacks an end is left out.
  explicit ProductRoutes(const ObjectList& flows);

  /// Replaces each flow by one to the activity and one from it.
  void LeadThrough(const ZEMIQPFFlowMgt_var& activity) const;

 private:
  std::vector<std::pair<ZEMIQPFFlowMgt_var, ZEMIQPFFlowMgt_var>> _ends;
};

}  // namespace zenthra
