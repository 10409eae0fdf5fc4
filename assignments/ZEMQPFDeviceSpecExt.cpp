// A device specification: a type, a name, a number of devices and properties.

#include "assignments/Properties.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/interfaces/ZEMIQPFDeviceSpec.h"
#include "platform/features/ZEMSpecObjectExt.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

/// Type and name are the device's, kept in attributes, and not those of the feature.
class ZEMQPFDeviceSpecExt : public ZEMSpecObjectExt {
  ZEM_COMPONENT(ZEMQPFDeviceSpecExt);

 public:
  // Overrides the type of the base class, so a caller that holds the object by its base also gets
  // the device's type and not the feature's.
  ZEMUnicodeString GetType() override {
    return TextOrNoValue(Feature(), Keys::GetKeyDeviceSpecType);
  }
  void SetType(const ZEMUnicodeString& type) {
    Feature().SetString(Keys::GetKeyDeviceSpecType, type);
  }

  // The same holds for the name: SetName changes the attribute and leaves the name of the feature
  // alone.
  ZEMUnicodeString GetName() override {
    return TextOrNoValue(Feature(), Keys::GetKeyDeviceSpecName);
  }
  void SetName(const ZEMUnicodeString& name) {
    Feature().SetString(Keys::GetKeyDeviceSpecName, name);
  }

  int GetDeviceNbr() { return Feature().GetInteger(Keys::GetKeyDeviceSpecDeviceNbr); }
  void SetDeviceNbr(int number) { Feature().SetInteger(Keys::GetKeyDeviceSpecDeviceNbr, number); }

  void AddProperty(const ZEMUnicodeString& name) { OwnProperties().Add(name); }
  ZEMIAny_var GetProperty(const ZEMUnicodeString& name) { return OwnProperties().Find(name); }
  void RemoveProperty(const ZEMUnicodeString& name) { OwnProperties().Remove(name); }
  // The names leave as a list by pointer, which the caller takes over, as the activity's access to
  // its requirement does with Take.
  TextList* GetPropertyNames() { return HandOut(OwnProperties().Names()); }
  int GetPropertyType(const ZEMUnicodeString& name) { return OwnProperties().KindOf(name); }

 private:
  // Built anew for each call from the feature and the fixed name "Prop". Nothing is kept between
  // calls, so all five property methods work on the current state of the feature.
  Properties OwnProperties() const { return {Feature(), "Prop"}; }
};

ZEM_IMPLEMENT(ZEMQPFDeviceSpecExt, Extension, ZEMBaseUnknown, "DeviceSpec");
ZEM_TIE(ZEMIQPFDeviceSpec, ZEMQPFDeviceSpecExt);

}  // namespace zenthra
