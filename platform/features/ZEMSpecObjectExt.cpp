#include "platform/features/ZEMSpecObjectExt.h"

#include "platform/runtime/Binding.h"

namespace zenthra {

ZEM_IMPLEMENT(ZEMSpecObjectExt, Extension, ZEMBaseUnknown);
ZEM_IMPLEMENT(ZEMSpecLifeCycleObjectExt, DirectExtension, LifeCycleObject);
ZEM_IMPLEMENT(ZEMSpecUpdateExt, DirectExtension, ZEMISpecUpdate, "ZEMSpecObject");
ZEM_BOA(ZEMISpecUpdate, ZEMSpecUpdateExt);

class ZEMSpecAliasExt : public ZEMIAlias {
  ZEM_COMPONENT(ZEMSpecAliasExt);

 public:
  void SetAlias(const ZEMUnicodeString& alias) override {
    ZEMISpecObject_var(this)->SetDisplayName(alias);
  }
  ZEMUnicodeString GetAlias() override { return ZEMISpecObject_var(this)->GetDisplayName(); }
};

ZEM_IMPLEMENT(ZEMSpecAliasExt, DirectExtension, ZEMIAlias, "ZEMSpecObject");
ZEM_BOA(ZEMIAlias, ZEMSpecAliasExt);

}  // namespace zenthra
