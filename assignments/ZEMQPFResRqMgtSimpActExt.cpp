// A physical activity's access to its resource requirement with device specifications.

#include "assignments/DeviceSpecs.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/interfaces/ZEMIQPFInternalProcessCont.h"
#include "platform/documents/ZEMIContainer.h"
#include "platform/features/ZEMIAny.h"
#include "platform/process_interfaces/ZEMIQPFResRqMgtSimpAct.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

// Finds the requirement through an attribute of the activity and passes nearly every call on to it
// or to one of its device specifications. Required devices are found by type and name, possible
// ones by type alone. The class holds no data, so the feature is the only place where anything is
// stored.
class ZEMQPFResRqMgtSimpActExt : public ZEMIQPFResRqMgtSimpAct {
  ZEM_COMPONENT(ZEMQPFResRqMgtSimpActExt);

 public:
  // The requirement.

  void CreateResourceRq() override {
    // The requirement is instantiated from the start-up "ResourceRq" of the activity's own
    // container. If the container, the start-up or the instance is missing, the activity stays
    // unchanged and no error is reported, so HasResourceRq is the way to learn the outcome.
    const ZEMIQPFInternalProcessCont_var container = ContainerOf(this);
    const ZEMISpecObject_var startUp = container ? container->GetStartUp("ResourceRq") : nullptr;
    if (const auto requirement = startUp ? startUp->Instanciate({}, container) : nullptr) {
      FeatureOf(this).SetSpecObject(Keys::GetKeyPhysicalActivityResourcesRq, requirement);
    }
  }
  int HasResourceRq() override {
    return FeatureOf(this).HasValue(Keys::GetKeyPhysicalActivityResourcesRq);
  }

  // These five concern the properties of the requirement itself. Those of a device have methods of
  // their own below. The requirement must exist before they are used.
  ZEMIAny_var GetProperty(const Text& name) override { return Requirement()->GetProperty(name); }
  void AddProperty(const Text& name) override { Requirement()->AddProperty(name); }
  void RemoveProperty(const Text& name) override { Requirement()->RemoveProperty(name); }
  TextList* GetPropertyNames() override { return Requirement()->GetPropertyNames(); }
  int GetPropertyType(const Text& name) override { return Requirement()->GetPropertyType(name); }

  // Its required devices.

  void AddDeviceSpec(const Text& type, const Text& name) override {
    Requirement()->AddDeviceSpec(type, name);
  }
  void RemoveDeviceSpec(const Text& type, const Text& name) override {
    Requirement()->RemoveDeviceSpec(type, name);
  }
  int HasDeviceSpec(const Text& type, const Text& name) override {
    return Required(type, name) ? 1 : 0;
  }
  ObjectList* GetDeviceSpecs() override { return Requirement()->GetDeviceSpecs(); }
  // Names are listed for one type only. A type without devices gives an empty list, not null.
  TextList* GetDeviceSpecNames(const Text& type) override {
    TextList names;
    for (const ZEMIQPFDeviceSpec_var device : Take(GetDeviceSpecs())) {
      if (device->GetType() == type) names.Append(device->GetName());
    }
    return HandOut(std::move(names));
  }

  void SetDeviceSpecDeviceNbr(const Text& type, const Text& name, const int& number) override {
    // A device that is not found is passed over in silence. The methods that add or remove a
    // property of a device do the same.
    if (const auto device = Required(type, name)) device->SetDeviceNbr(number);
  }
  int GetDeviceSpecDeviceNbr(const Text& type, const Text& name) override {
    const auto device = Required(type, name);
    // The 0 can mean a missing device or a stored number of 0. HasDeviceSpec tells the two apart.
    return device ? device->GetDeviceNbr() : 0;
  }

