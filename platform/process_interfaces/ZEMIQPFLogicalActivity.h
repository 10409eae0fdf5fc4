// A node that carries no work: a start, a stop, a feeder, a delivery, a junction or a switch.

#pragma once

#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFControlIO);
ZEM_DECLARE_HANDLE(ZEMIQPFLogicalActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFProductIO);

class ZEMIQPFLogicalActivity : public ZEMIQPFAbstractActivity {
  ZEM_INTERFACE(ZEMIQPFLogicalActivity, ZEMIQPFAbstractActivity);

 public:
  /// The connector of the father that a "Feeder" or a "Deliver" stands for.
  virtual ZEMIQPFProductIO_var GetAssociatedProductConnector() = 0;
  /// The same for a "Start" or a "Stop".
  virtual ZEMIQPFControlIO_var GetAssociatedControlConnector() = 0;
};

ZEM_FORWARDER(ZEMIQPFLogicalActivity, (GetAssociatedProductConnector, 0),
              (GetAssociatedControlConnector, 0));

}  // namespace zenthra
