/*
 * Links a logical node to the connector that it stands for, and keeps a feeder's product and label
 * in step with that connector. The connector is held in one attribute of the node, which the base
 * class reads as a product or a control connector. The feeder class builds on this to read the
 * connector's item, or to set it and pass it on to the father as a specification. A separate
 * callback labels the feeder when the connector itself is assigned, so the label does not depend
 * on SetItem being called.
 */
#include "flows/ZEMQPFLogicalActivityExt.h"

#include "foundation/Connectors.h"
#include "foundation/interfaces/ZEMICSPState.h"
#include "platform/process_interfaces/ZEMIQPFControlIO.h"
#include "platform/process_interfaces/ZEMIQPFFeeder.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

void LabelAfter(ZEMIQPFItem& item, const ZEMIQPFFeeder_var& feeder) {
  // An item labelled Bolt gives the feeder the label Feed_Bolt.
  feeder->SetLabel(ZEMUnicodeString("Feed_") + item.GetLabel());
}

}  // namespace

ZEM_IMPLEMENT(ZEMQPFLogicalActivityExt, Extension, ZEMBaseUnknown, "LogicalActivity");
ZEM_TIE(ZEMIQPFLogicalActivity, ZEMQPFLogicalActivityExt);

ZEMIQPFProductIO_var ZEMQPFLogicalActivityExt::GetAssociatedProductConnector() {
  return Feature().GetSpecObject(kAssociatedConnector);
}

ZEMIQPFControlIO_var ZEMQPFLogicalActivityExt::GetAssociatedControlConnector() {
  return Feature().GetSpecObject(kAssociatedConnector);
}

class ZEMQPFFeederExt : public ZEMQPFLogicalActivityExt {
  ZEM_COMPONENT(ZEMQPFFeederExt);

 public:
  ZEMIQPFItem_var GetItem() {
    const ZEMIQPFProductIO_var input = GetAssociatedProductConnector();
    return input ? input->GetItem() : nullptr;
  }

  /// Each call gives the father one more specification.
  void SetItem(const ZEMIQPFItem_var& item) {
    const ZEMIQPFProductIO_var input = GetAssociatedProductConnector();
    // Without a connector or an item nothing changes, so an item cannot be cleared by passing
    // null.
    if (!input || !item) return;
    input->SetProductInstance(item);
    LabelAfter(*item, this);
    // A feeder without such a father still keeps its new product and label.
    if (const ZEMIQPFItemMgt_var father = GetFatherActivity()) {
      father->AddActivitySpecification(ZEMICSPState_var(), item, input, {});
    }
  }
};

ZEM_IMPLEMENT(ZEMQPFFeederExt, Extension, ZEMBaseUnknown, "Feeder");
ZEM_TIE(ZEMIQPFFeeder, ZEMQPFFeederExt);
ZEM_TIE(ZEMIQPFLogicalActivity, ZEMQPFFeederExt);

/// Labels a feeder after the item of the connector that it is given.
class ZEMQPFFeederSpecCBExt : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMQPFFeederSpecCBExt);

 public:
  void CBAttrVal(const ZEMISpecAttrKey& attribute) {
    if (attribute.GetName() != "AssociatedConnector") return;
    // The callback is a separate extension of the feeder, so it reaches GetItem through the
    // feeder's interface.
    const ZEMIQPFFeeder_var feeder = this;
    if (const ZEMIQPFItem_var item = feeder->GetItem()) LabelAfter(*item, feeder);
  }
};

ZEM_IMPLEMENT(ZEMQPFFeederSpecCBExt, Extension, ZEMBaseUnknown, "Feeder");
ZEM_TIE(ZEMISpecCB, ZEMQPFFeederSpecCBExt);

}  // namespace zenthra
