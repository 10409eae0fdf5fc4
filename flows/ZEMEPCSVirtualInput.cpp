/*
 * Builds read-only product inputs that take item and label from another activity's output but
 * report their own activity, and refuse changes.
 */
#include "flows/ZEMEPCSVirtualInput.h"

#include "foundation/ZEMQPFStrings.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Diagnostics.h"

namespace zenthra {

ZEM_IMPLEMENT(ZEMEPCSVirtualInput, Component, ZEMBaseUnknown);
ZEM_TIE(ZEMIQPFProductIO, ZEMEPCSVirtualInput);

HRESULT ZEMEPCSVirtualInput::Create(ZEMIQPFAbstractActivity* activity, ZEMIQPFProductIO* output,
                                    ZEMBaseUnknown** oInput) {
  // The getters use the output unchecked, so a null or a wrong type has to be turned away here.
  if (!activity || !IsKindOf(output, ZEMQPFStrings::ProductOutput)) return E_INVALIDARG;
  return HandOutAs<ZEMIQPFProductIO>(Adopt(new ZEMEPCSVirtualInput(activity, output)), oInput);
}

void ZEMEPCSVirtualInput::Refuse() {
  ZEMSysCheckFailure("ExpressionCheck:UnexpectedUseOfVirtualInput");
}

}  // namespace zenthra
