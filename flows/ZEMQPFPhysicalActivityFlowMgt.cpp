// A physical activity that has children gets its first connector of each sort through a new node
// inside it. Inserting that node asks for the connector again, and then gets a plain one.

#include "activities/ZEMQPFActivityFlowMgt.h"
#include "activities/ZEMQPFPhysicalActivity.h"
#include "foundation/ActivityTree.h"
#include "foundation/Connectors.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIPcsControlIO.h"
#include "foundation/interfaces/ZEMIPcsProductIO.h"
#include "foundation/interfaces/ZEMIQPFConditionMgt.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Environment.h"

namespace zenthra {

class ZEMQPFPhysicalActivityFlowMgt : public ZEMQPFActivityFlowMgt {
  ZEM_COMPONENT(ZEMQPFPhysicalActivityFlowMgt);

 public:
  /// A new start or stop node brings the connector along. Without the node, the connector is made
  /// all the same, unless only a child named like the node kept it from being made.
  ZEMSpecObject_var MakeControlConnector(const Side& side, HRESULT& oResult) override {
    const ZEMUnicodeString& node =
        &side == &kControlInputs ? ZEMQPFUnicodes::Start : ZEMQPFUnicodes::Stop;
    if (!Lacks(node)) return ZEMQPFActivityFlowMgt::MakeControlConnector(side, oResult);
    ZEMSpecObject_var connector = ConnectorOfNew(node);
    if (!Answers<ZEMIPcsControlIO>(connector)) connector = nullptr;
    static const bool rollback = IsSwitchOn("KRZ_ROLLBACK_IR1192510");
    auto* conditions = connector || rollback ? nullptr : As<ZEMIQPFConditionMgt>(this);
    if (conditions && conditions->HasRelatedObjectNamed(node)) {
      return ZEMQPFActivityFlowMgt::MakeControlConnector(side, oResult);
    }
    oResult = S_OK;
    return connector;
  }

  /// E_NOTIMPL whatever happens: callers judge by the connector.
  HRESULT CreateProductInput(ZEMBaseUnknown** oInput, const ZEMBaseUnknown_var& item) override {
    if (!oInput || !MakesProductThrough(ZEMQPFUnicodes::Feeder, item, oInput)) {
      ZEMQPFActivityFlowMgt::CreateProductInput(oInput, item);
    }
    return E_NOTIMPL;
  }

  HRESULT CreateProductOutput(ZEMBaseUnknown** oOutput, const ZEMBaseUnknown_var& item) override {
    if (oOutput && MakesProductThrough(ZEMQPFUnicodes::Deliver, item, oOutput)) return S_OK;
    return ZEMQPFActivityFlowMgt::CreateProductOutput(oOutput, item);
  }

 private:
  bool Lacks(const ZEMUnicodeString& node) const {
    auto* physical = ZEMQPFPhysicalActivity::Of(this);
    const int children = physical ? physical->GetNumberOfChildren({})
                                  : ZEMIQPFChildManagement_var(this)->GetNumberOfChildren({});
    return children > 0 && !HasSonOfType(FeatureOf(this), node);
  }

  ZEMSpecObject* ConnectorOfNew(const ZEMUnicodeString& type) const {
    const ZEMSpecObject_var node = ZEMIQPFChildManagement_var(this)->CreateChild(type);
    return node ? node->GetSpecObject(kAssociatedConnector) : nullptr;
  }

  bool MakesProductThrough(const ZEMUnicodeString& node, const ZEMBaseUnknown_var& item,
                           ZEMBaseUnknown** oConnector) const {
    if (!Lacks(node)) return false;
    ZEMIPcsProductIO_var connector = ConnectorOfNew(node);
    if (connector) connector->SetProductInstance(item);
    *oConnector = connector.Detach();
    return true;
  }
};

ZEM_IMPLEMENT(ZEMQPFPhysicalActivityFlowMgt, DirectExtension, ZEMQPFActivityFlowMgt,
              "PhysicalActivity");
ZEM_BOA(ZEMIPcsFlowMgt, ZEMQPFPhysicalActivityFlowMgt);

}  // namespace zenthra
