// One kind of device that a resource requirement asks for.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIAny);
ZEM_DECLARE_HANDLE(ZEMIQPFDeviceSpec);

/// Type and name read "NoValue" until they are set.
class ZEMIQPFDeviceSpec : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFDeviceSpec, ZEMBaseUnknown, "87859DFF-118C-0000-0280-030E1C000000");

 public:
  virtual ZEMUnicodeString GetType() = 0;
  virtual int GetDeviceNbr() = 0;

  /// A property takes its type from the first value that it is given.
  virtual void AddProperty(const ZEMUnicodeString& name) = 0;
  virtual ZEMIAny_var GetProperty(const ZEMUnicodeString& name) = 0;
  virtual void RemoveProperty(const ZEMUnicodeString& name) = 0;
  /// A new list.
  virtual ZEMListValZEMUnicodeString* GetPropertyNames() = 0;

  virtual void SetType(const ZEMUnicodeString& type) = 0;
  virtual void SetDeviceNbr(int number) = 0;
  virtual void SetName(const ZEMUnicodeString& name) = 0;
  virtual ZEMUnicodeString GetName() = 0;

  /// The kind of the property's attribute, or 0 when there is no such property.
  virtual int GetPropertyType(const ZEMUnicodeString& name) = 0;
};

ZEM_FORWARDER(ZEMIQPFDeviceSpec, (GetType, 0), (GetDeviceNbr, 0), (AddProperty, 1),
              (GetProperty, 1), (RemoveProperty, 1), (GetPropertyNames, 0), (SetType, 1),
              (SetDeviceNbr, 1), (SetName, 1), (GetName, 0), (GetPropertyType, 1));

}  // namespace zenthra
