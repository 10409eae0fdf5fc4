// Which activities are written to the exchange format.

#include "foundation/ZEMQPFStrings.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIQPFVEXL.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

class ZEMQPFVEXL : public ZEMIQPFVEXL {
  ZEM_COMPONENT(ZEMQPFVEXL);

 public:
  // The format knows plain activities only: one of a library's type is left out with its subtree.
  HRESULT IsExportable() override {
    const ZEMISpecObject_var feature = this;
    const bool isPlain = feature && feature->GetType() == ZEMQPFStrings::PhysicalActivity;
    const bool isInProcess = IsKindOf(ZEMSpecGetObjectDocument(this), ZEMQPFStrings::ZEMProcess);
    return isPlain && isInProcess ? S_OK : E_FAIL;
  }
};

ZEM_IMPLEMENT(ZEMQPFVEXL, DirectCodeExtension, ZEMIQPFVEXL, "PhysicalActivity");
ZEM_BOA(ZEMIQPFVEXL, ZEMQPFVEXL);

class ZEMQPFNoVEXL : public ZEMQPFVEXL {
  ZEM_COMPONENT(ZEMQPFNoVEXL);

 public:
  HRESULT IsExportable() override { return E_FAIL; }
};

ZEM_IMPLEMENT(ZEMQPFNoVEXL, DirectCodeExtension, ZEMQPFVEXL, "SimulationActivity",
              "LogicalActivity", "DynamicActivity");
ZEM_BOA(ZEMIQPFVEXL, ZEMQPFNoVEXL);

}  // namespace zenthra
