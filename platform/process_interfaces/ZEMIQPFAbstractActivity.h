// What every kind of activity answers: physical, logical, organisational and dynamic.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFAbstractActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFActivityRoot);
ZEM_DECLARE_HANDLE(ZEMIQPFActivityType);

class ZEMIQPFAbstractActivity : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFAbstractActivity, ZEMBaseUnknown);

 public:
  virtual ZEMUnicodeString GetName() = 0;
  /// Empty for a root, and for an activity that is shown under several fathers.
  virtual ZEMIQPFActivity_var GetFatherActivity() = 0;
  virtual ZEMIQPFActivityRoot_var GetActivityRoot() = 0;
  virtual ZEMUnicodeString GetType() = 0;
  virtual bool IsSubTypeOf(const ZEMUnicodeString& type) = 0;
  /// Without a label of its own an activity shows its name. An empty text brings that back.
  virtual void SetLabel(const ZEMUnicodeString& label) = 0;
  virtual ZEMUnicodeString GetLabel() = 0;
  virtual void SetDescription(const ZEMUnicodeString& description) = 0;
  virtual ZEMUnicodeString GetDescription() = 0;
  /// The name of the icon.
  virtual void SetRepresentation(const ZEMUnicodeString& icon) = 0;
  virtual ZEMUnicodeString GetRepresentation() = 0;
  virtual HRESULT GetActivityType(ZEMIQPFActivityType** oType) = 0;
  /// Without a type: E_UNEXPECTED, and the name of the feature.
  virtual HRESULT GetActivityTypeName(ZEMUnicodeString& oName) = 0;
};

ZEM_FORWARDER(ZEMIQPFAbstractActivity, (GetName, 0), (GetFatherActivity, 0), (GetActivityRoot, 0),
              (GetType, 0), (IsSubTypeOf, 1), (SetLabel, 1), (GetLabel, 0), (SetDescription, 1),
              (GetDescription, 0), (SetRepresentation, 1), (GetRepresentation, 0),
              (GetActivityType, 1), (GetActivityTypeName, 1));

}  // namespace zenthra
