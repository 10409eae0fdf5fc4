// The container of a process document's product tree. When it is loaded, its instances catch up
// with what has happened to their references.

#include "documents/ZEMQPFContainerServices.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/products/ZEMPrdServices.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

class ZEMQPFPPRContExt : public ZEMInit {
  ZEM_COMPONENT(ZEMQPFPPRContExt);

 public:
  void Init(bool) override {
    const ZEMIContainer_var container = this;
    ZEMPrdPrivateServices::SetSynchro(false);
    if (const ZEMIContainer_var catalog = container->OpenCatalog(kProductCatalog)) {
      ZEMPrdModelAccess::StaticExtract(catalog);
    }
    ResolveReferences(*container);
    ZEMPrdPrivateServices::SetSynchro(true);
    ZEMPrdPrivateServices::Compute(container);
    ZEMPrdConnectionServices::LaunchConnectionUpgrade(container);
  }

  ZEMBaseUnknown* GetRootContainer(const char*) override { return nullptr; }
};

ZEM_IMPLEMENT(ZEMQPFPPRContExt, Extension, ZEMInit, ZEMQPFStrings::ZEMQPFPPRCont);
ZEM_BOA(ZEMInit, ZEMQPFPPRContExt);

}  // namespace zenthra
