// When the item of a product input is an activity, the input is listed as one virtual input for
// each product output of that activity. A virtual input is read-only, and is no feature.

#pragma once

#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"

namespace zenthra {

class ZEMEPCSVirtualInput : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMEPCSVirtualInput);

 public:
  /// An input of `activity` that reads through to `output`, which must be a product output.
  static HRESULT Create(ZEMIQPFAbstractActivity* activity, ZEMIQPFProductIO* output,
                        ZEMBaseUnknown** oInput);

  ZEMIQPFItem_var GetItem() { return _Output->GetItem(); }
  ZEMIQPFItem_var GetDefaultItem() { return _Output->GetDefaultItem(); }
  ZEMUnicodeString GetLabel() { return _Output->GetLabel(); }
  ZEMIQPFAbstractActivity_var GetActivity() { return _Activity; }
  ObjectList* GetProductFlows() { return nullptr; }
  ObjectList* GetLinkedIOs() { return nullptr; }

  void SetProductInstance(const ZEMBaseUnknown_var&) { Refuse(); }
  void SetDefaultItem(const ZEMIQPFItem_var&) { Refuse(); }
  void LinkTo(const ZEMIQPFProductIO_var&) { Refuse(); }
  void SetLabel(const ZEMUnicodeString&) { Refuse(); }

 private:
  ZEMEPCSVirtualInput(ZEMIQPFAbstractActivity* activity, ZEMIQPFProductIO* output)
      : _Output(output), _Activity(activity) {}

  static void Refuse();

  ZEMIQPFProductIO_var _Output;
  ZEMIQPFAbstractActivity_var _Activity;
};

}  // namespace zenthra
