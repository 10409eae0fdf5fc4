// A position. Each change is recorded in the log of its document, when that keeps one.

#pragma once

#include "platform/features/ZEMISpecAttrKey.h"
#include "platform/process_interfaces/ZEMIPcsPosition.h"

namespace zenthra {

class ZEMEPcsPosition : public ZEMIPcsPosition {
  ZEM_COMPONENT(ZEMEPcsPosition);

 public:
  HRESULT SetMatrix(ZEMMathTransformation matrix) override;
  HRESULT GetMatrix(ZEMMathTransformation* oMatrix) override;
  HRESULT SetReference(ZEMBaseUnknown* reference) override;
  HRESULT GetReference(ZEMBaseUnknown** oReference) override;
  HRESULT SetComponent(ZEMBaseUnknown* component) override;
  HRESULT GetComponent(ZEMBaseUnknown** oComponent) override;
  HRESULT GetDisplayName(ZEMUnicodeString* oName) override;
  void SetPositionName(const ZEMUnicodeString& name) override;
  HRESULT GetPositionName(ZEMUnicodeString& oName) override;

  /// The alias is the name alone, never the composed display name.
  void SetAlias(const ZEMUnicodeString& alias) { SetPositionName(alias); }
  ZEMUnicodeString GetAlias();

 private:
  HRESULT ReadLink(Attribute link, ZEMBaseUnknown** oMovable);
  HRESULT WriteLink(Attribute link, ZEMBaseUnknown* target);
  ZEMUnicodeString NameOfLinked(Attribute link, const char* whenUnset);
  void LogChange(Attribute attribute);
};

}  // namespace zenthra
