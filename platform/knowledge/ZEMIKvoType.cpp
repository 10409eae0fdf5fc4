#include "platform/knowledge/ZEMIKvoType.h"

#include "platform/knowledge/ZEMIKvoParm.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

/// A parameter has the type of the value that it holds; one without a value has none of these.
class ZEMKvoType : public ZEMIKvoType {
  ZEM_COMPONENT(ZEMKvoType);

 public:
  bool IsReal() override { return Parameter() && Parameter()->IsReal(); }
  bool IsInteger() override { return Parameter() && Parameter()->IsInteger(); }
  bool IsString() override { return Parameter() && Parameter()->IsString(); }

 private:
  ZEMIKvoParm* Parameter() const { return As<ZEMIKvoParm>(this); }
};

ZEM_IMPLEMENT(ZEMKvoType, DirectExtension, ZEMIKvoType, "KvoParameter", "KvoRelation");
ZEM_BOA(ZEMIKvoType, ZEMKvoType);

}  // namespace zenthra
