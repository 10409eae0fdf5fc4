// Cut, copy and paste of a library: its types are copied as they are selected, with nothing added.

#include "foundation/ZEMQPFStrings.h"
#include "platform/clipboard/ImplementationCCP_SPEC.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

class ZEMQPFLibContCCPExt : public ImplementationCCP_SPEC {
  ZEM_COMPONENT(ZEMQPFLibContCCPExt);

 public:
  FormatList ListExtractFormats() override { return RegisteredFormats({kLinkFormat, GetType()}); }
  FormatList ListRemoveFormats() override {
    return RegisteredFormats({GetType(), ZEMQPFStrings::QPFLibCont});
  }

  int BoundaryExtract(ObjectList&, const ObjectList*, const ZEMFormat*) override { return 0; }
};

ZEM_IMPLEMENT(ZEMQPFLibContCCPExt, Extension, ZEMBaseUnknown, ZEMQPFStrings::QPFLibCont);
ZEM_TIE(ZEMICutAndPastable, ZEMQPFLibContCCPExt);

}  // namespace zenthra
