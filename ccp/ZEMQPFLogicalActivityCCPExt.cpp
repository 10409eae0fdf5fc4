// Cut, copy and paste of logical nodes.

#include "ccp/ZEMQPFActivityCCPExt.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIQPFProcessFactory.h"
#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

class ZEMQPFLogicalActivityCCPExt : public ZEMQPFActivityCCPExt {
  ZEM_COMPONENT(ZEMQPFLogicalActivityCCPExt);

 public:
  int BoundaryExtract(ObjectList& ioObjects, const ObjectList* selection,
                      const ZEMFormat* format) override {
    const ZEMUnicodeString type = ZEMIQPFAbstractActivity_var(this)->GetType();
    if (type == ZEMQPFStrings::Start || type == ZEMQPFStrings::Stop) return 0;
    return ZEMQPFActivityCCPExt::BoundaryExtract(ioObjects, selection, format);
  }

  int Create(ZEMBaseUnknown_Associations& ioAssociations, const ZEMFormat* format) override {
    const int result = ZEMQPFActivityCCPExt::Create(ioAssociations, format);
    const ZEMIQPFProcessFactory_var factory = ContainerOf(this);
    factory->InitializeLogicalActivity(ioAssociations.IsAssociatedTo(this));
    return result;
  }
};

ZEM_IMPLEMENT(ZEMQPFLogicalActivityCCPExt, Extension, ZEMBaseUnknown,
              ZEMQPFStrings::LogicalActivity);
ZEM_TIE(ZEMICutAndPastable, ZEMQPFLogicalActivityCCPExt);

}  // namespace zenthra
