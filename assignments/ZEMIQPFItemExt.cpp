/*
 * Answers the item questions for the listed feature types by passing them on to other interfaces
 * of the same object or, for assignment, to the item management of the activity root. A physical
 * activity counts as an item only if IsATopProcess accepts it, which the registered condition sees
 * to. Nothing is stored between calls.
 */
#include "assignments/ZEMIQPFItemExt.h"

#include "foundation/interfaces/ZEMIPcsAbstractActivity.h"
#include "platform/features/ZEMISpecObject.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"
#include "platform/products/ZEMIProduct.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Fatal.h"

namespace zenthra {
namespace {

ZEMISpecObject& ItemFeature(ObjectRef item) {
  ZEMISpecObject* feature = As<ZEMISpecObject>(item);
  ZEM_ASSERT(feature, "ThisSO != NULL_var");
  return *feature;
}

}  // namespace

ZEM_IMPLEMENT(ZEMIQPFItemExt, DirectExtension, ZEMIQPFItem, "ASMPRODUCT", "PhysicalActivity",
              "ZEMSpecObject_Broken", "FeatExt", "MfgBase", "MfgResource", "MechanicalFeature",
              "YLBSegment", "HOVRbqPath");
ZEM_BOA(ZEMIQPFItem, ZEMIQPFItemExt);
ZEM_CONDITION("PhysicalActivity", ZEMIQPFItem, IsATopProcess);

int IsATopProcess(ZEMBaseUnknown* object) {
  auto* activity = As<ZEMIPcsAbstractActivity>(object);
  if (!activity) return 0;
  ZEMBaseUnknown_var process;
  // If no process comes back, the variable stays null and differs from the object, which is not
  // null here, so the result is 0.
  activity->GetProcess(Out(process));
  return process == object;
}

ZEMUnicodeString ZEMIQPFItemExt::GetType() { return ItemFeature(this).GetType(); }

bool ZEMIQPFItemExt::IsSubTypeOf(const ZEMUnicodeString& type) {
  return ItemFeature(this).IsSubTypeOf(type);
}

// Tries the first identificator, then the name of the feature, then the placeholder, so the label
// is never empty.
ZEMUnicodeString ZEMIQPFItemExt::GetLabel() {
  ZEMUnicodeString label;
  if (auto* node = As<ZEMIAsmNavigateStruct>(this)) {
    label = Take(node->GetIdentificators()).FirstOrEmpty();
  }
  if (auto* feature = As<ZEMISpecObject>(this); feature && label.empty()) {
    label = feature->GetName();
  }
  return label.empty() ? kUnknownItemLabel : label;
}

bool ZEMIQPFItemExt::IsAssigned(ZEMIQPFActivityRoot_var root) {
  auto* items = As<ZEMIQPFItemMgt>(root);
  // Compared with S_OK itself, because S_FALSE is a success code too.
  return items && items->HasItemAssigned(this, ZEMIQPFItemMgt::Processed) == S_OK;
}

}  // namespace zenthra
