// The library's own view of an activity. Pointers that it hands out carry a reference.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsAbstractActivity);
ZEM_DECLARE_HANDLE(ZEMIPcsChildMgt);

class ZEMIPcsAbstractActivity : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsAbstractActivity, ZEMBaseUnknown, "936E7C43-C34D-0000-0280-030D5C000000");

 public:
  virtual ZEMUnicodeString GetName() = 0;
  /// The one activity under which this one is shown, or null.
  virtual ZEMIPcsChildMgt* GetFather() = 0;
  /// The activity that owns this one, or else itself.
  virtual HRESULT GetProcess(ZEMBaseUnknown** oProcess) = 0;
  virtual HRESULT GetActivityRoot(ZEMBaseUnknown** oRoot) = 0;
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
};

ZEM_FORWARDER(ZEMIPcsAbstractActivity, (GetName, 0), (GetFather, 0), (GetProcess, 1),
              (GetActivityRoot, 1), (GetType, 0), (IsSubTypeOf, 1), (SetLabel, 1), (GetLabel, 0),
              (SetDescription, 1), (GetDescription, 0), (SetRepresentation, 1),
              (GetRepresentation, 0));

}  // namespace zenthra
