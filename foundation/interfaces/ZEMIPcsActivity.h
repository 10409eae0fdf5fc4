// The library's own view of a physical activity.

#pragma once

#include "foundation/interfaces/ZEMIPcsAbstractActivity.h"
#include "platform/features/ZEMISpecAttrKey.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsActivity);

class ZEMIPcsActivity : public ZEMIPcsAbstractActivity {
  ZEM_INTERFACE(ZEMIPcsActivity, ZEMIPcsAbstractActivity, "936E7C48-F0B8-0000-0280-030D5C000000");

 public:
  /// The setters of times ignore a negative value.
  virtual void SetSpecifiedCycleTime(double time) = 0;
  virtual double GetSpecifiedCycleTime() = 0;
  virtual void SetSpecifiedBeginning(double time) = 0;
  virtual double GetSpecifiedBeginning() = 0;
  /// Appends the names of the user attributes.
  virtual HRESULT GetAttrList(ZEMListValZEMUnicodeString& ioNames) = 0;
  /// A new array.
  virtual char16_t* GetOperatorLabel() = 0;
  virtual void AddAttribute(const ZEMUnicodeString& name, TCKind kind, const ZEMUnicodeString& text,
                            int userAccess) = 0;
};

ZEM_FORWARDER(ZEMIPcsActivity, (SetSpecifiedCycleTime, 1), (GetSpecifiedCycleTime, 0),
              (SetSpecifiedBeginning, 1), (GetSpecifiedBeginning, 0), (GetAttrList, 1),
              (GetOperatorLabel, 0), (AddAttribute, 4));

}  // namespace zenthra
