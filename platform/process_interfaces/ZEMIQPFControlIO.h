// A control input or output of an activity.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFAbstractActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFControlFlow);
ZEM_DECLARE_HANDLE(ZEMIQPFControlIO);

class ZEMIQPFControlIO : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFControlIO, ZEMBaseUnknown);

 public:
  /// Joins an output and an input of two siblings. Any other pair throws "InputERR_1003", or fails
  /// while the journal is captured or replayed.
  virtual HRESULT LinkTo(const ZEMIQPFControlIO_var& other, ZEMBaseUnknown_var& oFlow) = 0;
  virtual void Link(const ZEMIQPFControlIO_var& other) = 0;
  /// From an "AndOut" or a "Switch" back to an "AndIn" or an "OrIn". Nobody is notified.
  virtual void LinkWithLoopBack(const ZEMIQPFControlIO_var& other) = 0;
  /// The listings append to the list, which they make when there is none.
  virtual HRESULT GetControlFlows(ZEMListValZEMBaseUnknown_var** ioFlows) = 0;
  virtual ZEMIQPFControlFlow_var GetControlFlow() = 0;
  virtual HRESULT GetLinkedIOs(ZEMListValZEMBaseUnknown_var** ioConnectors) = 0;
  virtual ZEMIQPFControlIO_var GetLinkedIO() = 0;
  virtual ZEMIQPFAbstractActivity_var GetActivity() = 0;
};

ZEM_FORWARDER(ZEMIQPFControlIO, (LinkTo, 2), (Link, 1), (LinkWithLoopBack, 1), (GetControlFlows, 1),
              (GetControlFlow, 0), (GetLinkedIOs, 1), (GetLinkedIO, 0), (GetActivity, 0));

}  // namespace zenthra
