// Makes an activity's connectors and the control flows that leave it.

#pragma once

#include "foundation/QPFModifyKind.h"
#include "foundation/interfaces/ZEMIPcsFlowMgt.h"
#include "platform/features/ZEMSpecObject.h"

namespace zenthra {

struct Side;

class ZEM_EXPORT ZEMQPFActivityFlowMgt : public ZEMIPcsFlowMgt {
  ZEM_COMPONENT(ZEMQPFActivityFlowMgt);

 public:
  HRESULT CreateControlFlow(ZEMBaseUnknown* next, ZEMBaseUnknown_var& oFlow,
                            bool skipCheck) override;
  HRESULT LinkTo(ZEMBaseUnknown* next, ZEMBaseUnknown_var& oFlow) override;

  /// Each call makes a new connector, except that feeders and deliveries take no control connectors
  /// (E_NOTIMPL), and start and stop nodes no product connectors (S_OK).
  HRESULT CreateProductInput(ZEMBaseUnknown** oInput, const ZEMBaseUnknown_var& item) override;
  HRESULT CreateControlInput(ZEMBaseUnknown** oInput) override;
  HRESULT CreateProductOutput(ZEMBaseUnknown** oOutput, const ZEMBaseUnknown_var& item) override;
  HRESULT CreateControlOutput(ZEMBaseUnknown** oOutput) override;

  /// The work of CreateControlInput and CreateControlOutput, without the face that they hand out.
  /// Null when nothing was made; `oResult` is then what they answer.
  virtual ZEMSpecObject_var MakeControlConnector(const Side& side, HRESULT& oResult);

 private:
  HRESULT CheckConstraints(ObjectRef next);
  HRESULT CreateControlConnector(const Side& side, ZEMBaseUnknown** oConnector);
  HRESULT CreateProductConnector(const Side& side, QPFModifyKind kind, ZEMBaseUnknown** oConnector,
                                 const ZEMBaseUnknown_var& item);
};

}  // namespace zenthra
