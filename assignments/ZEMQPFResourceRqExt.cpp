// A resource requirement with device specifications. Those that it drops are only taken out of its
// lists: they stay in the container.

#include "assignments/DeviceSpecs.h"
#include "assignments/Properties.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/interfaces/ZEMIQPFInternalProcessCont.h"
#include "platform/documents/ZEMIContainer.h"
#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

// These hold the functions that give the keys, not the keys themselves, so no key is asked for
// while the constants are initialised.
constexpr Attribute::Getter kRequired = Keys::GetKeyResourceRqDeviceSpecsList;
constexpr Attribute::Getter kPossible = Keys::GetKeyResourceRqPossibleDeviceSpecsList;

}  // namespace

// The possible list says which types are allowed, and the required list holds instances made from
// its entries. A type must therefore be added as possible before a device of that type can be
// required.
class ZEMQPFResourceRqExt : public ZEMIQPFResourceRq {
  ZEM_COMPONENT(ZEMQPFResourceRqExt);

 public:
  ZEMUnicodeString GetName() override {
    return TextOrNoValue(FeatureOf(this), Keys::GetKeyResourceRqName);
  }
  void SetName(const ZEMUnicodeString& name) override {
    FeatureOf(this).SetString(Keys::GetKeyResourceRqName, name);
  }
  ZEMUnicodeString GetGoal() override {
    return TextOrNoValue(FeatureOf(this), Keys::GetKeyResourceRqGoal);
  }
  void SetGoal(const ZEMUnicodeString& goal) override {
    FeatureOf(this).SetString(Keys::GetKeyResourceRqGoal, goal);
  }

  void AddProperty(const ZEMUnicodeString& name) override { OwnProperties().Add(name); }
  ZEMIAny_var GetProperty(const ZEMUnicodeString& name) override {
    return OwnProperties().Find(name);
  }
  void RemoveProperty(const ZEMUnicodeString& name) override { OwnProperties().Remove(name); }
  TextList* GetPropertyNames() override { return HandOut(OwnProperties().Names()); }
  int GetPropertyType(const ZEMUnicodeString& name) override {
    return OwnProperties().KindOf(name);
  }

  void AddDeviceSpec(const ZEMUnicodeString& type, const ZEMUnicodeString& name) override;
  void AddPossibleDeviceSpec(const ZEMUnicodeString& type, ZEMUnicodeString name) override;
  void RemoveDeviceSpec(const ZEMUnicodeString& type, const ZEMUnicodeString& name) override;
  void RemoveDeviceSpecsOfType(const ZEMUnicodeString& type) override;

  ObjectList* GetDeviceSpecs() override {
    return HandOut(FeatureOf(this).GetListOfObjects(kRequired));
  }
  ObjectList* GetPossibleDeviceSpecs() override {
    return HandOut(FeatureOf(this).GetListOfObjects(kPossible));
  }

 private:
  // Built anew at each call on the feature itself, so no copy of the properties can go stale
  // between two calls.
  Properties OwnProperties() const { return {FeatureOf(this), "ComProp"}; }
};

ZEM_IMPLEMENT(ZEMQPFResourceRqExt, DirectExtension, ZEMIQPFResourceRq, "ResourceRq");
ZEM_BOA(ZEMIQPFResourceRq, ZEMQPFResourceRqExt);

// Does nothing, and reports nothing, when the pair is already required or the type is not among
// the possible ones. With only "Gun" possible, adding ("Gun", "G1") and ("Gun", "G2") makes two
// instances, while ("Clamp", "C1") makes none.
void ZEMQPFResourceRqExt::AddDeviceSpec(const ZEMUnicodeString& type,
                                        const ZEMUnicodeString& name) {
  if (FindRequiredDevice(*this, type, name)) return;
  const ZEMSpecObject_var possible = FindPossibleDevice(*this, type);
  if (!possible) return;
  // The instance inherits its type, which is how it is found again.
  const ZEMIQPFDeviceSpec_var device = possible->Instanciate({}, ContainerOf(this));
  if (!device) return;
  // The name is set before the device enters the list, so no entry is seen there without its own
  // name.
  device->SetName(name);
  FeatureOf(this).Append(kRequired, device);
}

// Only the type decides whether an entry is a duplicate. Adding "Gun" a second time under another
// name keeps the first entry and its name.
void ZEMQPFResourceRqExt::AddPossibleDeviceSpec(const ZEMUnicodeString& type,
                                                ZEMUnicodeString name) {
  if (FindPossibleDevice(*this, type)) return;
  const ZEMIQPFInternalProcessCont_var container = ContainerOf(this);
  const ZEMISpecObject_var startUp = container->GetStartUp("DeviceSpec");
  // A missing start-up and a failed instantiation both end as a null device, so the one test below
  // covers them and the list stays unchanged.
  const ZEMIQPFDeviceSpec_var device = startUp ? startUp->Instanciate({}, container) : nullptr;
  if (!device) return;
  device->SetType(type);
  device->SetName(name);
  FeatureOf(this).Append(kPossible, device);
}

// Takes out one entry at most, the last that matches both type and name. The possible list is not
// touched, so the same device can be added again.
void ZEMQPFResourceRqExt::RemoveDeviceSpec(const ZEMUnicodeString& type,
                                           const ZEMUnicodeString& name) {
  ZEMSpecObject& requirement = FeatureOf(this);
  // Positions count from 1, so a list of three is visited as 3, 2, 1 and an empty list not at all.
  for (int position = requirement.GetListSize(kRequired); position > 0; --position) {
    const ZEMIQPFDeviceSpec_var device = requirement.GetSpecObject(kRequired, position);
    if (device && device->GetType() == type && device->GetName() == name) {
      requirement.RemoveElementAt(kRequired, position);
      return;
    }
  }
}

// Clears the type from both lists. AddDeviceSpec then ignores that type until it is added as
// possible again.
void ZEMQPFResourceRqExt::RemoveDeviceSpecsOfType(const ZEMUnicodeString& type) {
  ZEMSpecObject& requirement = FeatureOf(this);
  for (const Attribute list : {kRequired, kPossible}) {
    // Going backwards keeps the positions still to be visited valid. If 2 and 3 of four entries
    // match, removing 3 moves the fourth down to 3, and the loop goes on with 2; going forwards,
    // removing 2 would move the other match into a place already passed.
    for (int position = requirement.GetListSize(list); position > 0; --position) {
      const ZEMIQPFDeviceSpec_var device = requirement.GetSpecObject(list, position);
      if (device && device->GetType() == type) requirement.RemoveElementAt(list, position);
    }
  }
}

}  // namespace zenthra
