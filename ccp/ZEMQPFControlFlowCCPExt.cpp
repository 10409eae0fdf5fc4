// Cutting a control flow takes its product flows along; pasting one activity onto it inserts that.

#include "ccp/ProductRoutes.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/clipboard/ObjectCCP_SPEC.h"
#include "platform/process_interfaces/ZEMIQPFControlFlow.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

class ZEMQPFControlFlowCCPExt : public ObjectCCP_SPEC {
  ZEM_COMPONENT(ZEMQPFControlFlowCCPExt);

 public:
  int BoundaryRemove(ObjectList& ioObjects, const ObjectList* selection,
                     const ZEMFormat* format) override {
    const int result = ObjectCCP_SPEC::BoundaryRemove(ioObjects, selection, format);
    ioObjects.AppendAll(ProductFlowsAlong(this));
    return result;
  }

  ObjectList Paste(ObjectList& ioObjects, ObjectList* targets, const ZEMFormat* format) override {
    ObjectList result = ObjectCCP_SPEC::Paste(ioObjects, targets, format);
    const ZEMIQPFFlowMgt_var activity = ioObjects.Size() == 1 ? ioObjects[1] : nullptr;
    if (!activity) return result;
    const ZEMIQPFControlFlow_var flow = this;
    const Reversed lastFirst(ProductFlowsAlong(flow));
    const ProductRoutes products(ObjectList(lastFirst.begin(), lastFirst.end()));
    if (SUCCEEDED(activity->InsertOnControlFlow(flow))) products.LeadThrough(activity);
    return result;
  }
};

ZEM_IMPLEMENT(ZEMQPFControlFlowCCPExt, Extension, ZEMBaseUnknown, ZEMQPFStrings::ControlFlow);
ZEM_TIE(ZEMICutAndPastable, ZEMQPFControlFlowCCPExt);

}  // namespace zenthra
