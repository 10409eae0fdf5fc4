// The nodes of a process that carry no work. Four of them are their father's connectors, seen from
// inside: a start, a stop, a feeder and a delivery.

#pragma once

#include "activities/ZEMQPFActivity.h"

namespace zenthra {

class ZEMQPFLogicalActivityExt : public ZEMQPFActivity {
  ZEM_COMPONENT(ZEMQPFLogicalActivityExt);

 public:
  ZEMIQPFProductIO_var GetAssociatedProductConnector();
  ZEMIQPFControlIO_var GetAssociatedControlConnector();
};

}  // namespace zenthra
