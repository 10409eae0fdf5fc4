// A product input or output of an activity.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFAbstractActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFItem);
ZEM_DECLARE_HANDLE(ZEMIQPFProductIO);

class ZEMIQPFProductIO : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFProductIO, ZEMBaseUnknown);

 public:
  /// For an output, its default item when it has one. A linked input has the item of its output.
  virtual ZEMIQPFItem_var GetItem() = 0;
  /// It never clears the product.
  virtual void SetProductInstance(const ZEMBaseUnknown_var& product) = 0;
  virtual ZEMIQPFItem_var GetDefaultItem() = 0;
  virtual void SetDefaultItem(const ZEMIQPFItem_var& item) = 0;
  /// Joins an output and an input of two siblings. Any other pair is silently refused.
  virtual void LinkTo(const ZEMIQPFProductIO_var& other) = 0;
  /// New lists; null for a virtual input.
  virtual ZEMListValZEMBaseUnknown_var* GetProductFlows() = 0;
  virtual ZEMListValZEMBaseUnknown_var* GetLinkedIOs() = 0;
  virtual ZEMIQPFAbstractActivity_var GetActivity() = 0;
  virtual void SetLabel(const ZEMUnicodeString& label) = 0;
  virtual ZEMUnicodeString GetLabel() = 0;
};

ZEM_FORWARDER(ZEMIQPFProductIO, (GetItem, 0), (SetProductInstance, 1), (GetDefaultItem, 0),
              (SetDefaultItem, 1), (LinkTo, 1), (GetProductFlows, 0), (GetLinkedIOs, 0),
              (GetActivity, 0), (SetLabel, 1), (GetLabel, 0));

}  // namespace zenthra
