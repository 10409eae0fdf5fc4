#include "platform/frame/Visualization.h"

#include "platform/runtime/Binding.h"
#include "platform/runtime/HostObserver.h"

namespace zenthra {

class RedrawEventExt : public ZEMIRedrawEvent {
  ZEM_COMPONENT(RedrawEventExt);

 public:
  void Redraw() override { TellHost("Redraw", {this}); }
};

ZEM_IMPLEMENT(RedrawEventExt, DirectCodeExtension, ZEMIRedrawEvent, "ASMPRODUCT", "ZEMIContainer");
ZEM_BOA(ZEMIRedrawEvent, RedrawEventExt);

void ZEMIModelEvents::DispatchModify(ObjectRef product) { TellHost("ZEMModify", {product}); }

void ZEMIModelEvents::DispatchDelete(ObjectRef product) { TellHost("ZEMDelete", {product}); }

}  // namespace zenthra