  // The property stands between type and name here, while the methods without a property take type
  // and name side by side. All three are texts, so the compiler does not notice when they are
  // swapped.
  void AddDeviceSpecProperty(const Text& type, const Text& property, const Text& name) override {
    if (const auto device = Required(type, name)) device->AddProperty(property);
  }
  void RemoveDeviceSpecProperty(const Text& type, const Text& property, const Text& name) override {
    if (const auto device = Required(type, name)) device->RemoveProperty(property);
  }
  ZEMIAny_var GetDeviceSpecProperty(const Text& type, const Text& property,
                                    const Text& name) override {
    const auto device = Required(type, name);
    // Null stands for a missing device. The type of a property is answered with 0 in that case.
    return device ? device->GetProperty(property) : nullptr;
  }
  int GetDeviceSpecPropertyType(const Text& type, const Text& property, const Text& name) override {
    const auto device = Required(type, name);
    return device ? device->GetPropertyType(property) : 0;
  }
  TextList* GetDeviceSpecPropertyNames(const Text& type, const Text& name) override {
    return PropertyNamesOf(Required(type, name));
  }

  // Its possible devices.

  void AddPossibleDeviceSpec(const Text& type) override {
    // A possible device is looked up by its type alone, so each gets the same fixed name and
    // callers never have to give one.
    Requirement()->AddPossibleDeviceSpec(type, "Device Name");
  }
  void RemoveDeviceSpecsOfType(const Text& type) override {
    Requirement()->RemoveDeviceSpecsOfType(type);
  }
  int HasPossibleDeviceSpec(const Text& type) override { return Possible(type) ? 1 : 0; }
  TextList* GetPossibleDeviceSpecTypes() override {
    TextList types;
    // One entry per possible device, in the order of the requirement. Two devices of one type
    // would give that type twice.
    for (const ZEMIQPFDeviceSpec_var device : Take(Requirement()->GetPossibleDeviceSpecs())) {
      types.Append(device->GetType());
    }
    return HandOut(std::move(types));
  }

  void AddPossibleDeviceSpecProperty(const Text& type, const Text& property) override {
    // As with required devices, an unknown type changes nothing, and the readers below answer null
    // or 0.
    if (const auto device = Possible(type)) device->AddProperty(property);
  }
  void RemovePossibleDeviceSpecProperty(const Text& type, const Text& property) override {
    if (const auto device = Possible(type)) device->RemoveProperty(property);
  }
  ZEMIAny_var GetPossibleDeviceSpecProperty(const Text& type, const Text& property) override {
    const auto device = Possible(type);
    return device ? device->GetProperty(property) : nullptr;
  }
  int GetPossibleDeviceSpecPropertyType(const Text& type, const Text& property) override {
    const auto device = Possible(type);
    return device ? device->GetPropertyType(property) : 0;
  }
  TextList* GetPossibleDeviceSpecPropertyNames(const Text& type) override {
    return PropertyNamesOf(Possible(type));
  }

 private:
  // Read from the attribute on every call and not kept, so a requirement set by CreateResourceRq
  // is used from the next call on.
  ZEMIQPFResourceRq_var Requirement() const {
    return FeatureOf(this).GetSpecObject(Keys::GetKeyPhysicalActivityResourcesRq);
  }
  // Both lookups go through the requirement, so they too need it to exist. Null means that it has
  // no such device, and each caller above tests for that.
  ZEMIQPFDeviceSpec_var Required(const Text& type, const Text& name) const {
    return FindRequiredDevice(*Requirement(), type, name);
  }
  ZEMIQPFDeviceSpec_var Possible(const Text& type) const {
    return FindPossibleDevice(*Requirement(), type);
  }
  // Shared by required and possible devices. A missing device takes the same way as one that is
  // found, with a null pointer in place of its list, so neither caller needs a test of its own.
  static TextList* PropertyNamesOf(const ZEMIQPFDeviceSpec_var& device) {
    return HandOut(Take(device ? device->GetPropertyNames() : nullptr));
  }
};

ZEM_IMPLEMENT(ZEMQPFResRqMgtSimpActExt, DirectExtension, ZEMIQPFResRqMgtSimpAct,
              "PhysicalActivity");
// Bound by ZEM_BOA, as the class derives from the interface itself. The extensions that derive
// from ZEMSpecObjectExt are bound with ZEM_TIE instead.
ZEM_BOA(ZEMIQPFResRqMgtSimpAct, ZEMQPFResRqMgtSimpActExt);

}  // namespace zenthra
