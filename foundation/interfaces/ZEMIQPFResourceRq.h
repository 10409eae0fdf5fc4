// What an activity needs, in the abstract: a goal, properties and device specifications.
// Lists are new, and belong to the caller.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIAny);
ZEM_DECLARE_HANDLE(ZEMIQPFResourceRq);

class ZEMIQPFResourceRq : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFResourceRq, ZEMBaseUnknown, "879AAB8F-7BB1-0000-0280-030E1C000000");

 public:
  /// Name and goal read "NoValue" until they are set.
  virtual ZEMUnicodeString GetName() = 0;
  virtual void SetName(const ZEMUnicodeString& name) = 0;
  virtual ZEMUnicodeString GetGoal() = 0;
  virtual void SetGoal(const ZEMUnicodeString& goal) = 0;

  /// A property takes its type from the first value that it is given.
  virtual void AddProperty(const ZEMUnicodeString& name) = 0;
  virtual ZEMIAny_var GetProperty(const ZEMUnicodeString& name) = 0;
  virtual void RemoveProperty(const ZEMUnicodeString& name) = 0;
  virtual ZEMListValZEMUnicodeString* GetPropertyNames() = 0;

  /// Requires a device, as an instance of the possible specification of its type. Does nothing when
  /// there is no such template, or the device is required already.
  virtual void AddDeviceSpec(const ZEMUnicodeString& type, const ZEMUnicodeString& name) = 0;
  /// Adds the template of a type, unless it has one.
  virtual void AddPossibleDeviceSpec(const ZEMUnicodeString& type, ZEMUnicodeString name) = 0;
  virtual void RemoveDeviceSpec(const ZEMUnicodeString& type, const ZEMUnicodeString& name) = 0;
  virtual ZEMListValZEMBaseUnknown_var* GetDeviceSpecs() = 0;
  virtual ZEMListValZEMBaseUnknown_var* GetPossibleDeviceSpecs() = 0;

  /// The kind of the property's attribute, or 0 when there is no such property.
  virtual int GetPropertyType(const ZEMUnicodeString& name) = 0;

  /// The possible one and all required ones.
  virtual void RemoveDeviceSpecsOfType(const ZEMUnicodeString& type) = 0;
};

}  // namespace zenthra
