// One assignment of an item to an activity.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIKvoParm);
ZEM_DECLARE_HANDLE(ZEMIQPFActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFActivitySpecification);
ZEM_DECLARE_HANDLE(ZEMIQPFItem);

class ZEMIQPFActivitySpecification : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFActivitySpecification, ZEMBaseUnknown);

 public:
  /// The parameter that gives the state which the item is to reach, if any.
  virtual ZEMIKvoParm_var GetTargetState() = 0;

  /// The item of the specification's product input when it has one, else the item that it names.
  /// Empty when the link is broken.
  virtual ZEMIQPFItem_var GetItem() = 0;

  /// Replaces the link to the item, which an input hides. An empty handle keeps the link.
  virtual void SetItem(const ZEMIQPFItem_var& item) = 0;

  virtual ZEMIQPFActivity_var GetActivity() = 0;

  virtual HRESULT SetIsItemFirstUse(bool firstUse) = 0;
  /// A flag that was never written gives false and E_FAIL, and is false from then on.
  virtual HRESULT GetIsItemFirstUse(bool* oFirstUse) = 0;

  /// The operator is the assignment type as text. E_FAIL leaves the output alone when it is unset.
  virtual HRESULT SetOperator(ZEMUnicodeString text) = 0;
  virtual HRESULT GetOperator(ZEMUnicodeString& oText) = 0;
};

ZEM_FORWARDER(ZEMIQPFActivitySpecification, (GetTargetState, 0), (GetItem, 0), (SetItem, 1),
              (GetActivity, 0), (SetIsItemFirstUse, 1), (GetIsItemFirstUse, 1), (SetOperator, 1),
              (GetOperator, 1));

}  // namespace zenthra
