// The container of a document's resource context and resource requirements.

#include "documents/ZEMQPFContainerServices.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMPrivateProcessUtilities.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Walk.h"

namespace zenthra {

class ZEMEResourceCont : public ZEMInit {
  ZEM_COMPONENT(ZEMEResourceCont);

 public:
  void Init(bool isNew) override {
    ZEMIContainer& container = ExtendedContainer(this);
    if (isNew) {
      ZEMISpecObject_var context;
      ZEMPrivateProcessUtilities::InstanciatePmd(
          context, &container, ZEMQPFUnicodes::ResourceContext, ZEMQPFUnicodes::ResourceContext);
      return;
    }
    // An activity finds its requirements by their links, which must be resolved for that.
    for (const auto& member : Reversed(container.ListMembers<ZEMSpecObject>())) {
      member->GetSpecObject(Keys::GetKeyPhysicalRsRqPhysicActivity);
    }
  }

  ZEMBaseUnknown* GetRootContainer(const char*) override { return nullptr; }
};

ZEM_IMPLEMENT(ZEMEResourceCont, DirectExtension, ZEMInit, ZEMQPFStrings::ZEMQPFResourceCont);
ZEM_BOA(ZEMInit, ZEMEResourceCont);

}  // namespace zenthra
