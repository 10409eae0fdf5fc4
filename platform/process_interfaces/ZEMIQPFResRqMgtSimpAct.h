// The abstract needs of an activity: its resource requirement, edited by device type and name.
//
// A possible device specification is the template of its type; a required one is a named instance
// of it. Where none matches, an edit does nothing and a getter gives an empty value. Until
// CreateResourceRq has run, every operation but HasResourceRq throws the error of an empty handle.
// Lists are new, and belong to the caller.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIAny);
ZEM_DECLARE_HANDLE(ZEMIQPFResRqMgtSimpAct);

class ZEMIQPFResRqMgtSimpAct : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFResRqMgtSimpAct, ZEMBaseUnknown);

 public:
  using Text = ZEMUnicodeString;

  /// A second call replaces the requirement by an empty one.
  virtual void CreateResourceRq() = 0;

  /// Does nothing unless the type has a possible device specification.
  virtual void AddDeviceSpec(const Text& type, const Text& name) = 0;
  virtual void RemoveDeviceSpec(const Text& type, const Text& name) = 0;
  virtual ZEMListValZEMBaseUnknown_var* GetDeviceSpecs() = 0;

  virtual void AddPossibleDeviceSpec(const Text& type) = 0;
  /// The possible one and all required ones.
  virtual void RemoveDeviceSpecsOfType(const Text& type) = 0;
  virtual ZEMListValZEMUnicodeString* GetPossibleDeviceSpecTypes() = 0;

  virtual void AddDeviceSpecProperty(const Text& type, const Text& property, const Text& name) = 0;
  virtual void RemoveDeviceSpecProperty(const Text& type, const Text& property,
                                        const Text& name) = 0;
  virtual ZEMIAny_var GetDeviceSpecProperty(const Text& type, const Text& property,
                                            const Text& name) = 0;
  virtual int GetDeviceSpecPropertyType(const Text& type, const Text& property,
                                        const Text& name) = 0;
  virtual ZEMListValZEMUnicodeString* GetDeviceSpecPropertyNames(const Text& type,
                                                                 const Text& name) = 0;
  virtual ZEMListValZEMUnicodeString* GetDeviceSpecNames(const Text& type) = 0;

  virtual void RemovePossibleDeviceSpecProperty(const Text& type, const Text& property) = 0;
  virtual void AddPossibleDeviceSpecProperty(const Text& type, const Text& property) = 0;
  virtual ZEMIAny_var GetPossibleDeviceSpecProperty(const Text& type, const Text& property) = 0;
  virtual int GetPossibleDeviceSpecPropertyType(const Text& type, const Text& property) = 0;
  virtual ZEMListValZEMUnicodeString* GetPossibleDeviceSpecPropertyNames(const Text& type) = 0;

  virtual int HasDeviceSpec(const Text& type, const Text& name) = 0;
  virtual int HasPossibleDeviceSpec(const Text& type) = 0;

  /// The properties of the requirement itself.
  virtual ZEMIAny_var GetProperty(const Text& name) = 0;
  virtual void AddProperty(const Text& name) = 0;
  virtual void RemoveProperty(const Text& name) = 0;
  virtual ZEMListValZEMUnicodeString* GetPropertyNames() = 0;
  virtual int GetPropertyType(const Text& name) = 0;

  virtual int HasResourceRq() = 0;

  virtual void SetDeviceSpecDeviceNbr(const Text& type, const Text& name, const int& number) = 0;
  virtual int GetDeviceSpecDeviceNbr(const Text& type, const Text& name) = 0;
};

}  // namespace zenthra
